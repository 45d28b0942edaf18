/*
 * Moves the main camera by random offsets from a saved position and then puts it back.
 * DoCameraShake saves the position and arms the countdown, which Update works off one step a
 * frame. Scene-tuned intensity and decay hold only until the first DoCameraShake call overwrites
 * them.
 */
#include "stage/KZCameraShake.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/RandomVector.h"
#include "engine/render/Camera.h"

void KZCameraShake::Awake() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    _cameraObject = &camera->GetGameObject();
    initPosition = camera->GetTransform().Position();
    // The first shake step of a fresh component must stay around the camera, not jump to the origin.
    originPosition = initPosition;
}

void KZCameraShake::DoCameraShake() {
    DoCameraShake(DefaultShakeIntensity, DefaultShakeDecay);
}

void KZCameraShake::DoCameraShake(float intensityValue, float decayValue) {
    // The handle is empty if Awake found no main camera, so the lookup is tried again here.
    if (!_cameraObject) {
        if (engine::Camera* main = engine::Camera::Main()) _cameraObject = &main->GetGameObject();
    }
    if (engine::GameObject* camera = _cameraObject.Get()) {
        initPosition = camera->GetTransform().Position();
        originPosition = initPosition;
    }
    shake_intensity = intensityValue;
    shake_decay = decayValue;
    isShaking = true;
}

void KZCameraShake::Update() {
    if (!isShaking) return;
    engine::GameObject* camera = _cameraObject.Get();
    if (camera == nullptr) return;
    // With the defaults 0.04 and 0.02, two frames move the camera, within 0.04 and then 0.02, and
    // the third restores it. The decay must be above zero for the shake to end.
    if (shake_intensity > 0.0f) {
        camera->GetTransform().SetPosition(originPosition + engine::RandomVector::InsideUnitSphere() * shake_intensity);
        shake_intensity -= shake_decay;
    } else {
        camera->GetTransform().SetPosition(initPosition);
        isShaking = false;
    }
}
