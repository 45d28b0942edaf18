#pragma once

// A twinkle: it stays where it is placed and is hidden when its clip ends.

#include "objects/EffectCellSpriteObject.h"

class EffectObjectTwinkleCellSpriteObject : public EffectCellSpriteObject {
public:
    virtual void InitEffectObjectTwinkleCellSpriteObject();
    virtual void ResetEffectObjectTwinkleCellSpriteObject(engine::Vector3 createPosition);
    void InitCell() override { InitEffectObjectTwinkleCellSpriteObject(); }
    void ResetCell(engine::Vector3 createPosition) override {
        ResetEffectObjectTwinkleCellSpriteObject(createPosition);
    }

protected:
    bool EndsWithItsClip() const override { return true; }
    void AnimationCompleted() override { _fsmState = FSMState::Gone; }
    bool Travels() const override { return false; }
};
