#pragma once

// Something drawn on the interface: a rectangle of `width` x `height` interface pixels placed on its
// object by `pivot` (0,0 lower left, 0.5,0.5 centre, 1,1 upper right), drawn at `depth` within its
// panel (larger on top), in `color`. A plain widget draws nothing and serves as a container: its
// alpha reaches its children. Hiding a widget is switching its object off; its children keep their
// own shown state for when it comes back.

#include "engine/kernel/Vector2.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Renderer;
class UiPanel;

class UiWidget : public UiElement {
public:
    float width = 100.0f;
    float height = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    int depth = 0;
    UiColor color = UiColor::White();

    Vector2 Size() const { return {width, height}; }
    virtual void SetSize(float newWidth, float newHeight);
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    // The rectangle in the object's own units (interface pixels under the interface root).
    UiRect LocalRect() const;
    // The rectangle in world units, the box around its four corners.
    UiRect WorldRect() const;
    // The colour it is drawn with: its colour, its alpha folded in with that of the elements above.
    UiColor FinalColor() const;
    UiPanel* Panel() const;

    // Draws it through the renderer's current camera; the interface root calls it in drawing order.
    virtual void DrawWidget(Renderer& renderer) { (void)renderer; }
};

}  // namespace engine
