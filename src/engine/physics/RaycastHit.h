#pragma once

#include "engine/kernel/Vector2.h"

namespace engine {

class BoxCollider;

// One collider crossed by a ray. The pointer stays valid to the end of the frame (destruction is
// deferred); keep a Handle<BoxCollider> to hold on longer.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    // Where the ray enters the box; the ray's start when it starts inside.
    Vector2 point;
    // From the ray's start, in world units; 0 when the start is inside.
    float distance = 0.0f;

    BoxCollider& Collider() const { return *collider; }
};

}  // namespace engine
