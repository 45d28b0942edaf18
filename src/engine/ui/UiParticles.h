#pragma once

// A particle effect of the interface: placed at a world point of the interface camera and played,
// it switches its own object off once its last particle has died. It starts switched off.
//
//     burst->PlayAt(flyingStar->GetTransform().Position());

#include "engine/kernel/Component.h"
#include "engine/kernel/Vector3.h"

namespace engine {

class ParticleSystem;

class UiParticles : public Component {
public:
    // Switches the object on, moves it to (x, y) keeping its own z, and plays the particles unless
    // they are playing already.
    void PlayAt(Vector3 worldPoint);
    // Playing, or particles still in flight.
    bool IsAlive() const;
    // Switches the object off at once.
    void Stop();
    ParticleSystem* Particles() const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
