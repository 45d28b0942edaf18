#pragma once

#include <cstdint>

#include "engine/kernel/Component.h"

namespace engine {

class Renderer;

// Base of what the renderer draws (sprites, text, particles). It is drawn while it is enabled, its
// object is active, its renderer is on (Visible) and the camera's culling mask holds the object's
// layer. Within a camera, a lower sorting order is drawn first (0 for all unless set: the interface
// layer sets it from its panels' depth); then larger world z first (farther); equal z keeps the
// order in which the drawables first joined the renderer.
class Drawable : public Component {
public:
    ~Drawable() override;

    // The renderer on/off switch: a hidden drawable keeps running (clips advance), it is only not drawn.
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    std::uint64_t DrawSequence() const { return _drawSequence; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Draws through the renderer's current camera.
    virtual void Draw(Renderer& renderer) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    Renderer* _renderer = nullptr;
    std::uint64_t _drawSequence = 0;
    int _sortingOrder = 0;
    bool _visible = true;
};

}  // namespace engine
