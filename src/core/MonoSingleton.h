#pragma once

// A base for components of which a scene holds one. The first instance created registers itself
// (and gets Init); `instance()` returns the registered one or finds one in the loaded scenes.
//
//     class PoolManager : public MonoSingleton<PoolManager> {
//     public:
//         void Init() override { ... }   // once per registration
//     };
//     if (PoolManager* pool = PoolManager::instance()) { ... }
//
// The slot is kept per engine: `instance()` answers for the running engine (engine/Engine.h), and an
// instance registers with its own object's engine. A registered instance that is destroyed counts
// as absent: the next instance() searches again and registers what it finds, with a new Init.
// Nothing found logs "No instance of <type>" on every call. The slot is cleared when the
// application quits. A subclass that overrides Awake must call MonoSingleton<T>::Awake() first.

#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeName.h"
#include "engine/platform/Log.h"

template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* instance() {
        engine::Engine* engine = engine::Engine::Instance();
        engine::Handle<T>* slot = engine != nullptr ? &engine->ClassState<Slot>().instance : nullptr;
        if (slot != nullptr) {
            if (T* live = slot->Get()) return live;
        }
        T* found = engine::SceneManager::FindObjectOfType<T>();
        if (found == nullptr) {
            if (slot != nullptr) slot->Reset();
            engine::Log::Error("No instance of " + engine::TypeName<T>());
            return nullptr;
        }
        *slot = found;  // found in the running engine's scenes, so there is one
        found->Init();
        return found;
    }

    virtual void Init() {}

protected:
    void Awake() override {
        engine::Handle<T>& slot = GetEngine()->template ClassState<Slot>().instance;
        if (slot.Get() != nullptr) return;
        slot = static_cast<T*>(this);
        Init();
    }

    void OnApplicationQuit() override {
        if (engine::Engine* engine = GetEngine()) engine->ClassState<Slot>().instance.Reset();
    }

private:
    struct Slot {
        engine::Handle<T> instance;
    };
};
