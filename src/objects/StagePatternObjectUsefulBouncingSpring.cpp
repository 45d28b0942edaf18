/*
 * Bounces a spring by raising its local y and lowering it again while the stem stretches and
 * shrinks back. A reset must come first, because it records the rest position from which the
 * bounce takes its heights.
 */
#include "objects/StagePatternObjectUsefulBouncingSpring.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Sprite.h"

namespace {
constexpr float PhaseRate = 10.0f;

// Lands exactly on `to` once the fraction reaches 1, so a phase always ends.
float Interpolate(float from, float to, float t) {
    // The negated test also sends a NaN fraction to the end value.
    if (!(t < 1.0f)) return to;
    if (t < 0.0f) return from;
    return from + (to - from) * t;
}
}  // namespace

void StagePatternObjectUsefulBouncingSpring::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    engine::Transform& transform = GetTransform();
    // A zero vector stands for a rest position not recorded yet.
    if (_initPosition == engine::Vector3::Zero()) {
        _initPosition = transform.LocalPosition();
    } else {
        transform.SetLocalPosition(_initPosition);
    }
}

void StagePatternObjectUsefulBouncingSpring::StartSpringAction() {
    // The running bounce is stopped first, so two routines do not write the same position.
    StopRoutine("DoSpringAction");
    StartRoutine("DoSpringAction", DoSpringAction());
}

bool StagePatternObjectUsefulBouncingSpring::StepPhase(float& t, float fromY, float toY, float fromScale,
                                                       float toScale) {
    // The caller's t carries over between calls; at 0.025 s a frame it grows by 0.25, so a phase
    // takes four steps.
    t += engine::Time::DeltaTime() * PhaseRate;
    float y = Interpolate(fromY, toY, t);
    engine::Transform& transform = GetTransform();
    engine::Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, y, local.z});
    engine::Sprite* stem = _stemSpringSprite.Get();
    // Arrival is judged by y alone, so the scale is set to its end value in that same step.
    float scale = y == toY ? toScale : Interpolate(fromScale, toScale, t);
    if (stem != nullptr) stem->GetTransform().SetLocalScale({1.0f, scale, 1.0f});
    return y == toY;
}

engine::Routine StagePatternObjectUsefulBouncingSpring::DoSpringAction() {
    float restY = _initPosition.y;
    float topY = restY + _lift;
    float t = 0.0f;
    co_await engine::NextFrame();
    while (!StepPhase(t, restY, topY, 1.0f, _stretch)) co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Without this reset the way down would finish in its first step.
    t = 0.0f;
    while (!StepPhase(t, topY, restY, _stretch, 1.0f)) co_await engine::NextFrame();
    co_await engine::NextFrame();
}
