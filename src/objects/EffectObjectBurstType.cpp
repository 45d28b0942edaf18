/*
 * Passes one reset and one start on to every cell, skipping empty entries, then starts the
 * lifetime countdown.
 */
#include "objects/EffectObjectBurstType.h"

#include "engine/kernel/Transform.h"
#include "objects/EffectCellSpriteObject.h"

void EffectObjectBurstType::ResetEffectObject(engine::Vector3 createPosition) {
    GetTransform().SetPosition(createPosition);
    for (auto& entry : _cellGameObjectList) {
        if (EffectCellSpriteObject* cell = entry.Get()) cell->ResetCell(createPosition);
    }
}

void EffectObjectBurstType::StartAction() {
    for (auto& entry : _cellGameObjectList) {
        if (EffectCellSpriteObject* cell = entry.Get()) cell->StartMoveAcation();
    }
    // Stops an earlier countdown, which could otherwise end this run too soon.
    StopRoutine("CheckDestory");
    StartRoutine("CheckDestory", CheckDestory());
}
