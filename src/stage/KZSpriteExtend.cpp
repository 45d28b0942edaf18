/*
 * Runs both fades through one coroutine that sets the starting alpha, then moves it on once per
 * frame until the progress reaches 1. Start must have found the sprite first, or there is nothing
 * to change.
 */
#include "stage/KZSpriteExtend.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/render/Sprite.h"

void KZSpriteExtend::Start() {
    _thisSprite = GetGameObject().GetComponent<engine::Sprite>();
}

engine::Routine KZSpriteExtend::SpriteFadeIn(float durationTime) {
    return Fade(0.0f, 1.0f, durationTime);
}

engine::Routine KZSpriteExtend::SpriteFadeOut(float durationTime) {
    return Fade(1.0f, 0.0f, durationTime);
}

engine::Routine KZSpriteExtend::Fade(float fromAlpha, float toAlpha, float durationTime) {
    if (engine::Sprite* sprite = _thisSprite.Get()) sprite->SetAlpha(fromAlpha);
    float t = 0.0f;
    float smoothed = -1.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        const float step = engine::Time::DeltaTime();
        // The negative start marks the first frame, which counts in full. After a 0.02 s frame,
        // one of 0.12 s counts as 0.04 s.
        smoothed = smoothed < 0.0f ? step : smoothed + (step - smoothed) * SmoothingWeight;
        t = durationTime > 0.0f ? t + smoothed / durationTime : 1.0f;
        const float f = std::min(t, 1.0f);
        if (engine::Sprite* sprite = _thisSprite.Get())
            sprite->SetAlpha(f >= 1.0f ? toAlpha : fromAlpha + (toAlpha - fromAlpha) * f);
    }
}
