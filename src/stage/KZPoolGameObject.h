#pragma once

// Base of every pooled object: effects, floating numbers, drops, the character's bullet and the
// enemies' projectiles. DestroyGameObject(0) gives the object back to its pool.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PoolObject;

class KZPoolGameObject : public engine::Component {
public:
    virtual void DestroyGameObject(int destroyType);

    engine::Handle<PoolObject> ThisPoolObject;

protected:
    void Awake() override;
    void Start() override {}

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Transform* _thisTransform = nullptr;
};
