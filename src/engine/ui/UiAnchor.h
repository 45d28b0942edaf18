#pragma once

// Keeps a group of widgets at the distance from a side of the screen that it was laid out with on
// the reference screen (16:9 at an interface camera of size 1): a group anchored left or right moves
// out or in by as much as the shown width differs from the reference; a centred one stays put. It
// follows the interface camera of its root, also when that camera's size or the screen changes.
// Data: {"type": "UiAnchor", "fields": {"side": 0}}  (0 left, 1 centre, 2 right)

#include "engine/kernel/Component.h"

namespace engine {

class UiAnchor : public Component {
public:
    enum class Side { Left, Centre, Right };

    // Half the width of the reference screen in interface pixels: 480 pixels high at 16:9.
    static constexpr float ReferenceHalfWidth = 240.0f * 16.0f / 9.0f;

    Side side = Side::Centre;

    // The x that puts the group at its anchored place for a screen half that many pixels wide.
    static float AnchoredX(Side side, float halfWidth);
    // Places the group for the interface camera it is shown through now.
    void Reposition();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float ShownHalfWidth() const;
    float _placedFor = -1.0f;
};

}  // namespace engine
