#pragma once

#include <memory>

namespace engine {

// The shared life flag of a scene object or component. Handles keep it after the target is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene (GameObject, Component). Destruction is deferred: Destroy
// marks the target and the frame loop destroys it at the end of the frame; until then it stays usable
// and IsDestroyPending() tells. Handles (engine/Handle.h) notice the moment it is really gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Marks the object for destruction at the end of the frame. A null object, one already marked
    // and a template's own objects are left alone.
    static void Destroy(Object* object);

    bool IsDestroyPending() const { return _destroyPending; }
    std::shared_ptr<const LifeToken> Token() const { return _token; }

protected:
    // Marks this object (and what goes with it) pending; false when it cannot be destroyed.
    virtual bool MarkDestroyPending() = 0;
    void SetDestroyPending() { _destroyPending = true; }

private:
    std::shared_ptr<LifeToken> _token;
    bool _destroyPending = false;
};

}  // namespace engine
