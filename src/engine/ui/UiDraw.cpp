/*
 * Fills a rectangle in an object's own units by stretching the renderer's white texture over it,
 * tinted.
 */
#include "engine/ui/UiDraw.h"

namespace engine::UiDraw {

void FillRect(Renderer& renderer, const Transform& transform, UiRect local, UiColor color) {
    renderer.DrawQuad(renderer.WhiteTexture(), {0.0f, 0.0f, 1.0f, 1.0f}, ToUnits(local), QuadPlacement::Of(transform),
                      false, false, color);
}

}  // namespace engine::UiDraw
