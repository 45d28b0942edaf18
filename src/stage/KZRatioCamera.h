#pragma once

// Sizes the listed cameras for the screen's shape when it is created: 4:3 screens (width / height
// 1.33 at two decimals) get size 1.2, 3:2 screens (1.5) get 1.07, others keep the scene's sizes.
// Panels read these sizes back to shift their layout, so scenes list this object before anything
// that reads a camera's size while it is created.

#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class Camera;
}  // namespace engine

class KZRatioCamera : public engine::Component {
public:
    static constexpr float FourByThreeSize = 1.2f;
    static constexpr float ThreeByTwoSize = 1.07f;

    std::vector<engine::Handle<engine::Camera>> _cameraList;

    // The size for a screen of that many pixels, or nothing when the scene's sizes stay.
    static bool SizeForScreen(int width, int height, float& size);

protected:
    void Awake() override;
};
