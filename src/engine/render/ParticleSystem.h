#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

// A burst of short-lived particles, each a square (or an atlas frame) that flies from the object's
// position, falls by gravity, and fades and shrinks from its start to its end colour and size. It
// emits for `duration` seconds of scaled time after Play and is alive until its last particle has
// lived out `lifetime`. Particles draw in the world at the object's z; they use a random stream
// of their own, so effects never shift the game's seeded random numbers.
//
// Scene data: {"type": "ParticleSystem", "fields": {"burstCount": 12, "emissionRate": 0, "duration": 0.2,
//   "lifetime": 0.6, "speed": [1, 2], "angle": [0, 360], "gravity": 0, "startSize": 0.1, "endSize": 0,
//   "startColor": [1, 1, 0.5, 1], "endColor": [1, 1, 1, 0], "atlas": "", "frame": "", "playOnAwake": false}}
// Counts go up to MostParticles; times, the rate and sizes are 0 or more.
class ParticleSystem : public Drawable {
public:
    // The most particles data may ask for, in a burst or alive at once.
    static constexpr int MostParticles = 10000;

    // Room for a burst, so that the first in play allocates nothing.
    ParticleSystem() { _particles.reserve(64); }

    int burstCount = 10;
    float emissionRate = 0.0f;  // particles per second while emitting, besides the burst
    float duration = 0.1f;
    float lifetime = 0.5f;
    Vector2 speed = {1.0f, 2.0f};    // world units per second, lowest and highest
    Vector2 angle = {0.0f, 360.0f};  // degrees from +x, counter-clockwise
    float gravity = 0.0f;            // world units per second squared, downwards
    float startSize = 0.1f;
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    std::string atlas;
    std::string frame;
    bool playOnAwake = false;
    int maxParticles = 500;

    // Starts emitting; does nothing while it already emits.
    void Play();
    // Ends the emission; particles in flight live on.
    void Stop();
    // Ends the emission and removes every particle.
    void Clear();
    bool IsPlaying() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    // Moves the particles on by that much time; the update step calls it with the scaled frame time.
    void Simulate(float seconds);
    void Draw(Renderer& renderer) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector2 velocity;
        float age = 0.0f;
    };
    void Emit(int count);

    std::vector<Particle> _particles;
    std::minstd_rand _random{0x7a11u};
    float _emitClock = 0.0f;
    float _emitCarry = 0.0f;
    bool _emitting = false;
};

}  // namespace engine
