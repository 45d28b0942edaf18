#pragma once

// A sign post that is also an entrance (codes 9201, 9211, 9601, 9602, 9101 at the character).

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "objects/StageEntrance.h"
#include "objects/StagePatternObjectSignsObject.h"

class StagePatternObjectSignsObjectEntrance : public StagePatternObjectSignsObject, public StageEntrance {
protected:
    float EntranceObjectX() const override { return GetTransform().Position().x; }
    std::string EntranceObjectName() const override { return GetGameObject().Name(); }
};
