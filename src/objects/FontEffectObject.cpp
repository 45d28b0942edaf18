/*
 * Shows a coloured text that rises and then goes back to its pool. ResetFontEffectObject places
 * and fills it, StartAction sets Move, and reaching the top sets Gone, so the travel itself sets
 * the lifetime instead of a timer. The reset must come first, since Move takes its start point
 * from the current position.
 */
#include "objects/FontEffectObject.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "objects/SpriteNumberText.h"

engine::Color FontEffectObject::ColorOf(TextColorType type) {
    switch (type) {
        case TextColorType::Yellow:
            return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
        case TextColorType::Blue:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case TextColorType::Green:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case TextColorType::Black:
            return engine::Color::Black();
        case TextColorType::White:
        default:
            return engine::Color::White();
    }
}

void FontEffectObject::Awake() {
    KZPoolGameObject::Awake();
    _text = GetGameObject().GetComponent<SpriteNumberText>();
}

void FontEffectObject::SetActiveSpriteObject(bool isActiveSpriteObject) {
    GetGameObject().SetActive(isActiveSpriteObject);
}

bool FontEffectObject::IsActiveSpriteObject() const {
    return GetGameObject().ActiveSelf();
}

void FontEffectObject::DestroySpriteObject(int destroyType) {
    DestroyGameObject(destroyType);
}

void FontEffectObject::ResetFontEffectObject(engine::Vector3 createPosition, const std::string& textMessage) {
    GetTransform().SetPosition(createPosition);
    // With no SpriteNumberText on the object the text is skipped, but the rise and the return
    // still run.
    if (SpriteNumberText* text = _text.Get()) {
        text->SetColor(ColorOf(_textColorType));
        text->SetText(textMessage);
    }
    // Puts a reused number back in Idle after its last run left it in Gone.
    RestartIdle();
}

void FontEffectObject::StartAction() {
    _fsmState = FSMState::Move;
}

engine::Routine FontEffectObject::Move() {
    engine::Vector3 start = GetTransform().Position();
    engine::Vector3 end = start + engine::Vector3{0.0f, _moveDistance, 0.0f};
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(FSMState::Move)) co_return;
        // The rise takes 1 / `_moveSpeed` seconds whatever `_moveDistance` is.
        t += engine::Time::DeltaTime() * _moveSpeed;
        engine::Vector3 placed = engine::Vector3::Lerp(start, end, t);
        GetTransform().SetPosition(placed);
        // This only sets the state; the check after the next frame ends the routine. A distance of
        // 0 gets here on the first step.
        if (placed == end) _fsmState = FSMState::Gone;
    }
}

engine::Routine FontEffectObject::Gone() {
    DestroySpriteObject(0);
    co_return;
}
