/*
 * Finds the area in which a touchable can be hit, from its own size or else from the widget on its
 * object.
 */
#include "engine/ui/UiTouchable.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/UiWidget.h"

namespace engine {

UiWidget* UiTouchable::Widget() const {
    return GetGameObject().GetComponent<UiWidget>();
}

bool UiTouchable::WorldArea(UiRect& area) const {
    // Both sides must be positive, or the widget's rectangle is used. All four corners are
    // transformed because a turned object's box can reach beyond two opposite ones.
    if (size.x > 0.0f && size.y > 0.0f) {
        const Transform& transform = GetTransform();
        Vector2 half{size.x * 0.5f, size.y * 0.5f};
        Vector2 a = transform.TransformPoint(Vector3(center - half)).XY();
        Vector2 b = transform.TransformPoint(Vector3(center + half)).XY();
        Vector2 c = transform.TransformPoint(Vector3(Vector2{center.x - half.x, center.y + half.y})).XY();
        Vector2 d = transform.TransformPoint(Vector3(Vector2{center.x + half.x, center.y - half.y})).XY();
        area = UiRect{a, a}.Joined(b).Joined(c).Joined(d);
        return true;
    }
    UiWidget* widget = Widget();
    if (widget == nullptr) return false;
    area = widget->WorldRect();
    return true;
}

}  // namespace engine
