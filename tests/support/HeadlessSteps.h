#pragma once

// Steps of a headless test engine that the interface fixtures share: the shipped assets, fixed
// frames, and a tap on a widget as a finger gives it.

#include <cstdlib>
#include <string>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiTouchable.h"

namespace support {

constexpr double FrameSeconds = 1.0 / 60.0;

// The shipped assets: TV_ASSETS_DIR when set (the test suites set it), else "assets".
inline void UseShippedAssets(engine::Engine& host) {
    const char* assets = std::getenv("TV_ASSETS_DIR");
    host.SetAssetsRoot(assets != nullptr ? assets : "assets");
}

inline void RunFrames(engine::Engine& host, int count) {
    for (int i = 0; i < count; ++i) host.RunFrame(FrameSeconds);
}

// A finger down and up in the middle of the object's touchable area, in screen pixels of `camera`
// when the interface is shown through one; false when the object has no area to touch.
inline bool TapCentre(engine::UiRouter& router, engine::GameObject& object, const engine::Camera* camera) {
    auto* touchable = object.GetComponent<engine::UiTouchable>();
    engine::UiRect area;
    if (touchable == nullptr || !touchable->WorldArea(area)) return false;
    engine::Vector2 at = area.Center();
    if (camera != nullptr) {
        const engine::Vector3 screen = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
        at = {screen.x, screen.y};
    }
    router.Touch(0, engine::UiTouchPhase::Began, at);
    router.Touch(0, engine::UiTouchPhase::Ended, at);
    return true;
}

}  // namespace support
