#pragma once

// A particle burst on the interface that switches itself off when its particles are spent. It is
// off until ResetEffectObject puts it somewhere and plays it.
//
//     starBurst->ResetEffectObject(iconPosition);   // x and y taken, its own z kept

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

class KZParticleUIObject : public engine::Component {
public:
    engine::ParticleSystem* ThisParticleSystem() const { return _thisParticleSystem.Get(); }

    // True while its particles live; otherwise it switches itself off and answers false.
    virtual bool CheckEffectIsAlive();
    virtual void ResetEffectObject(engine::Vector3 createPosition);
    virtual void DestroyEffectObject();

protected:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Transform* _thisTransform = nullptr;
    engine::Handle<engine::ParticleSystem> _thisParticleSystem;
};
