#pragma once

// The top of an interface: it scales its object so that one unit below it is one interface pixel,
// 240 of them to a world unit of the interface camera.

#include "engine/kernel/Component.h"

namespace engine {

class UiRoot : public Component {
public:
    static constexpr float PixelsPerUnit = 240.0f;

    // A length of interface pixels in world units, and back.
    static float ToWorld(float pixels) { return pixels / PixelsPerUnit; }
    static float ToPixels(float worldUnits) { return worldUnits * PixelsPerUnit; }

protected:
    void Awake() override;
};

}  // namespace engine
