#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Key.h"
#include "engine/kernel/Vector2.h"

namespace engine {

// One raw happening from a device or a script, waiting for the next frame's input step.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, Text };
    Kind kind = Kind::FingerDown;
    int fingerId = 0;
    Vector2 position;  // pixels, y up
    Key key = Key::A;
    std::string text = {};  // UTF-8 typed, for Text
};

}  // namespace engine
