#pragma once

// A rising spark: it drifts by a random distance and is hidden when it arrives.

#include "objects/EffectCellSpriteObject.h"

class EffectObjectUpCellSpriteObject : public EffectCellSpriteObject {
public:
    virtual void InitEffectObjectUpCellSpriteObject();
    virtual void ResetEffectObjectUpCellSpriteObject(engine::Vector3 createPosition);
    void InitCell() override { InitEffectObjectUpCellSpriteObject(); }
    void ResetCell(engine::Vector3 createPosition) override { ResetEffectObjectUpCellSpriteObject(createPosition); }
};
