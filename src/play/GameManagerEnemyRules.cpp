// The rules of an enemy struck down: its kill missions, its score and its achievement element.

#include <initializer_list>

#include "enemies/StagePatternObjectEnemyBoss.h"
#include "enemies/StagePatternObjectEnemyBound.h"
#include "enemies/StagePatternObjectEnemyElevator.h"
#include "enemies/StagePatternObjectEnemyGhost.h"
#include "enemies/StagePatternObjectEnemyMove.h"
#include "enemies/StagePatternObjectEnemyThrow.h"
#include "play/GameManager.h"
#include "stage/PatternObject.h"

namespace {

// Mission codes of the kills.
constexpr int MissionEnemyKill = 101;
// Counted besides 101 for kinds 1 and 2 of the Move and Throw enemies and for kind 1 of the boss.
constexpr int MissionMonkeyKill = 110;

}  // namespace

// The code picks the class that po is cast to. If po is not of that class, the method returns
// before any mission, score or achievement is touched, so a kill is never half counted.
void GameManager::EnemyKilled(PatternObject* po, int code) {
    Trace("enemy", code);
    // The general mission 101 goes up by one on every call, then each listed mission by one. An
    // empty list therefore still counts the kill.
    auto kill = [this](std::initializer_list<int> missions) {
        ProcessingMissionData(MissionEnemyKill, 1);
        for (int mission : missions) ProcessingMissionData(mission, 1);
    };
    switch (code) {
        case StagePatternObjectEnemyMove::DeathCode: {
            auto* enemy = dynamic_cast<StagePatternObjectEnemyMove*>(po);
            if (enemy == nullptr) return;
            const int kind = static_cast<int>(enemy->_enemyObjectType);
            // Kind 1 raises 101, 110 and 111; kind 2 raises 101, 110 and 112; any other kind
            // raises 101 alone but still scores below.
            if (kind == 1)
                kill({MissionMonkeyKill, 111});
            else if (kind == 2)
                kill({MissionMonkeyKill, 112});
            else
                kill({});
            AddScore(enemy->ObjectScore());
            // An enemy that reports IsRevive has already counted for missions and score here; only
            // the achievement element is withheld.
            if (!enemy->IsRevive()) AddAchievement();
            return;
        }
        case StagePatternObjectEnemyBound::DeathCode: {
            auto* enemy = dynamic_cast<StagePatternObjectEnemyBound*>(po);
            if (enemy == nullptr) return;
            // These kinds stay out of mission 110, and this case adds no achievement element.
            if (static_cast<int>(enemy->_enemyObjectType) == 1)
                kill({120, 121});
            else
                kill({});
            AddScore(enemy->ObjectScore());
            return;
        }
        case StagePatternObjectEnemyElevator::DeathCode: {
            auto* enemy = dynamic_cast<StagePatternObjectEnemyElevator*>(po);
            if (enemy == nullptr) return;
            if (static_cast<int>(enemy->_enemyObjectType) == 1)
                kill({130, 131});
            else
                kill({});
            AddScore(enemy->ObjectScore());
            return;
        }
        case StagePatternObjectEnemyThrow::DeathCode: {
            auto* enemy = dynamic_cast<StagePatternObjectEnemyThrow*>(po);
            if (enemy == nullptr) return;
            const int kind = static_cast<int>(enemy->_enemyObjectType);
            // Both kinds share 140 and differ in the last mission, so kind 1 raises four in all:
            // 101, 110, 140 and 141.
            if (kind == 1)
                kill({MissionMonkeyKill, 140, 141});
            else if (kind == 2)
                kill({MissionMonkeyKill, 140, 142});
            else
                kill({});
            AddScore(enemy->ObjectScore());
            if (!enemy->IsRevive()) AddAchievement();
            return;
        }
        case StagePatternObjectEnemyGhost::DeathCode:
            // No kill mission and no element: a ghost kill only scores.
            if (auto* ghost = dynamic_cast<StagePatternObjectEnemyGhost*>(po)) AddScore(ghost->ObjectScore());
            return;
        case StagePatternObjectEnemyBoss::DeathCode: {
            auto* enemy = dynamic_cast<StagePatternObjectEnemyBoss*>(po);
            if (enemy == nullptr) return;
            // The boss has no mission of its own here: kind 1 raises just 101 and 110.
            if (static_cast<int>(enemy->_enemyObjectType) == 1)
                kill({MissionMonkeyKill});
            else
                kill({});
            AddScore(enemy->ObjectScore());
            if (!enemy->IsRevive()) AddAchievement();
            return;
        }
        // Other codes leave nothing behind but the trace entry.
        default:
            return;
    }
}
