/*
 * Turns a widget's size, pivot and colour into the rectangles and tint used for hit tests and
 * drawing; WorldRect builds on LocalRect.
 */
#include "engine/ui/UiWidget.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/UiPanel.h"

namespace engine {

void UiWidget::SetSize(float newWidth, float newHeight) {
    width = newWidth < 0.0f ? 0.0f : newWidth;
    height = newHeight < 0.0f ? 0.0f : newHeight;
}

UiRect UiWidget::LocalRect() const {
    // The pivot lands on the object's origin: width 100 with pivot 0.5 spans -50 to 50, with pivot
    // 0 it spans 0 to 100.
    Vector2 min{-pivot.x * width, -pivot.y * height};
    return {min, {min.x + width, min.y + height}};
}

UiRect UiWidget::WorldRect() const {
    UiRect local = LocalRect();
    const Transform& transform = GetTransform();
    Vector2 corners[4] = {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    Vector2 first = transform.TransformPoint(Vector3(corners[0])).XY();
    UiRect world{first, first};
    // Joining all four corners keeps the box right when the object is turned.
    for (int i = 1; i < 4; ++i) world = world.Joined(transform.TransformPoint(Vector3(corners[i])).XY());
    return world;
}

UiColor UiWidget::FinalColor() const {
    return color.WithAlpha(color.a * FinalAlpha());
}

UiPanel* UiWidget::Panel() const {
    return UiPanel::Of(GetGameObject());
}

}  // namespace engine
