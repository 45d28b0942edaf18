#include "enemies/EnemyComponents.h"

#include "enemies/StagePatternObjectEnemyBossMonkey1.h"
#include "enemies/StagePatternObjectEnemyBoundFireball1.h"
#include "enemies/StagePatternObjectEnemyBoundPiranha1.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1Web.h"
#include "enemies/StagePatternObjectEnemyMoveMonkey2.h"
#include "stage/KZHealthGaugeObject.h"
#include "stage/StageComponents.h"

namespace {

template <class T>
void RegisterMove(engine::ComponentRegistry& registry, const char* name) {
    StageComponents::PatternObjectFields(registry.Register<T>(name))
        .Field("_enemyObjectType", &StagePatternObjectEnemyMove::_enemyObjectType)
        .Field("_healthGaugeObject", &EnemyWalkingFamily::_healthGaugeObject);
}

template <class T>
void RegisterBound(engine::ComponentRegistry& registry, const char* name) {
    StageComponents::PatternObjectFields(registry.Register<T>(name))
        .Field("_enemyObjectType", &StagePatternObjectEnemyBound::_enemyObjectType)
        .Field("_isRandomVisibleOnce", &StagePatternObjectEnemyBound::_isRandomVisibleOnce)
        .Field("_isRandomWaitTime", &StagePatternObjectEnemyBound::_isRandomWaitTime)
        .Field("_isRandomJumpSpeed", &StagePatternObjectEnemyBound::_isRandomJumpSpeed)
        .Field("_healthGaugeObject", &StagePatternObjectEnemyBound::_healthGaugeObject)
        .Field("_inputMinJumpSpeed", &StagePatternObjectEnemyBound::_inputMinJumpSpeed)
        .Field("_inputMaxJumpSpeed", &StagePatternObjectEnemyBound::_inputMaxJumpSpeed);
}

}  // namespace

void EnemyComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<KZHealthGaugeObject>("KZHealthGaugeObject")
        .Field("_gaugeSpriteObject", &KZHealthGaugeObject::_gaugeSpriteObject);

    RegisterMove<StagePatternObjectEnemyMoveMonkey1>(registry, "StagePatternObjectEnemyMoveMonkey1");
    RegisterMove<StagePatternObjectEnemyMoveMonkey2>(registry, "StagePatternObjectEnemyMoveMonkey2");
    StageComponents::PatternObjectFields(
        registry.Register<StagePatternObjectEnemyBossMonkey1>("StagePatternObjectEnemyBossMonkey1"))
        .Field("_enemyObjectType", &StagePatternObjectEnemyBoss::_enemyObjectType)
        .Field("_healthGaugeObject", &EnemyWalkingFamily::_healthGaugeObject);
    RegisterBound<StagePatternObjectEnemyBoundPiranha1>(registry, "StagePatternObjectEnemyBoundPiranha1");
    RegisterBound<StagePatternObjectEnemyBoundFireball1>(registry, "StagePatternObjectEnemyBoundFireball1");
    StageComponents::PatternObjectFields(
        registry.Register<StagePatternObjectEnemyElevatorSpider1>("StagePatternObjectEnemyElevatorSpider1"))
        .Field("_enemyObjectType", &StagePatternObjectEnemyElevator::_enemyObjectType)
        .Field("_moveSpeed", &StagePatternObjectEnemyElevator::_moveSpeed)
        .Field("_waitTime", &StagePatternObjectEnemyElevator::_waitTime)
        .Field("_initWaitTime", &StagePatternObjectEnemyElevator::_initWaitTime)
        .Field("_downWaitTime", &StagePatternObjectEnemyElevator::_downWaitTime)
        .Field("_destinationPositionMultiple", &StagePatternObjectEnemyElevator::_destinationPositionMultiple)
        .Field("_healthGaugeObject", &StagePatternObjectEnemyElevator::_healthGaugeObject)
        .Field("_stagePatternObjectEnemyElevatorSpider1Web",
               &StagePatternObjectEnemyElevatorSpider1::_stagePatternObjectEnemyElevatorSpider1Web);
    registry.Register<StagePatternObjectEnemyElevatorSpider1Web>("StagePatternObjectEnemyElevatorSpider1Web");
}
