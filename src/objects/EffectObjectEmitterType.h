#pragma once

// An emitter: once started it shows one free cell per interval at a random offset from its base
// point, the effect's own position (position mode) or its target's present one (target mode), so
// the cells follow a moving target. When every cell is still shown it skips, and emits in the first
// frame one is free.

#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "objects/EffectObjectBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectObjectEmitterType : public EffectObjectBase {
public:
    using EffectObjectBase::ResetEffectObject;
    virtual void ResetEffectObject(engine::Vector3 createPosition, engine::Vector2 baseObjectSpriteSize);
    // `isUpMode` changes nothing.
    virtual void ResetEffectObject(engine::Transform& targetTransform, engine::Vector2 baseObjectSpriteSize,
                                   bool isUpMode);
    void StartAction() override;

    bool IsTargetMode() const { return _isTargetMode; }

protected:
    // Seconds between emissions.
    virtual float EmissionInterval() const = 0;
    // The offset of an emitted cell from the base point, for a base size (w, h).
    virtual engine::Vector2 EmissionOffset(engine::Vector2 size) const = 0;

    engine::Routine EffectStart();

    engine::Vector2 _baseObjectSpriteSize;
    engine::Handle<engine::GameObject> _targetTransform;
    bool _isTargetMode = false;

private:
    void HideCells();
};
