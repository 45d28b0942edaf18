#pragma once

#include "engine/kernel/Vector3.h"

namespace engine {

// An axis-aligned box given by its centre and its half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
};

}  // namespace engine
