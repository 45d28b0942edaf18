#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

// One special collection placed in a stage.
class StageSpecialCollectionsInfo {
public:
    HeldInt IndexNumber;
    HeldInt WhereIsTheStageLevel;
    // 1 grey key, 2 star.
    HeldInt SpecialCollectionType;
    HeldInt ObjectScore;

    // The JSON form, in declaration order.
    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("IndexNumber", &StageSpecialCollectionsInfo::IndexNumber),
            JsonForm::Field("WhereIsTheStageLevel", &StageSpecialCollectionsInfo::WhereIsTheStageLevel),
            JsonForm::Field("SpecialCollectionType", &StageSpecialCollectionsInfo::SpecialCollectionType),
            JsonForm::Field("ObjectScore", &StageSpecialCollectionsInfo::ObjectScore));
    }
};
