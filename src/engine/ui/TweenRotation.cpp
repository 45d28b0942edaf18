/*
 * Writes a plain blend of two angles to the local z rotation, so 350 to 10 turns back through 180
 * rather than across 360.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/kernel/Transform.h"

namespace engine {

float TweenRotation::Value() const {
    return GetTransform().LocalRotationZ();
}

void TweenRotation::SetValue(float degrees) {
    GetTransform().SetLocalRotationZ(degrees);
}

void TweenRotation::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    SetValue(TweenBlend(from, to, factor));
}

}  // namespace engine
