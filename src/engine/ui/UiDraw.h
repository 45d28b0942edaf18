#pragma once

// What the interface's widgets share when they draw through the renderer.

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Transform;

namespace UiDraw {

inline UnitRect ToUnits(UiRect rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}
// A rectangle of the object's units filled with one colour.
void FillRect(Renderer& renderer, const Transform& transform, UiRect local, UiColor color);

}  // namespace UiDraw

}  // namespace engine
