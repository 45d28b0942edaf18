#pragma once

#include <memory>

namespace engine {

class Engine;

// The shared life flag of a scene object or component. Handles keep it after the target is gone.
struct LifeToken {
    bool alive = true;
    bool tornDown = false;  // its OnDestroy has run: events no longer call it
};

// Base of everything that lives in a scene (GameObject, Component). Destruction is deferred: Destroy
// marks the target and its engine destroys it at the end of the frame; until then it stays usable
// and IsDestroyPending() tells. Handles (engine/Handle.h) notice the moment it is really gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Asks the object's own engine to destroy it at the end of the frame. A null object, one already
    // asked for and a template's own objects are left alone.
    static void Destroy(Object* object);

    // Whether it goes at the end of the frame: asked for itself, or through an object it belongs
    // to (an ancestor, for objects; its object, for components). Worked out at each call, so that
    // an object taken out from under a doomed parent is a normal object again.
    virtual bool IsDestroyPending() const = 0;
    // The engine of its scene; null for objects in no scene (being built, or a template's own).
    virtual Engine* GetEngine() const = 0;
    std::shared_ptr<const LifeToken> Token() const { return _token; }

protected:
    // Whether Destroy was called on this very object.
    bool DestroyRequested() const { return _destroyRequested; }
    // False when the object cannot be destroyed now.
    virtual bool CanBeDestroyed() const = 0;

private:
    friend class Engine;
    void MarkTornDown() { _token->tornDown = true; }

    std::shared_ptr<LifeToken> _token;
    bool _destroyRequested = false;
};

}  // namespace engine
