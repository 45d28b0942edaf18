#pragma once

#include <algorithm>

#include "engine/kernel/Vector2.h"

namespace engine {

// An upright rectangle by its lower-left and upper-right corners.
struct UiRect {
    Vector2 min;
    Vector2 max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    // Edges count as inside.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // The smallest rectangle holding both.
    UiRect Joined(Vector2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
};

}  // namespace engine
