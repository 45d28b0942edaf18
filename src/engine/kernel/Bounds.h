#pragma once

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and half sizes. Contains looks at x and y only.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // Edges included.
    bool Contains(Vector2 point) const {
        return point.x >= center.x - extents.x && point.x <= center.x + extents.x && point.y >= center.y - extents.y &&
               point.y <= center.y + extents.y;
    }
};

}  // namespace engine
