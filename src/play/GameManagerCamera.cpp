/*
 * Works out the next camera position from the old one and the character, without moving anything
 * itself. Follow eases towards a target and Snap lands on it at once; both read the same mode,
 * layout, limits and screen sizes, so these must be set before either call. While the mode is NONE
 * both hand the camera back unchanged.
 */
#include "play/GameManagerCamera.h"

#include <algorithm>
#include <cmath>

namespace {

using Mode = GameStageSet::GameStageSetMode;
using Layout = GameStageSet::StageSetCreateMode;

// A NaN rate counts as 1, since clamp would let it through and spoil the position for good. At 1
// the target itself is returned, free of rounding. From 2 to 4 at rate 0.25 gives 2.5.
float Ease(float from, float to, float rate) {
    const float t = std::isnan(rate) ? 1.0f : std::clamp(rate, 0.0f, 1.0f);
    return t >= 1.0f ? to : from + (to - from) * t;
}

float LeadOf(int direction) {
    if (direction == 1) return GameManagerCamera::Lead;
    if (direction == 2) return -GameManagerCamera::Lead;
    return 0.0f;
}

}  // namespace

engine::Vector3 GameManagerCamera::Follow(engine::Vector3 camera, engine::Vector3 character, int direction, bool bubble,
                                          float characterMoveSpeed, float deltaTime) const {
    if (mode == Mode::NONE) return camera;
    engine::Vector3 next = camera;
    if (startX >= endX) {
        next.x = startX;
    } else {
        const float target = character.x + (bubble ? 0.0f : LeadOf(direction));
        // The 0.7 keeps the camera closing in while the character stands still. At speed 2 and a
        // frame of 0.02 s the rate is 0.02 * (2.5 + 0.7) = 0.064; in a bubble it is 0.12.
        const float rate = bubble ? deltaTime * 6.0f : deltaTime * (std::fabs(characterMoveSpeed) * 1.25f + 0.7f);
        next.x = Ease(camera.x, target, rate);
        if (next.x <= startX)
            next.x = startX;
        else if (next.x >= endX)
            next.x = endX;
    }
    const float yRate = deltaTime * 4.0f;
    if (layout == Layout::NONE) {
        next.y = 0.0f;
    } else if (mode == Mode::UNDERGROUND) {
        const float target =
            layout == Layout::VERTICAL_DOWN ? character.y - BelowCharacter : character.y + BelowCharacter;
        // The ceiling is applied after the easing, so a camera above it drops there at once.
        next.y = std::min(Ease(camera.y, target, yRate), UndergroundCeiling());
    } else if (layout == Layout::VERTICAL_DOWN) {
        next.y = std::min(Ease(camera.y, character.y - BelowCharacter, yRate), baseOffset.y + screenSize.y);
    } else {
        next.y = Ease(camera.y, character.y, yRate);
        if (next.y <= 0.0f) next.y = 0.0f;
    }
    return next;
}

engine::Vector3 GameManagerCamera::Snap(engine::Vector3 camera, engine::Vector3 character, int direction) const {
    if (mode == Mode::NONE) return camera;
    engine::Vector3 next = camera;
    next.x = character.x + LeadOf(direction);
    if (next.x <= startX)
        next.x = startX;
    else if (startX < endX)
        next.x = std::min(next.x, endX);
    else
        next.x = startX;
    if (layout == Layout::NONE) {
        next.y = character.y;
    } else if (mode == Mode::UNDERGROUND) {
        const float target =
            layout == Layout::VERTICAL_DOWN ? character.y - BelowCharacter : character.y + BelowCharacter;
        next.y = std::min(target, UndergroundCeiling());
    } else if (layout == Layout::VERTICAL_DOWN) {
        next.y = std::min(character.y - BelowCharacter, baseOffset.y + screenSize.y);
    } else {
        next.y = character.y <= 0.0f ? 0.0f : character.y;
    }
    return next;
}
