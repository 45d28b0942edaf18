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
// A registered instance that is destroyed counts as absent: the next instance() searches again and
// registers what it finds, with a new Init. Nothing found logs "No instance of <type>" on every call.
// The slot is cleared when the application quits. A subclass that overrides Awake must call
// MonoSingleton<T>::Awake() first.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/platform/Log.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeName.h"

template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* instance() {
        if (T* live = m_Instance.Get()) return live;
        T* found = engine::SceneManager::FindObjectOfType<T>();
        m_Instance = found;
        if (found == nullptr) {
            engine::Log::Error("No instance of " + engine::TypeName<T>());
            return nullptr;
        }
        found->Init();
        return found;
    }

    virtual void Init() {}

protected:
    void Awake() override {
        if (m_Instance.Get() != nullptr) return;
        m_Instance = static_cast<T*>(this);
        Init();
    }

    void OnApplicationQuit() override { m_Instance.Reset(); }

private:
    static inline engine::Handle<T> m_Instance;
};
