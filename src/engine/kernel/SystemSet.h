#pragma once

// The systems an engine owns (physics world, renderer, input, interface router, tween runner,
// resource caches), one of each type. They are made before the first scene and destroyed after the
// last, newest first, so a system may rely on those added before it.
//
//     engine.Systems().Add<PhysicsWorld>(std::make_unique<PhysicsWorld>(engine));
//     PhysicsWorld* world = engine.Systems().Find<PhysicsWorld>();

#include <memory>
#include <utility>
#include <vector>

#include "engine/kernel/TypeKey.h"

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
};

class SystemSet {
public:
    SystemSet() = default;
    SystemSet(const SystemSet&) = delete;
    SystemSet& operator=(const SystemSet&) = delete;
    ~SystemSet() { Clear(); }

    // Takes the system; one that is already there of the same type is replaced (and destroyed).
    template <class T>
    T& Add(std::unique_ptr<T> system) {
        T& added = *system;
        for (auto& entry : _systems) {
            if (entry.key == Key<T>()) {
                entry.system = std::move(system);
                return added;
            }
        }
        _systems.push_back({Key<T>(), std::move(system)});
        return added;
    }

    // The system of exactly that type, or null.
    template <class T>
    T* Find() const {
        for (const auto& entry : _systems) {
            if (entry.key == Key<T>()) return static_cast<T*>(entry.system.get());
        }
        return nullptr;
    }

    void Clear() {
        while (!_systems.empty()) {
            std::unique_ptr<EngineSystem> last = std::move(_systems.back().system);
            _systems.pop_back();
            last.reset();
        }
    }

private:
    template <class T>
    static const void* Key() {
        return TypeKey<T>();
    }

    struct Entry {
        const void* key;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<Entry> _systems;
};

}  // namespace engine
