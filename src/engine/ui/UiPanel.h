#pragma once

// A layer of the interface: everything under it draws at its depth (larger depth on top) and is
// touched in that order. The depth may change while the game runs; the depth the panel was built
// with stays known, so a dimming layer lifted under a pop-up can be put back.
//
//     panel->SetDepth(40000);       // just below the purchase pop-up
//     panel->RestoreDepth();        // back to the scene's value
//
// A blocking panel (a dialog's background, the busy indicator) swallows every touch that no widget
// of its own or of a higher panel takes, while it is active.

#include "engine/ui/UiElement.h"

namespace engine {

class UiPanel : public UiElement {
public:
    int depth = 0;
    bool blocksTouches = false;

    int Depth() const { return depth; }
    // The first change keeps the depth it replaces as the base depth.
    void SetDepth(int value);
    int BaseDepth() const { return _changed ? _baseDepth : depth; }
    void RestoreDepth() { depth = BaseDepth(); }

    // The panel that holds this object (its own or an ancestor's), or null.
    static UiPanel* Of(const GameObject& object);

private:
    int _baseDepth = 0;
    bool _changed = false;
};

}  // namespace engine
