#pragma once

// What the stage's builders take from a camera when they are created: the visible world size and
// the camera's position, and the backdrop pieces they place against it.

#include <optional>
#include <string_view>

#include "engine/kernel/Bounds.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

struct StageScreen {
    engine::Vector2 screenSize;          // 2 x orthographic size x aspect, 2 x orthographic size
    engine::Vector2 baseOffsetTransform;  // the camera's x and y

    // A zero screen and logs one error naming `who` when there is no camera.
    static StageScreen Of(const engine::Camera* camera, std::string_view who);
    static StageScreen OfMain(std::string_view who);
    static StageScreen OfParallax(std::string_view who);
};

// A backdrop piece: a template instantiated at `world` and made a child of `parent`, and the
// untrimmed bounds of its sprite when it carries one.
struct BackgroundPiece {
    engine::GameObject* object = nullptr;
    std::optional<engine::Bounds> spriteBounds;

    // Nothing when the template is unknown.
    static BackgroundPiece Make(std::string_view templateName, engine::Vector2 world, engine::GameObject& parent);
};

// Marks a build in progress for its lifetime; a second one while the first runs is not entered.
// The mark of each kind of builder is kept per engine, so one engine's build never blocks another's.
//     ReentryGuard guard(ReentryGuard::Building<GameStageManager>(*GetEngine()));
class ReentryGuard {
public:
    template <class Builder>
    static bool& Building(engine::Engine& engine) {
        return engine.ClassState<Mark<Builder>>().building;
    }

    explicit ReentryGuard(bool& building) : _building(building), _entered(!building) { _building = true; }
    ~ReentryGuard() {
        if (_entered) _building = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool Entered() const { return _entered; }

private:
    template <class Builder>
    struct Mark {
        bool building = false;
    };

    bool& _building;
    bool _entered;
};
