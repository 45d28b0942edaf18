#include "engine/kernel/Object.h"

#include "engine/kernel/Engine.h"

namespace engine {

Object::Object() : _token(std::make_shared<LifeToken>()) {}

Object::~Object() {
    _token->alive = false;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->_destroyPending) return;
    Engine* engine = Engine::Instance();
    if (engine == nullptr) return;
    if (!object->MarkDestroyPending()) return;
    engine->QueueDestroy(object);
}

}  // namespace engine
