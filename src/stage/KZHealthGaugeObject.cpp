/*
 * Turns a health value into the clipped width of a bar and times how long the bar stays visible.
 * InitHealthGaugeObject sets the maximum that later fractions are measured against, so it must run
 * before ShowHealthGauge. Showing starts a named routine that clips, waits and hides; hiding
 * cancels it.
 */
#include "stage/KZHealthGaugeObject.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/render/SlicedSprite.h"

void KZHealthGaugeObject::Awake() {
    _thisGameObject = &GetGameObject();
    _thisTransform = &GetTransform();
    _thisSprite = GetGameObject().GetComponent<engine::Sprite>();
    if (engine::GameObject* bar = _gaugeSpriteObject.Get()) {
        _thisClippedSprite = bar->GetComponent<engine::ClippedSprite>();
    }
    if (engine::ClippedSprite* clipped = _thisClippedSprite.Get()) _clippedOriginalSize = clipped->ClipSize();
}

// A gauge with no maximum (an all-zero balance record) or a health beyond it must not draw outside
// its bar.
float KZHealthGaugeObject::FractionOf(float currentHealth) const {
    // Written as a negated comparison so that a NaN maximum also ends here, as well as zero and
    // negative ones.
    if (!(_maxHealth > 0.0f)) return 0.0f;
    float fraction = currentHealth / _maxHealth;
    // std::clamp passes NaN through, so a NaN health must be caught first. A health of 150 out of
    // 120 gives 1.25 and is clamped to 1.
    if (std::isnan(fraction)) return 0.0f;
    return std::clamp(fraction, 0.0f, 1.0f);
}

void KZHealthGaugeObject::SetClip(float fraction) {
    if (engine::ClippedSprite* clipped = _thisClippedSprite.Get()) {
        // Only the horizontal clip follows health; the vertical one keeps the value Awake read
        // from the template.
        clipped->clipTopRight = {fraction, _clippedOriginalSize.y};
    }
}

float KZHealthGaugeObject::ShownFraction() const {
    const engine::ClippedSprite* clipped = _thisClippedSprite.Get();
    return clipped != nullptr ? clipped->clipTopRight.x : 0.0f;
}

bool KZHealthGaugeObject::IsShown() const {
    const engine::GameObject* bar = _gaugeSpriteObject.Get();
    return bar != nullptr && bar->ActiveSelf();
}

void KZHealthGaugeObject::InitHealthGaugeObject(float maxHealth, float currentHealth) {
    _maxHealth = maxHealth;
    SetClip(FractionOf(currentHealth));
    SetActiveSpriteObject(false);
}

void KZHealthGaugeObject::ShowHealthGauge(float currentHealth) {
    SetActiveSpriteObject(true);
    // Dropping the running timer restarts the full wait: a second hit 0.3 s after the first hides
    // the bar at 0.8 s, not at 0.5 s.
    StopRoutine("ShowHealthGaugeModule");
    if (GetGameObject().ActiveInHierarchy())
        StartRoutine("ShowHealthGaugeModule", ShowHealthGaugeModule(FractionOf(currentHealth)));
}

void KZHealthGaugeObject::HideHealthGauge() {
    StopRoutine("ShowHealthGaugeModule");
    SetActiveSpriteObject(false);
}

void KZHealthGaugeObject::SetActiveSpriteObject(bool isActiveSpriteObject) {
    if (engine::GameObject* bar = _gaugeSpriteObject.Get()) bar->SetActive(isActiveSpriteObject);
}

engine::Routine KZHealthGaugeObject::ShowHealthGaugeModule(float fraction) {
    SetClip(fraction);
    co_await engine::WaitSeconds(ShowSeconds);
    SetActiveSpriteObject(false);
}
