#pragma once

// Base of every behaviour on a scene object. Override the steps you need; the frame loop calls them:
//
//     class Spinner : public engine::Component {
//     protected:
//         void Awake() override { _speed = 90.0f; }                 // creation step
//         void Start() override { StartRoutine("Blink", Blink()); }  // before its first update
//         void Update() override {
//             auto& t = GetTransform();
//             t.SetLocalRotationZ(t.LocalRotationZ() + _speed * engine::Time::DeltaTime());
//         }
//     private:
//         engine::Routine Blink();   // engine/Routine.h
//         float _speed = 0.0f;
//     };
//
// Disabling a component stops its updates but not its routines; switching its object off stops both.
// Order of the steps for one component:
//  - Awake: once, when its object is first active in a scene (at once for an object created active,
//    during the instantiate call or scene load for data-built objects).
//  - OnEnable / OnDisable: each time it becomes active-and-enabled or stops being so.
//  - Start: once, in the first frame after Awake in which it is active and enabled, before Update.
//  - Update, LateUpdate: every frame while active and enabled (see engine/Engine.h for the frame).
//  - OnDestroy: once, when destroyed, after OnDisable, if Awake ran.
//  - OnTriggerEnter / OnTriggerStay / OnTriggerExit(other): from the contact pass, when a collider
//    on this object and another, at least one of them a trigger, begin, go on or stop overlapping.
//  - OnApplicationPause(paused), OnApplicationQuit: when the application goes to the background or
//    comes back, and when it quits.
// Do not reach the object from the constructor: it is attached just after construction.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"

namespace engine {

class BoxCollider;
class Engine;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    // Its object's engine; null while the object is in no scene.
    Engine* GetEngine() const override;
    // Destroy was called on it, or its object goes.
    bool IsDestroyPending() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in a scene.
    bool IsActiveAndEnabled() const;

    // Starts a routine under a name and runs its first step before returning (engine/Routine.h).
    // Refused, with an error logged and the routine never run, when the object is not active in a
    // scene; refused quietly while the engine shuts down. True while the routine is still running
    // after its first step.
    bool StartRoutine(std::string_view name, Routine routine);
    // Stops every routine of that name on this component; a running one ends at its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // The contact pass reports through these; each reaches the step below while the component is
    // enabled and its object active.
    void SendTriggerEnter(BoxCollider& other);
    void SendTriggerStay(BoxCollider& other);
    void SendTriggerExit(BoxCollider& other);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(BoxCollider& other) { (void)other; }
    virtual void OnTriggerStay(BoxCollider& other) { (void)other; }
    virtual void OnTriggerExit(BoxCollider& other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    bool CanBeDestroyed() const override;

private:
    friend class ComponentRegistry;
    friend class Engine;
    friend class GameObject;
    friend class ObjectBuilder;
    friend class RoutineRunner;

    // The frame steps a type overrides, so that the engine's passes hold only what they run. Made
    // by a known type (AddComponent<T>, the registry's factories) it knows; otherwise it has both.
    enum Steps : std::uint8_t { UpdateStep = 1, LateUpdateStep = 2 };
    template <typename T>
    struct StepProbe;
    template <typename T>
    static constexpr std::uint8_t StepsOf();
    template <typename T>
    static T* WithSteps(T* made) {
        made->_steps = StepsOf<T>();
        return made;
    }

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awakened = false;
    bool _started = false;
    bool _on = false;
    bool _waitingToStart = false;  // in the engine's start queue
    std::uint8_t _steps = UpdateStep | LateUpdateStep;
    Engine* _engine = nullptr;  // the engine it is registered with, which runs its steps
    std::size_t _registryIndex = 0;
    std::uint64_t _joinOrder = 0;   // when it joined its engine: the order of updates
    std::uint64_t _awakeOrder = 0;  // when it woke: the order of first-frame steps
    std::size_t _routineCount = 0;  // lets switching objects off skip the search when there are none
};

// Names the steps as a class derived from T sees them: an override T keeps private, or a final T,
// counts as one.
template <typename T>
struct Component::StepProbe : T {
    static constexpr bool Overrides(bool updateStep) {
        if (updateStep) {
            if constexpr (requires { &StepProbe::Update; }) {
                return !std::is_same_v<decltype(&StepProbe::Update), void (Component::*)()>;
            }
        } else {
            if constexpr (requires { &StepProbe::LateUpdate; }) {
                return !std::is_same_v<decltype(&StepProbe::LateUpdate), void (Component::*)()>;
            }
        }
        return true;
    }
};

template <typename T>
constexpr std::uint8_t Component::StepsOf() {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_final_v<T>) {
        return UpdateStep | LateUpdateStep;
    } else {
        return static_cast<std::uint8_t>((StepProbe<T>::Overrides(true) ? UpdateStep : 0) |
                                         (StepProbe<T>::Overrides(false) ? LateUpdateStep : 0));
    }
}

}  // namespace engine
