/*
 * Shifts an anchored object sideways as the shown width changes: ShownHalfWidth measures the
 * root's camera, AnchoredX turns that into a local x, and Reposition writes it and remembers the
 * width for LateUpdate to compare.
 */
#include "engine/ui/UiAnchor.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"

namespace engine {

float UiAnchor::AnchoredX(Side side, float halfWidth) {
    switch (side) {
        case Side::Left:
            // A half width of 500 gives about 426.7 - 500 = -73.3, so a wider screen moves a left
            // group further left.
            return ReferenceHalfWidth - halfWidth;
        case Side::Right:
            return halfWidth - ReferenceHalfWidth;
        case Side::Centre:
            break;
    }
    return 0.0f;
}

float UiAnchor::ShownHalfWidth() const {
    const UiRoot* root = GetGameObject().GetComponentInParent<UiRoot>();
    const Camera* camera = root != nullptr ? root->uiCamera.Get() : nullptr;
    // Without a root or camera the reference width applies, which makes x 0 on either side.
    if (camera == nullptr) return ReferenceHalfWidth;
    return UiRoot::ToPixels(camera->WorldViewSize().x) / 2.0f;
}

void UiAnchor::Reposition() {
    const float halfWidth = ShownHalfWidth();
    Transform& transform = GetTransform();
    Vector3 at = transform.LocalPosition();
    at.x = AnchoredX(side, halfWidth);
    transform.SetLocalPosition(at);
    _placedFor = halfWidth;
}

void UiAnchor::Start() {
    Reposition();
}

void UiAnchor::LateUpdate() {
    if (ShownHalfWidth() != _placedFor) Reposition();
}

}  // namespace engine
