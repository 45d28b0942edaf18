/*
 * Picks an orthographic size from the screen's width-to-height ratio in Awake and writes it to
 * each listed camera that still exists. Without an engine or a matching ratio the cameras are left
 * alone.
 */
#include "stage/KZRatioCamera.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"

namespace {

// Width / height in hundredths, rounded to two decimals as the layouts were made for.
constexpr long FourByThreeHundredths = 133;
constexpr long ThreeByTwoHundredths = 150;

}  // namespace

bool KZRatioCamera::SizeForScreen(int width, int height, float& size) {
    if (width <= 0 || height <= 0) return false;
    // Rounding lets the ratio be compared exactly: 1024x768 gives 133.33, so 133 matches, while
    // 1920x1080 gives 178, returns false and leaves size unwritten.
    long hundredths = std::lround(static_cast<double>(width) / static_cast<double>(height) * 100.0);
    if (hundredths == FourByThreeHundredths) {
        size = FourByThreeSize;
        return true;
    }
    if (hundredths == ThreeByTwoHundredths) {
        size = ThreeByTwoSize;
        return true;
    }
    return false;
}

void KZRatioCamera::Awake() {
    engine::Engine* host = GetEngine();
    if (host == nullptr) return;
    const engine::Input& input = engine::Input::Of(*host);
    float size = 0.0f;
    if (!SizeForScreen(input.ScreenWidth(), input.ScreenHeight(), size)) return;
    for (const engine::Handle<engine::Camera>& camera : _cameraList) {
        if (camera) camera->orthographicSize = size;
    }
}
