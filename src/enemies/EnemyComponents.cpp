/*
 * Binds the enemy, projectile and health gauge classes to names in the component registry, and
 * ties field names to the members that hold their values. Control runs straight down Register: a
 * class is entered through registry.Register, and the kinds that have an _enemyObjectType also
 * pass through StageComponents::PatternObjectFields before their own fields are chained on. The
 * templates in the unnamed namespace hold field lists that two kinds have in common; the other
 * classes are spelled out in place. Nothing is kept here between calls, as the whole result lies
 * in the registry passed in.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/EnemyWeaponBulletCannonTypeCoconut.h"
#include "enemies/EnemyWeaponBulletGunTypeCoconut.h"
#include "enemies/EnemyWeaponBulletObject.h"
#include "enemies/StagePatternObjectEnemyBossMonkey1.h"
#include "enemies/StagePatternObjectEnemyBoundFireball1.h"
#include "enemies/StagePatternObjectEnemyBoundPiranha1.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1Web.h"
#include "enemies/StagePatternObjectEnemyGhostMonkey1.h"
#include "enemies/StagePatternObjectEnemyGhostMonkey2.h"
#include "enemies/StagePatternObjectEnemyMoveMonkey2.h"
#include "enemies/StagePatternObjectEnemyThrowMonkey2.h"
#include "stage/KZHealthGaugeObject.h"
#include "stage/StageComponents.h"

namespace {

// The member pointers name base classes rather than T, so one list serves both walking kinds. T
// must therefore derive from StagePatternObjectEnemyMove as well as EnemyWalkingFamily.
template <class T>
void RegisterMove(engine::ComponentRegistry& registry, const char* name) {
    StageComponents::PatternObjectFields(registry.Register<T>(name))
        .Field("_enemyObjectType", &StagePatternObjectEnemyMove::_enemyObjectType)
        .Field("_healthGaugeObject", &EnemyWalkingFamily::_healthGaugeObject);
}

// Every field listed belongs to StagePatternObjectEnemyBound, none to a single jumping kind. The
// helper returns nothing, so a caller cannot chain further fields after it; a kind with a field of
// its own needs its registration written out, as the ghosts have.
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

// Field names are plain strings, separate from the member pointers beside them. Renaming a member
// in C++ leaves the registered name as it was, while editing the string changes the name data has
// to use.
template <class T>
void RegisterThrow(engine::ComponentRegistry& registry, const char* name) {
    StageComponents::PatternObjectFields(registry.Register<T>(name))
        .Field("_enemyObjectType", &StagePatternObjectEnemyThrow::_enemyObjectType)
        .Field("_inputCannonMode", &StagePatternObjectEnemyThrow::_inputCannonMode)
        .Field("_inputSniperMode", &StagePatternObjectEnemyThrow::_inputSniperMode)
        .Field("_inputDirectionRandom", &StagePatternObjectEnemyThrow::_inputDirectionRandom)
        .Field("_inputEnemyDirection", &StagePatternObjectEnemyThrow::_inputEnemyDirection)
        .Field("_healthGaugeObject", &StagePatternObjectEnemyThrow::_healthGaugeObject);
}

}  // namespace

void EnemyComponents::Register(engine::ComponentRegistry& registry) {
    // The enemies' _healthGaugeObject is a handle to this class, not a gauge held by value, so the
    // gauge is a component of its own with its own field.
    registry.Register<KZHealthGaugeObject>("KZHealthGaugeObject")
        .Field("_gaugeSpriteObject", &KZHealthGaugeObject::_gaugeSpriteObject);

    // Class and name are given separately and the compiler does not compare them, so a copied line
    // with only one of the two changed still builds.
    RegisterMove<StagePatternObjectEnemyMoveMonkey1>(registry, "StagePatternObjectEnemyMoveMonkey1");
    RegisterMove<StagePatternObjectEnemyMoveMonkey2>(registry, "StagePatternObjectEnemyMoveMonkey2");
    // Written out because the boss names its type field through StagePatternObjectEnemyBoss, where
    // RegisterMove uses StagePatternObjectEnemyMove. The gauge still comes from the walking
    // family, as it does for the move kinds.
    StageComponents::PatternObjectFields(
        registry.Register<StagePatternObjectEnemyBossMonkey1>("StagePatternObjectEnemyBossMonkey1"))
        .Field("_enemyObjectType", &StagePatternObjectEnemyBoss::_enemyObjectType)
        .Field("_healthGaugeObject", &EnemyWalkingFamily::_healthGaugeObject);
    RegisterBound<StagePatternObjectEnemyBoundPiranha1>(registry, "StagePatternObjectEnemyBoundPiranha1");
    RegisterBound<StagePatternObjectEnemyBoundFireball1>(registry, "StagePatternObjectEnemyBoundFireball1");
    // The speed, wait and destination fields come from the elevator family; only the last one, the
    // link to the web, is declared for this spider itself. A second elevator kind could share all
    // the others but not that one.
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
    // Entered by name alone, with no fields for data to set, yet still needed as a registered type
    // of its own beside the spider that refers to it.
    registry.Register<StagePatternObjectEnemyElevatorSpider1Web>("StagePatternObjectEnemyElevatorSpider1Web");

    RegisterThrow<StagePatternObjectEnemyThrowMonkey1>(registry, "StagePatternObjectEnemyThrowMonkey1");
    RegisterThrow<StagePatternObjectEnemyThrowMonkey2>(registry, "StagePatternObjectEnemyThrowMonkey2");
    registry.Register<EnemyWeaponBulletObject>("EnemyWeaponBulletObject");
    // The two coconut bullets each combine a field of their own weapon type with
    // _targetBulletObject, which both take from EnemyWeaponBullet.
    registry.Register<EnemyWeaponBulletCannonTypeCoconut>("EnemyWeaponBulletCannonTypeCoconut")
        .Field("_enemyWeaponBulletCannonTypeObject", &EnemyWeaponBulletCannonType::_enemyWeaponBulletCannonTypeObject)
        .Field("_targetBulletObject", &EnemyWeaponBullet::_targetBulletObject);
    registry.Register<EnemyWeaponBulletGunTypeCoconut>("EnemyWeaponBulletGunTypeCoconut")
        .Field("_enemyWeaponBulletGunTypeObject", &EnemyWeaponBulletGunType::_enemyWeaponBulletGunTypeObject)
        .Field("_targetBulletObject", &EnemyWeaponBullet::_targetBulletObject);

    // The two ghosts share only the type and gauge fields. Their movement inputs belong to the
    // concrete classes, a speed and a position gap here and a position multiple and an angle rate
    // for the second, so each has its own list.
    StageComponents::PatternObjectFields(
        registry.Register<StagePatternObjectEnemyGhostMonkey1>("StagePatternObjectEnemyGhostMonkey1"))
        .Field("_enemyObjectType", &StagePatternObjectEnemyGhost::_enemyObjectType)
        .Field("_healthGaugeObject", &StagePatternObjectEnemyGhost::_healthGaugeObject)
        .Field("_inputUpDownMoveSpeed", &StagePatternObjectEnemyGhostMonkey1::_inputUpDownMoveSpeed)
        .Field("_inputMaxDestinationPositionGap",
               &StagePatternObjectEnemyGhostMonkey1::_inputMaxDestinationPositionGap);
    StageComponents::PatternObjectFields(
        registry.Register<StagePatternObjectEnemyGhostMonkey2>("StagePatternObjectEnemyGhostMonkey2"))
        .Field("_enemyObjectType", &StagePatternObjectEnemyGhost::_enemyObjectType)
        .Field("_healthGaugeObject", &StagePatternObjectEnemyGhost::_healthGaugeObject)
        .Field("_inputDestinationPositionMultiple",
               &StagePatternObjectEnemyGhostMonkey2::_inputDestinationPositionMultiple)
        .Field("_inputAnglePerSecond", &StagePatternObjectEnemyGhostMonkey2::_inputAnglePerSecond);
}
