#pragma once

#include <cstddef>
#include <memory>

#include "engine/kernel/Object.h"

namespace engine {

// A reference to a scene object or component that knows when its target was destroyed: Get() gives
// null from then on, so keeping a Handle never leaves a dangling pointer.
//
//     engine::Handle<Enemy> target = enemyObject->GetComponent<Enemy>();
//     if (target) target->TakeDamage(3);   // false once the enemy was destroyed
//
// T may be incomplete where a Handle is only stored, copied or read; making one from a T* needs T.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}              // NOLINT: a null handle reads like a null pointer
    Handle(T* target) : _target(target) {  // NOLINT
        if (target != nullptr) _token = static_cast<const Object*>(target)->Token();
    }

    T* Get() const { return (_token && _token->alive) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when the handle had a target and that target has been destroyed.
    bool IsDestroyed() const { return _token && !_token->alive; }
    void Reset() {
        _target = nullptr;
        _token.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* _target = nullptr;
    std::shared_ptr<const LifeToken> _token;
};

}  // namespace engine
