/*
 * Runs one scaling routine at a time: ScaleTo stores the inverse of the duration, and
 * ScaleToModule reads it on each frame until the scale equals the target.
 */
#include "gameplay_ui/KZTween.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"

void KZTween::Awake() {
    _thisGameObject = &GetGameObject();
    _thisTransform = &GetTransform();
}

void KZTween::ScaleTo(float durationTime, engine::Vector3 toScale) {
    // A zero or negative time lands on the target at the first step.
    _scaleDurationTime = durationTime > 0.0f ? 1.0f / durationTime : 0.0f;
    // The routine already running has to end first, or two of them would write the scale in turn.
    StopRoutine(ScaleRoutineName);
    StartRoutine(ScaleRoutineName, ScaleToModule(toScale));
}

engine::Routine KZTween::ScaleToModule(engine::Vector3 toScale) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 start = transform.LocalScale();
    float t = 0.0f;
    co_await engine::NextFrame();
    while (!(transform.LocalScale() == toScale)) {
        // With a duration of 0.2 the stored rate is 5, so a frame of 0.05 s moves t on by 0.25.
        t = _scaleDurationTime > 0.0f ? t + engine::Time::DeltaTime() * _scaleDurationTime : 1.0f;
        transform.SetLocalScale(engine::Vector3::Lerp(start, toScale, t));
        co_await engine::NextFrame();
    }
}
