#pragma once

#include "engine/render/Color.h"

namespace engine {

// The interface's colours are the renderer's: red, green, blue and alpha from 0 to 1.
using UiColor = Color;

}  // namespace engine
