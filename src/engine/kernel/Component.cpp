/*
 * Ties a component to its object and to the engine that runs it. Enabling, routines and
 * unregistering are passed on to the engine, and most calls first test _engine, which may be null.
 * The SendTrigger methods stand between the contact pass and the virtual trigger steps.
 */
#include "engine/kernel/Component.h"

#include <utility>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

// Components normally leave through the engine's destroy steps; one that goes another way must not
// leave a routine or a registration pointing at it.
Component::~Component() {
    if (_engine != nullptr) _engine->Forget(*this);
}

// Needs an attached object; in the constructor _gameObject is still null.
Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Engine* Component::GetEngine() const {
    return _gameObject != nullptr ? _gameObject->GetEngine() : nullptr;
}

bool Component::IsDestroyPending() const {
    // A shortcut: when the engine has nothing waiting to be destroyed, the object need not be
    // asked.
    if (_engine != nullptr && !_engine->MayHaveDestroyPending()) return false;
    return DestroyRequested() || (_gameObject != nullptr && _gameObject->IsDestroyPending());
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set before the engine is told, so that whatever it runs in response reads the new value.
    _enabled = enabled;
    if (_engine != nullptr) _engine->SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _on;
}

bool Component::StartRoutine(std::string_view name, Routine routine) {
    // Tested first so that a refusal during shutdown logs no error.
    if (_engine != nullptr && _engine->ShuttingDown()) return false;
    // The object is read only once an engine is known; the message below still allows for a null
    // object.
    if (_engine == nullptr || _gameObject->_destroying || !_gameObject->ActiveInHierarchy()) {
        Log::Error("Routine \"" + std::string(name) + "\" not started: \"" +
                   (_gameObject ? _gameObject->Name() : std::string()) + "\" is not active in a scene");
        return false;
    }
    return _engine->StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (_engine != nullptr) _engine->StopRoutine(*this, name);
}

void Component::StopAllRoutines() {
    if (_engine != nullptr) _engine->StopAllRoutines(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return _engine != nullptr && _engine->_routines.IsRunning(*this, name);
}

bool Component::CanBeDestroyed() const {
    return _engine != nullptr && !_gameObject->_destroying;
}

}  // namespace engine

namespace engine {

void Component::SendTriggerEnter(BoxCollider& other) {
    // Tested at every call, since an earlier handler may have disabled or destroyed this
    // component.
    if (IsActiveAndEnabled() && !IsDestroyPending()) OnTriggerEnter(other);
}

void Component::SendTriggerStay(BoxCollider& other) {
    if (IsActiveAndEnabled() && !IsDestroyPending()) OnTriggerStay(other);
}

void Component::SendTriggerExit(BoxCollider& other) {
    if (IsActiveAndEnabled() && !IsDestroyPending()) OnTriggerExit(other);
}

}  // namespace engine
