/*
 * Writes the blend of `from` and `to` to the transform, in world or local space, whenever Tweener
 * passes an eased factor.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/kernel/Transform.h"

namespace engine {

Vector3 TweenPosition::Value() const {
    // `worldSpace` must be set before an end is captured from here, or the numbers belong to the
    // other space.
    return worldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void TweenPosition::SetValue(Vector3 value) {
    if (worldSpace) {
        GetTransform().SetPosition(value);
    } else {
        GetTransform().SetLocalPosition(value);
    }
}

void TweenPosition::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    SetValue(TweenBlend(from, to, factor));
}

}  // namespace engine
