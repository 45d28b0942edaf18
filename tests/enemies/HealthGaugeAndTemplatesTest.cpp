/*
 * Checks the health gauge's timing and fraction, then that the enemy and projectile templates
 * build complete objects. The gauge test assembles its own small object tree, while the template
 * tests instantiate the real files through the fixture's asset links. Enemy templates are compared
 * with a table of tags, kinds and clip names, and then run together for a few frames with error
 * logging captured. Projectile templates go through the pool instead: they are spawned by name,
 * fired and handed back.
 */
#include <gtest/gtest.h>

#include <string>

#include "EnemyTestFixture.h"
#include "enemies/EnemyWeaponBullet.h"
#include "enemies/EnemyWeaponBulletObject.h"
#include "enemies/StagePatternObjectEnemyBossMonkey1.h"
#include "enemies/StagePatternObjectEnemyBoundFireball1.h"
#include "enemies/StagePatternObjectEnemyBoundPiranha1.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1.h"
#include "enemies/StagePatternObjectEnemyGhostMonkey2.h"
#include "enemies/StagePatternObjectEnemyMoveMonkey2.h"
#include "enemies/StagePatternObjectEnemyThrowMonkey2.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"

namespace {

// Adds nothing to the shared fixture; googletest names a suite after its fixture class, so the
// gauge tests get a suite of their own.
class HealthGaugeTest : public enemytest::EnemyFixture {};

TEST_F(HealthGaugeTest, ShowsTheShareLeftForHalfASecondAfterEachHit) {
    auto* gaugeObject = engine::GameObject::Create("Gauge");
    auto* bar = engine::GameObject::Create("Bar", gaugeObject);
    bar->AddComponent<engine::ClippedSprite>()->SetSprite("Objects", "Gauge_EnemyHealth_Fill");
    // The object is switched off while the gauge is added, so that its bar is assigned before the
    // component wakes.
    gaugeObject->SetActive(false);
    auto* gauge = gaugeObject->AddComponent<KZHealthGaugeObject>();
    gauge->_gaugeSpriteObject = bar;
    gaugeObject->SetActive(true);

    gauge->InitHealthGaugeObject(120.0f, 120.0f);
    EXPECT_FALSE(gauge->IsShown());
    EXPECT_FLOAT_EQ(gauge->ShownFraction(), 1.0f);
    // The argument is the health that remains, not the damage: 30 of 120 shows 0.25.
    gauge->ShowHealthGauge(30.0f);
    EXPECT_TRUE(gauge->IsShown());
    EXPECT_FLOAT_EQ(gauge->ShownFraction(), 0.25f);
    // The second hit comes at 18 frames, 0.3 s after the first. 25 frames later 43 have passed
    // since the first hit, more than half a second, but only 0.42 s since the second, so the gauge
    // is still up. Seven more make 32 frames, 0.53 s, and it is gone.
    Frames(18);
    gauge->ShowHealthGauge(60.0f);
    Frames(25);
    EXPECT_TRUE(gauge->IsShown()) << "the second hit restarts the half second";
    EXPECT_FLOAT_EQ(gauge->ShownFraction(), 0.5f);
    Frames(7);
    EXPECT_FALSE(gauge->IsShown());

    gauge->ShowHealthGauge(10.0f);
    gauge->HideHealthGauge();
    EXPECT_FALSE(gauge->IsShown());
    gauge->InitHealthGaugeObject(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(gauge->ShownFraction(), 0.0f) << "an all-zero record draws an empty bar, not NaN";
}

class EnemyTemplatesTest : public enemytest::EnemyFixture {};

// Every shipped enemy template: its tag, kind, a measured sprite and every clip its states play.
TEST_F(EnemyTemplatesTest, EveryTemplateBuildsItsEnemyWithItsClips) {
    // Capture starts before the first template is built, so errors from instantiating, resetting
    // or the first frames all count.
    support::LogCapture errors;
    struct Case {
        const char* name;
        const char* tag;
        PatternObject::PatternObjectType type;
        std::vector<std::string> clips;
    };
    using T = PatternObject::PatternObjectType;
    // The clip lists differ by enemy: only Monkey1 has an _angryReady clip, and Piranha1 has no
    // _idle. A new template needs its own row here to be covered.
    const Case cases[] = {
        {"Monkey1", "ENEMY_MOVE", T::ENEMY_MOVE, {"_idle", "_move", "_angryReady", "_angry", "_crash", "_dead"}},
        {"Monkey2", "ENEMY_MOVE", T::ENEMY_MOVE, {"_idle", "_move", "_angry", "_crash", "_dead"}},
        {"Monkey3", "ENEMY_MOVE", T::ENEMY_MOVE, {"_idle", "_move", "_angry", "_crash", "_dead"}},
        {"Monkey4", "ENEMY_MOVE", T::ENEMY_MOVE, {"_idle", "_move", "_angry", "_crash", "_dead"}},
        {"BossMonkey3", "ENEMY_BOSS", T::ENEMY_BOSS, {"_idle", "_move", "_angry", "_crash", "_dead"}},
        {"BossMonkey4", "ENEMY_BOSS", T::ENEMY_BOSS, {"_idle", "_move", "_angry", "_crash", "_dead"}},
        {"Piranha1", "ENEMY_BOUND", T::ENEMY_BOUND, {"_move2", "_attack1", "_dead1"}},
        {"Fireball1", "ENEMY_BOUND", T::ENEMY_BOUND, {"_idle", "_move1", "_attack1", "_dead1"}},
        {"Spider1", "ENEMY_ELEVATOR", T::ENEMY_ELEVATOR, {"_idle", "_move", "_dead"}},
        {"MonkeyThrow1", "ENEMY_THROW", T::ENEMY_THROW, {"_idle", "_move", "_attack1", "_crash", "_dead"}},
        {"MonkeyThrow2", "ENEMY_THROW", T::ENEMY_THROW, {"_idle", "_move", "_attack1", "_crash", "_dead"}},
        {"MonkeyGhost1", "ENEMY_GHOST", T::ENEMY_GHOST, {"_idle", "_move"}},
        {"MonkeyGhost2", "ENEMY_GHOST", T::ENEMY_GHOST, {"_idle", "_move"}},
    };
    for (const Case& c : cases) {
        // Asking for the base type accepts whichever enemy class the template uses. Place also
        // searches the children, so the tag is read from the object that holds the component.
        PatternObject* enemy = Place<PatternObject>(c.name, {0.0f, 0.0f, 0.0f});
        ASSERT_NE(enemy, nullptr) << c.name;
        EXPECT_EQ(enemy->GetGameObject().Tag(), c.tag) << c.name;
        EXPECT_EQ(enemy->patternObjectType, c.type) << c.name;
        EXPECT_GT(enemy->SpriteSize().x, 0.1f) << c.name;
        ASSERT_NE(enemy->ThisCollider(), nullptr) << c.name;
        EXPECT_TRUE(enemy->ThisCollider()->IsTrigger()) << c.name;
        std::string prefix = c.name;
        // Bosses play the clips of the ordinary monkey with the same number: BossMonkey3 looks for
        // Monkey3_idle. rfind with position 0 matches only at the start of the name.
        if (prefix.rfind("Boss", 0) == 0) prefix = prefix.substr(4);
        for (const std::string& suffix : c.clips) {
            EXPECT_NE(enemy->ThisSpriteAnimator()->GetClipByName(prefix + suffix), nullptr) << prefix + suffix;
        }
        enemy->ResetPatternObject(1.0f);
        enemy->OnPatternObjectVisible();
    }
    Frames(3);
    // googletest evaluates the streamed message only when the check fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    // Asking for the concrete class checks which component each template names. The numbers need
    // not agree: BossMonkey3 is built on StagePatternObjectEnemyBossMonkey1.
    EXPECT_NE(Place<StagePatternObjectEnemyMoveMonkey2>("Monkey2", {}), nullptr);
    EXPECT_NE(Place<StagePatternObjectEnemyBossMonkey1>("BossMonkey3", {}), nullptr);
    EXPECT_NE(Place<StagePatternObjectEnemyBoundFireball1>("Fireball1", {}), nullptr);
    auto* spider = Place<StagePatternObjectEnemyElevatorSpider1>("Spider1", {});
    ASSERT_NE(spider, nullptr);
    // Both are references to other objects that the template has to fill in; an unresolved one
    // would be null here.
    EXPECT_NE(spider->_stagePatternObjectEnemyElevatorSpider1Web.Get(), nullptr);
    EXPECT_NE(spider->_healthGaugeObject.Get(), nullptr);

    auto* ghost = Place<StagePatternObjectEnemyGhostMonkey2>("MonkeyGhost2", {});
    ASSERT_NE(ghost, nullptr);
    EXPECT_FLOAT_EQ(ghost->AnglePerSecond(), 60.0f) << "the kind's inputs are copied when it is created";
    auto* thrower = Place<StagePatternObjectEnemyThrowMonkey2>("MonkeyThrow2", {});
    ASSERT_NE(thrower, nullptr);
    EXPECT_TRUE(thrower->IsSniperMode());
    EXPECT_FALSE(thrower->IsCannonMode());
}

// The projectiles' pooled templates: the pooled name, the kind and the spinning child with its trigger.
TEST_F(EnemyTemplatesTest, TheCoconutTemplatesArePooledUnderTheirNames) {
    for (const std::string name : {"EnemyWeaponBulletCannonTypeCoconut", "EnemyWeaponBulletGunTypeCoconut"}) {
        // The pool has to exist before Spawn, which looks it up by the bare name without the
        // Enemies/ folder.
        _pools->CreatePrefabPool(engine::Template::Find("Enemies/" + name), 1);
        engine::GameObject* made = PoolManager::Spawn(name);
        ASSERT_NE(made, nullptr) << name;
        auto* bullet = made->GetComponent<EnemyWeaponBullet>();
        ASSERT_NE(bullet, nullptr) << name;
        ASSERT_NE(bullet->_targetBulletObject.Get(), nullptr) << name;
        // The trigger is looked up on the child object the bullet refers to, not on the bullet's
        // own object.
        auto* trigger = bullet->_targetBulletObject->GetGameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        bullet->FireBulletAction(1.0f, 1.0f, false, nullptr);
        EXPECT_EQ(bullet->CurrentState(), EnemyWeaponBullet::StateMachine::Move) << name << " names its kind";
        // The bullet is switched off rather than deleted, so made can still be read afterwards.
        bullet->DestroyGameObject(0);
        EXPECT_FALSE(made->ActiveSelf());
    }
}

}  // namespace
