#pragma once

// Shakes the main camera: each frame of a shake puts it at a random point within the intensity
// around the shake's centre and lowers the intensity by the decay (per frame, not per second);
// when the intensity is spent the camera goes back to where the shake found it.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

class KZCameraShake : public engine::Component {
public:
    static constexpr float DefaultShakeIntensity = 0.04f;
    static constexpr float DefaultShakeDecay = 0.02f;

    // Scene data may tune these.
    bool isShaking = true;
    engine::Vector3 initPosition;
    engine::Vector3 originPosition;
    float shake_decay = 0.04f;
    float shake_intensity = 0.02f;

    void DoCameraShake();
    void DoCameraShake(float intensityValue, float decayValue);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> _cameraObject;
};
