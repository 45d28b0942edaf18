/*
 * Ties a particle effect to its object's active state: PlayAt switches the object on and starts
 * the particles, and Update switches it off once none are alive.
 */
#include "engine/ui/UiParticles.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSystem* UiParticles::Particles() const {
    return GetGameObject().GetComponent<ParticleSystem>();
}

void UiParticles::Awake() {
    GetGameObject().SetActive(false);
}

void UiParticles::PlayAt(Vector3 worldPoint) {
    GameObject& object = GetGameObject();
    object.SetActive(true);
    Transform& transform = GetTransform();
    transform.SetPosition({worldPoint.x, worldPoint.y, transform.Position().z});
    ParticleSystem* particles = Particles();
    if (particles != nullptr && !particles->IsPlaying()) particles->Play();
}

bool UiParticles::IsAlive() const {
    ParticleSystem* particles = Particles();
    // Without a ParticleSystem this is false, so the next Update switches the object off again.
    return particles != nullptr && particles->IsAlive();
}

void UiParticles::Stop() {
    GetGameObject().SetActive(false);
}

void UiParticles::Update() {
    if (!IsAlive()) Stop();
}

}  // namespace engine
