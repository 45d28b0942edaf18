/*
 * Runs the shared ghost frame first, then turns a running ghost toward the character, judging by x
 * alone.
 */
#include "enemies/StagePatternObjectEnemyGhostMonkey2.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/Sprite.h"

void StagePatternObjectEnemyGhostMonkey2::FrameUpdate(float deltaTime, engine::Vector3 characterPosition) {
    StagePatternObjectEnemyGhost::FrameUpdate(deltaTime, characterPosition);
    if (_stateMachine != StateMachine::Run) return;
    const float x = GetTransform().Position().x;
    // A ghost at x 10 looks at characters from 7.5 to 12.5, whatever their height; an equal x
    // counts as left.
    if (characterPosition.x < x - LookRange || characterPosition.x > x + LookRange) return;
    // Only the facing turns; the circling speed stays as it was.
    const float speed = _enemyMoveSpeed;
    if (characterPosition.x > x && _enemyDirection == EnemyDirectionType::Left) {
        SetFacing(EnemyDirectionType::Right);
    } else if (characterPosition.x <= x && _enemyDirection == EnemyDirectionType::Right) {
        SetFacing(EnemyDirectionType::Left);
    }
    _enemyMoveSpeed = speed;
}
