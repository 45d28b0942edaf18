#pragma once

// The top of an interface: it scales its object so that one unit below it is one interface pixel,
// 240 of them to a world unit of the interface camera, and draws every widget below it in one go,
// in the interface's own order: panel depth, then widget depth, then scene order (later on top).
// Its object's layer is the one the interface camera (`uiCamera`) shows.

#include <tuple>
#include <vector>

#include "engine/kernel/Handle.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;
class UiWidget;

class UiRoot : public Drawable {
public:
    static constexpr float PixelsPerUnit = 240.0f;

    // The camera that shows this interface; touches are turned into its world points.
    Handle<Camera> uiCamera;

    // A length of interface pixels in world units, and back.
    static float ToWorld(float pixels) { return pixels / PixelsPerUnit; }
    static float ToPixels(float worldUnits) { return worldUnits * PixelsPerUnit; }

    // The widgets this root draws, in drawing order (the last on top).
    std::vector<UiWidget*> DrawOrder() const { return CurrentDrawOrder(); }
    void Draw(Renderer& renderer) override;

protected:
    void Awake() override;

private:
    // The order is sorted again only when a walk over the tree finds another widget, another
    // depth or another panel depth than the walk before.
    const std::vector<UiWidget*>& CurrentDrawOrder() const;

    struct Entry {
        std::tuple<int, int, int> key;  // panel depth, widget depth, place in the tree
        UiWidget* widget;
    };
    mutable std::vector<Entry> _walked;
    mutable std::vector<Entry> _walking;
    mutable std::vector<UiWidget*> _sorted;
};

}  // namespace engine
