#pragma once

#include "engine/kernel/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the running frame. Positions are pixels with the origin at the
// bottom-left corner and y pointing up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Moved since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
