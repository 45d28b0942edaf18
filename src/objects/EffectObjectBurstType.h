#pragma once

// A burst: every cell is placed around the given point at once and flies out on StartAction.

#include "engine/kernel/Vector3.h"
#include "objects/EffectObjectBase.h"

class EffectObjectBurstType : public EffectObjectBase {
public:
    using EffectObjectBase::ResetEffectObject;
    virtual void ResetEffectObject(engine::Vector3 createPosition);
    void StartAction() override;
};
