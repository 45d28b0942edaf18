#pragma once

// A smoke puff: it drifts by a random distance, turning slowly one way, the other or not at all, and is hidden when it
// arrives.

#include "objects/EffectCellSpriteObject.h"

class EffectObjectSmokeCellSpriteObject : public EffectCellSpriteObject {
public:
    virtual void InitEffectObjectSmokeCellSpriteObject();
    virtual void ResetEffectObjectSmokeCellSpriteObject(engine::Vector3 createPosition);
    void InitCell() override { InitEffectObjectSmokeCellSpriteObject(); }
    void ResetCell(engine::Vector3 createPosition) override { ResetEffectObjectSmokeCellSpriteObject(createPosition); }

protected:
    float SpinDegrees() const override { return _spinDegrees; }
    void BeginMove() override;

private:
    float _spinDegrees = 0.0f;
};
