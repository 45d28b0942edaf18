/*
 * Creates an effect's cells once in Awake and counts down its lifetime in CheckDestory, which
 * subclasses start from StartAction.
 */
#include "objects/EffectObjectBase.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "objects/EffectCellSpriteObject.h"

void EffectObjectBase::Awake() {
    KZPoolGameObject::Awake();
    if (!_cellGameObject) return;
    for (int i = 0; i < _cellObjectCreateNumber; ++i) {
        engine::GameObject* made = _cellGameObject.Instantiate(&GetGameObject());
        EffectCellSpriteObject* cell = made != nullptr ? made->GetComponent<EffectCellSpriteObject>() : nullptr;
        if (cell != nullptr) cell->InitCell();
        // A null cell is stored too, so whoever walks the list must test each entry.
        _cellGameObjectList.emplace_back(cell);
    }
}

void EffectObjectBase::SetActiveSpriteObject(bool isActiveSpriteObject) {
    GetGameObject().SetActive(isActiveSpriteObject);
}

bool EffectObjectBase::IsActiveSpriteObject() const {
    return GetGameObject().ActiveSelf();
}

void EffectObjectBase::DestroySpriteObject(int destroyType) {
    DestroyGameObject(destroyType);
}

engine::Routine EffectObjectBase::CheckDestory() {
    float t = 0.0f;
    bool done = false;
    co_await engine::NextFrame();
    while (true) {
        if (done) {
            DestroySpriteObject(0);
            co_return;
        }
        t += engine::Time::DeltaTime();
        // The effect goes one frame after the time is up: with 0.5 seconds and frames of 0.25,
        // `done` is set on the second counted frame and acted on in the third.
        if (t >= _destroyTime) done = true;
        co_await engine::NextFrame();
    }
}
