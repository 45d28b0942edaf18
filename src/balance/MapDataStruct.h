#pragma once

#include <string_view>

#include "core/Held.h"
#include "core/JsonForm.h"

// One map of a stage: the main map, or an underground or inner map reached through an entrance.
class MapDataStruct {
public:
    HeldInt IndexNumber;
    // 1 horizontal, 2 vertical upward, 3 vertical downward; anything else builds no pattern sets.
    HeldInt CreateMode;
    HeldString StageSet;
    HeldString StageBackground;
    // Number of the parallax set shown with the map; 0 names none.
    HeldInt StageParallaxIndexNumber;

    static MapDataStruct SetMapData(int indexNumber, int createMode, std::string_view stageSet,
                                    std::string_view stageBackground, int stageParallaxIndexNumber);

    // The JSON form, in declaration order.
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("IndexNumber", &MapDataStruct::IndexNumber),
                                JsonForm::Field("CreateMode", &MapDataStruct::CreateMode),
                                JsonForm::Field("StageSet", &MapDataStruct::StageSet),
                                JsonForm::Field("StageBackground", &MapDataStruct::StageBackground),
                                JsonForm::Field("StageParallaxIndexNumber", &MapDataStruct::StageParallaxIndexNumber));
    }
};
