/*
 * Ties a component to its game object and passes changes of its enabled flag to the engine.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Engine* engine = Engine::Instance();
    // Before registration only the flag is stored.
    if (_registered && engine != nullptr) engine->SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _on;
}

bool Component::MarkDestroyPending() {
    // The registration test comes first, so an unregistered component never touches its object
    // pointer here.
    if (!_registered || _gameObject->_destroying) return false;
    SetDestroyPending();
    return true;
}

}  // namespace engine
