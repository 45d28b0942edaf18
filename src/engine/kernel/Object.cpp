/*
 * Ties each object's life flag to its constructor and destructor, and queues a destroy request at
 * most once, since the mark is set before queuing.
 */
#include "engine/kernel/Object.h"

#include "engine/kernel/Engine.h"

namespace engine {

Object::Object() : _token(std::make_shared<LifeToken>()) {}

Object::~Object() {
    _token->alive = false;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->_destroyRequested) return;
    Engine* engine = object->GetEngine();
    if (engine == nullptr || !object->CanBeDestroyed()) return;
    object->_destroyRequested = true;
    engine->QueueDestroy(object);
}

}  // namespace engine
