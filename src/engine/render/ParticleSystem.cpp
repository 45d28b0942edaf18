/*
 * Emits, moves and draws short-lived particles. Update passes the frame time to Simulate, which
 * ages and moves the living, drops the expired and only then emits through Emit, so new particles
 * start at age 0 and first move in the next step. Draw derives size and colour from age alone, so
 * a particle stores neither.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Play() {
    if (_emitting) return;
    _emitting = true;
    // Clock and carry start over, so a replay after Stop gets its full duration; particles still
    // in flight are kept and count towards maxParticles.
    _emitClock = 0.0f;
    _emitCarry = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = GetTransform().Position();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        float radians = Mix(angle.x, angle.y, unit(_random)) * std::numbers::pi_v<float> / 180.0f;
        float velocity = Mix(speed.x, speed.y, unit(_random));
        _particles.push_back({origin, {std::cos(radians) * velocity, std::sin(radians) * velocity}, 0.0f});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(seconds > 0.0f)) return;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position.x += particle.velocity.x * seconds;
        particle.position.y += particle.velocity.y * seconds;
    }
    std::erase_if(_particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (!_emitting) return;
    _emitClock += seconds;
    // Only the part of the step inside `duration` emits: with duration 0.1 and steps of 0.08, the
    // first counts 0.08 and the second 0.02.
    float emitting = std::min(seconds, std::max(0.0f, duration - (_emitClock - seconds)));
    _emitCarry += emissionRate * emitting;
    // Never more due than there is room for, so that a huge rate cannot overflow the count.
    float room = static_cast<float>(std::max(0, maxParticles - static_cast<int>(_particles.size())));
    // Catches NaN as well as a negative carry, before the cast to int.
    if (!(_emitCarry >= 0.0f)) _emitCarry = 0.0f;
    if (_emitCarry > room) _emitCarry = room;
    // The fraction waits for the next step: at rate 24 and steps of 0.0625 s, 1.5 are due, so one
    // is emitted, then two.
    int due = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(due);
    if (due > 0) Emit(due);
    if (_emitClock >= duration) _emitting = false;
}

void ParticleSystem::Draw(Renderer& renderer) {
    if (_particles.empty()) return;
    SDL_Texture* texture = renderer.WhiteTexture();
    TextureRect source{0.0f, 0.0f, 1.0f, 1.0f};
    UnitRect shape{-0.5f, -0.5f, 0.5f, 0.5f};
    if (!atlas.empty() && !frame.empty()) {
        AtlasCache* cache = AtlasCache::Of(*this);
        std::shared_ptr<const Atlas> found = cache != nullptr ? cache->Find(atlas) : nullptr;
        const AtlasFrame* picture = found != nullptr ? found->FindFrame(frame) : nullptr;
        if (picture == nullptr) return;  // the cache has said what is missing
        texture = renderer.AtlasTexture(*found);
        source = {static_cast<float>(picture->x), static_cast<float>(picture->y), static_cast<float>(picture->w),
                  static_cast<float>(picture->h)};
        float aspect = static_cast<float>(picture->w) / static_cast<float>(picture->h);
        // One unit high and as wide as the frame's shape asks: 32 by 16 pixels spans -1 to 1
        // across.
        shape = {-0.5f * aspect, -0.5f, 0.5f * aspect, 0.5f};
    }
    Vector3 scale = GetTransform().LossyScale();
    float z = GetTransform().Position().z;
    for (const Particle& particle : _particles) {
        // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
        float t = lifetime > 0.0f ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1.0f;
        float size = Mix(startSize, endSize, t);
        if (size <= 0.0f) continue;
        Color color{Mix(startColor.r, endColor.r, t), Mix(startColor.g, endColor.g, t), Mix(startColor.b, endColor.b, t),
                    Mix(startColor.a, endColor.a, t)};
        // x and y are the particle's own, while z follows the object as it is now.
        QuadPlacement placement{{particle.position.x, particle.position.y, z}, {size * scale.x, size * scale.y}, 0.0f};
        renderer.DrawQuad(texture, source, shape, placement, false, false, color);
    }
}

}  // namespace engine
