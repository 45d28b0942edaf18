/*
 * Measures the visible world area and centre of a camera, and builds background pieces from named
 * templates. Failures give default values rather than stopping the caller.
 */
#include "stage/StageScreen.h"

#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

StageScreen StageScreen::Of(const engine::Camera* camera, std::string_view who) {
    if (camera == nullptr) {
        engine::Log::Error(std::string(who) + ": no camera to measure the screen by");
        // The caller gets a default StageScreen, and the log names who asked.
        return {};
    }
    engine::Vector3 position = camera->GetGameObject().GetTransform().Position();
    return {camera->WorldViewSize(), {position.x, position.y}};
}

StageScreen StageScreen::OfMain(std::string_view who) {
    return Of(engine::Camera::Main(), who);
}

StageScreen StageScreen::OfParallax(std::string_view who) {
    return Of(engine::Camera::FindWithTag(engine::Camera::ParallaxCameraTag), who);
}

BackgroundPiece BackgroundPiece::Make(std::string_view templateName, engine::Vector2 world, engine::GameObject& parent) {
    BackgroundPiece piece;
    engine::Template found = engine::Template::Find(templateName);
    // An unknown template returns the piece as constructed, without a log entry, so callers have
    // to check its object.
    if (!found) return piece;
    piece.object = found.Instantiate({world.x, world.y, 0.0f}, 0.0f);
    if (piece.object == nullptr) return piece;
    piece.object->SetParent(&parent, true);
    // A piece without a sprite is still returned, with its bounds left at their default.
    if (engine::Sprite* sprite = piece.object->GetComponent<engine::Sprite>()) piece.spriteBounds = sprite->GetUntrimmedBounds();
    return piece;
}
