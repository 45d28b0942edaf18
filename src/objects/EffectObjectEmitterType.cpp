/*
 * Emits cells one at a time from the fixed set the base class made. A reset chooses the base point
 * and hides the cells, StartAction starts the emission and lifetime routines side by side, and
 * EffectStart reuses whichever cell is hidden. Subclasses supply the interval and the offset.
 */
#include "objects/EffectObjectEmitterType.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "objects/EffectCellSpriteObject.h"

void EffectObjectEmitterType::HideCells() {
    for (auto& entry : _cellGameObjectList) {
        if (EffectCellSpriteObject* cell = entry.Get()) cell->InitCell();
    }
}

void EffectObjectEmitterType::ResetEffectObject(engine::Vector3 createPosition, engine::Vector2 baseObjectSpriteSize) {
    _isTargetMode = false;
    // Drops the target of an earlier spawn, as the pooled object is reused.
    _targetTransform = nullptr;
    GetTransform().SetPosition(createPosition);
    _baseObjectSpriteSize = baseObjectSpriteSize;
    HideCells();
}

void EffectObjectEmitterType::ResetEffectObject(engine::Transform& targetTransform,
                                                engine::Vector2 baseObjectSpriteSize, bool isUpMode) {
    (void)isUpMode;
    _isTargetMode = true;
    // The handle is kept on the owning object, so EffectStart can notice that the target has gone.
    _targetTransform = &targetTransform.Owner();
    _baseObjectSpriteSize = baseObjectSpriteSize;
    HideCells();
}

void EffectObjectEmitterType::StartAction() {
    StopRoutine("EffectStart");
    StopRoutine("CheckDestory");
    StartRoutine("EffectStart", EffectStart());
    StartRoutine("CheckDestory", CheckDestory());
}

engine::Routine EffectObjectEmitterType::EffectStart() {
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        t += engine::Time::DeltaTime();
        // `t` is cleared only after an emission, so it stays due while no cell is free. The excess
        // is dropped: an interval of 0.1 with frames of 0.04 emits at 0.12.
        if (t >= EmissionInterval()) {
            EffectCellSpriteObject* free = nullptr;
            for (auto& entry : _cellGameObjectList) {
                EffectCellSpriteObject* cell = entry.Get();
                if (cell != nullptr && !cell->IsActiveSpriteObject()) {
                    free = cell;
                    break;
                }
            }
            if (free != nullptr) {
                engine::Vector2 offset = EmissionOffset(_baseObjectSpriteSize);
                engine::Vector3 base = GetTransform().Position();
                if (_isTargetMode) {
                    // A target that has gone leaves the effect's own position as the base.
                    if (engine::GameObject* target = _targetTransform.Get()) base = target->GetTransform().Position();
                }
                // The cell keeps its own depth; only x and y come from the base point.
                float z = free->GetTransform().Position().z;
                free->ResetCell({base.x + offset.x, base.y + offset.y, z});
                free->StartMoveAcation();
                t = 0.0f;
            }
        }
        co_await engine::NextFrame();
    }
}
