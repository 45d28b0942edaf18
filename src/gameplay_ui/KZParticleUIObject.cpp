/*
 * Ties the life of a particle burst to the active flag of its object. ResetEffectObject switches
 * the object on and plays, Update then polls CheckEffectIsAlive, and the first poll that finds no
 * living particles switches it off again.
 */
#include "gameplay_ui/KZParticleUIObject.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/ParticleSystem.h"

void KZParticleUIObject::Awake() {
    _thisGameObject = &GetGameObject();
    _thisTransform = &GetTransform();
    _thisParticleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
    GetGameObject().SetActive(false);
}

void KZParticleUIObject::Update() {
    CheckEffectIsAlive();
}

bool KZParticleUIObject::CheckEffectIsAlive() {
    // A missing particle system counts as spent, so such an object goes off at its first check.
    if (engine::ParticleSystem* particles = _thisParticleSystem.Get(); particles != nullptr && particles->IsAlive()) {
        return true;
    }
    DestroyEffectObject();
    return false;
}

void KZParticleUIObject::ResetEffectObject(engine::Vector3 createPosition) {
    GetGameObject().SetActive(true);
    engine::Vector3 position = GetTransform().Position();
    GetTransform().SetPosition({createPosition.x, createPosition.y, position.z});
    // A burst that is still playing is moved but not started again.
    if (engine::ParticleSystem* particles = _thisParticleSystem.Get();
        particles != nullptr && !particles->IsPlaying()) {
        particles->Play();
    }
}

void KZParticleUIObject::DestroyEffectObject() {
    GetGameObject().SetActive(false);
}
