#pragma once

// Where the main camera goes in a frame of play: the follow (eased towards the character, with a
// lead in the facing direction) and the snap (placed at once, after the character has been put
// somewhere). Both keep the camera's z and hold x between the section's limits.

#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/GameStageSet.h"

struct GameManagerCamera {
    GameStageSet::GameStageSetMode mode = GameStageSet::GameStageSetMode::NONE;
    GameStageSet::StageSetCreateMode layout = GameStageSet::StageSetCreateMode::NONE;
    float startX = 0.0f;  // the section's left limit
    float endX = 0.0f;    // and its right limit
    engine::Vector2 baseOffset;
    engine::Vector2 screenSize;

    // Facing: 1 right, 2 left, anything else no lead.
    engine::Vector3 Follow(engine::Vector3 camera, engine::Vector3 character, int direction, bool bubble,
                           float characterMoveSpeed, float deltaTime) const;
    engine::Vector3 Snap(engine::Vector3 camera, engine::Vector3 character, int direction) const;
    // Whether x sits at or beyond a limit, where the backdrop stands still.
    bool AtLimit(float cameraX) const { return cameraX <= startX || cameraX >= endX; }

    static constexpr float Lead = 0.65f;
    static constexpr float BelowCharacter = 0.25f;
    static constexpr float UndergroundCeilingGap = 0.5f;

private:
    float UndergroundCeiling() const { return baseOffset.y - screenSize.y - UndergroundCeilingGap; }
};
