/*
 * Shows, hides and pulses the bubble shell around the character. Starting activates the object and
 * runs a named routine that narrows and widens it; stopping ends that routine and hides the
 * object. Trigger contacts are passed on through the event without a decision made here.
 */
#include "character/ShamanCharacterBubbleMode.h"

#include <utility>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"

void ShamanCharacterBubbleMode::SetActiveSpriteObject(bool isActiveSpriteObject) {
    GetGameObject().SetActive(isActiveSpriteObject);
}

bool ShamanCharacterBubbleMode::IsActiveSpriteObject() const {
    return GetGameObject().ActiveSelf();
}

void ShamanCharacterBubbleMode::InitializeBubbleMode() {
    SetActiveSpriteObject(false);
}

void ShamanCharacterBubbleMode::SetBubbleCollider(bool isActive) {
    if (auto* collider = GetGameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(isActive);
}

void ShamanCharacterBubbleMode::StartBubbleMode() {
    SetActiveSpriteObject(true);
    // A second start ends the pulse in progress, so the new one begins again at full width.
    StopRoutine("StartBubbleModeEffect");
    StartRoutine("StartBubbleModeEffect", StartBubbleModeEffect());
}

void ShamanCharacterBubbleMode::StopBubbleMode() {
    StopRoutine("StartBubbleModeEffect");
    SetActiveSpriteObject(false);
}

void ShamanCharacterBubbleMode::OnTriggerEnter(engine::BoxCollider& other) {
    ShamanCharacterBubbleModeTriggerEvent.Raise(&other);
}

engine::Routine ShamanCharacterBubbleMode::StartBubbleModeEffect() {
    engine::Vector3 from = engine::Vector3::One();
    engine::Vector3 to = {0.8f, 1.0f, 1.0f};
    GetTransform().SetLocalScale(from);
    double elapsed = 0.0;
    while (true) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        engine::Transform& shell = GetTransform();
        shell.SetLocalScale(engine::Vector3::Lerp(from, to, static_cast<float>(elapsed)));
        // Each half pulse takes one second: after 0.5 seconds the width is 0.9, halfway from 1 to
        // 0.8. Swapping the ends and clearing the time turns the pulse round, which relies on Lerp
        // ending exactly at `to`.
        if (shell.LocalScale() == to) {
            elapsed = 0.0;
            std::swap(from, to);
        }
    }
}
