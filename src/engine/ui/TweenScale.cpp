/*
 * Blends `from` and `to` with the eased factor that Tweener supplies and writes the result as the
 * local scale, replacing what was there.
 */
#include "engine/ui/TweenScale.h"

#include "engine/kernel/Transform.h"

namespace engine {

Vector3 TweenScale::Value() const {
    return GetTransform().LocalScale();
}

void TweenScale::SetValue(Vector3 value) {
    GetTransform().SetLocalScale(value);
}

void TweenScale::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    SetValue(TweenBlend(from, to, factor));
}

}  // namespace engine
