#pragma once

#include "core/Held.h"

// One special collection placed in a stage.
class StageSpecialCollectionsInfo {
public:
    HeldInt IndexNumber;
    HeldInt WhereIsTheStageLevel;
    // 1 grey key, 2 star.
    HeldInt SpecialCollectionType;
    HeldInt ObjectScore;
};
