#include "engine/kernel/Component.h"

#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Engine* engine = Engine::Instance();
    if (_registered && engine != nullptr) engine->SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _on;
}

bool Component::StartRoutine(std::string name, Routine routine) {
    Engine* engine = Engine::Instance();
    if (engine == nullptr || !_registered || _gameObject->_destroying || !_gameObject->ActiveInHierarchy()) {
        Log::Error("Routine \"" + name + "\" not started: \"" + (_gameObject ? _gameObject->Name() : std::string()) +
                   "\" is not active in a scene");
        return false;
    }
    return engine->_routines.Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (Engine* engine = Engine::Instance()) engine->_routines.Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Instance()) engine->_routines.StopAll(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    Engine* engine = Engine::Instance();
    return engine != nullptr && engine->_routines.IsRunning(*this, name);
}

bool Component::MarkDestroyPending() {
    if (!_registered || _gameObject->_destroying) return false;
    SetDestroyPending();
    return true;
}

}  // namespace engine

namespace engine {

void Component::SendTriggerEnter(BoxCollider& other) {
    if (IsActiveAndEnabled() && !IsDestroyPending()) OnTriggerEnter(other);
}

void Component::SendTriggerStay(BoxCollider& other) {
    if (IsActiveAndEnabled() && !IsDestroyPending()) OnTriggerStay(other);
}

void Component::SendTriggerExit(BoxCollider& other) {
    if (IsActiveAndEnabled() && !IsDestroyPending()) OnTriggerExit(other);
}

}  // namespace engine
