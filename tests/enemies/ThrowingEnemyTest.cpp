/*
 * Follows throwing enemies and their coconuts from landing, through the wait that makes a thrower
 * ready, to the clip that takes a bullet from a pool, and on to the bullet's hit, bounce and
 * return. Camera, balance records, pools and ground are set up in the fixture before a thrower is
 * built. The tests pass the character's position to FrameUpdate themselves, so the range and
 * readiness checks run when a test wants them. The projectile tests leave out the attack and fire
 * pooled bullets directly, with the thrower as their owner.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "EnemyTestFixture.h"
#include "enemies/EnemyRules.h"
#include "enemies/EnemyWeaponBulletCannonTypeCoconut.h"
#include "enemies/EnemyWeaponBulletGunTypeCoconut.h"
#include "enemies/StagePatternObjectEnemyThrowMonkey2.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "stage/EnemyBulletTarget.h"

namespace {

using State = StagePatternObjectEnemyThrow::StateMachine;
using Direction = StagePatternObjectEnemyThrow::EnemyDirectionType;
using BulletState = EnemyWeaponBullet::StateMachine;

template <class Kind>
class Steered : public Kind {
public:
    // The base depends on Kind, so without this-> the name SetFacing would not be looked up in it
    // and the call would not compile.
    void Face(Direction direction) { this->SetFacing(direction); }
};
using Thrower1 = Steered<StagePatternObjectEnemyThrowMonkey1>;
using Thrower2 = Steered<StagePatternObjectEnemyThrowMonkey2>;

// The character's stand-in: a collider tagged "MAIN_CHARACTER" whose component takes the crash action.
class CharacterStandIn : public engine::Component, public EnemyBulletTarget {
public:
    // The damage and the thrower are copied at the moment of the hit, because the bullet goes back
    // to its pool later. The reference cast throws for an object that is not an EnemyWeaponBullet,
    // so a wrong caller cannot pass unnoticed.
    void CharacterCrashAction(KZPoolGameObject& bulletObject) override {
        auto& bullet = dynamic_cast<EnemyWeaponBullet&>(bulletObject);
        hits.push_back({bullet.DamageValue(), bullet.BasePatternObject()});
    }
    struct Hit {
        float damage;
        PatternObject* thrower;
    };
    std::vector<Hit> hits;
};

class ThrowingEnemyTest : public enemytest::EnemyFixture {
protected:
    ThrowingEnemyTest() {
        auto* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        // Half the view's height: 7.2 high in all, which at 16:9 makes the screen 12.8 wide, the
        // distance the straight coconut is tested against.
        camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
        for (int type : {4001, 4002}) {
            auto levels = std::make_shared<std::vector<GameBalanceDataManager::EnemyThrowData>>();
            for (int level = 1; level <= 2; ++level) {
                GameBalanceDataManager::EnemyThrowData data;
                // The 7 is the damage a coconut must carry, and the lone non-zero weight, the
                // second, fixes the drop at 900002.
                data.SetEnemyThrowData(level, 20.0f, 3.0f, 7.0f, 0.5f, 0, Drops(0, 1, 0, 0, 0, 0), 150);
                levels->push_back(data);
            }
            balance->SetEnemyThrowBalance(type, levels);
        }
        for (const char* name : {"EnemyWeaponBulletCannonTypeCoconut", "EnemyWeaponBulletGunTypeCoconut"}) {
            _pools->CreatePrefabPool(engine::Template::Find(std::string("Enemies/") + name), 2);
        }
        // Sizes are full extents, so this ground runs from x = -4 to 4 with its top at -0.25.
        Box("GROUND", {0.0f, -0.5f, 0.0f}, {8.0f, 0.5f});
    }

    // Builds a thrower, shows it and lets it fall until it leaves Down, so a test gets it in Run,
    // or in Wait for a sniper. Cannon picks the arcing coconut over the straight one. Random
    // facing is turned off, or the facing argument would not hold.
    template <class T = Thrower1>
    T* Thrower(bool cannon, bool sniper = false, Direction facing = Direction::Right) {
        T* thrower = Build<T>("ENEMY_THROW", "MonkeyThrow1_idle_0", {0.0f, -0.02f, 0.0f}, [&](T& enemy) {
            enemy.patternObjectType = PatternObject::PatternObjectType::ENEMY_THROW;
            enemy._enemyObjectType = StagePatternObjectEnemyThrow::EnemyObjectType::MonkeyThrow1;
            enemy._inputCannonMode = cannon;
            enemy._inputSniperMode = sniper;
            enemy._inputDirectionRandom = false;
            enemy._inputEnemyDirection = facing;
        });
        thrower->ResetPatternObject(1.0f);
        thrower->OnPatternObjectVisible();
        FramesUntil([&] { return thrower->CurrentState() != State::Down; });
        return thrower;
    }

    CharacterStandIn* Character(engine::Vector3 at) {
        auto* object = Box("MAIN_CHARACTER", at, {0.2f, 0.5f});
        object->GetComponent<engine::BoxCollider>()->SetTrigger(true);
        return object->AddComponent<CharacterStandIn>();
    }

    // Lists the bullets in flight: active, marked as spawned and belonging to the pool at hand.
    // The scene is searched once for each pool, so the key comparison is what keeps a bullet from
    // being listed once per pool and spoiling the tests' counts of one.
    std::vector<EnemyWeaponBullet*> Flying() const {
        std::vector<EnemyWeaponBullet*> flying;
        for (const auto& [name, pool] : PoolManager::Pools()) {
            (void)pool;
            for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
                auto* bullet = object->GetComponent<EnemyWeaponBullet>();
                if (bullet != nullptr && object->ActiveSelf() && object->GetComponent<PoolObject>()->IsSpawned() &&
                    object->GetComponent<PoolObject>()->PoolKey() == name) {
                    flying.push_back(bullet);
                }
            }
        }
        return flying;
    }
};

TEST_F(ThrowingEnemyTest, AfterFiveSecondsTheCharacterInItsBoxDrawsACoconutFromThePool) {
    Thrower1* thrower = Thrower(true);
    EXPECT_EQ(thrower->CurrentState(), State::Run);
    // Standing still keeps the character's offset the same through the five seconds; the wait
    // still counts up in Run.
    thrower->SetObjectMoveSpeed(0.0f);
    thrower->Face(Direction::Right);
    const engine::Vector3 character = thrower->GetTransform().Position() + engine::Vector3{-1.0f, 0.2f, 0.0f};
    // Here the character is in range but the thrower is not ready; the call at 1.6 further down is
    // ready but out of range. Both conditions are thus shown to fail alone before they hold
    // together.
    thrower->FrameUpdate(1.0f / 60.0f, character);
    EXPECT_EQ(thrower->CurrentState(), State::Run) << "not ready yet";

    const int frames = FramesUntil([&] { return thrower->IsAttackAble(); });
    EXPECT_NEAR(frames, 300, 3) << "five seconds of walking on the ground";
    thrower->FrameUpdate(1.0f / 60.0f, character + engine::Vector3{-0.6f, 0.0f, 0.0f});
    EXPECT_EQ(thrower->CurrentState(), State::Run) << "1.6 away is outside the box";
    thrower->FrameUpdate(1.0f / 60.0f, character);
    EXPECT_EQ(thrower->CurrentState(), State::Attack1);
    EXPECT_EQ(thrower->EnemyDirection(), Direction::Left) << "it faces the character";
    Frames(1);
    EXPECT_FALSE(thrower->IsAttackAble());
    EXPECT_TRUE(thrower->ThisSpriteAnimator()->IsPlaying("MonkeyThrow1_attack1"));

    FramesUntil([&] { return !Flying().empty(); }, 60);
    const std::vector<EnemyWeaponBullet*> thrown = Flying();
    ASSERT_EQ(thrown.size(), 1u) << "one projectile for the clip's one event";
    auto* coconut = dynamic_cast<EnemyWeaponBulletCannonType*>(thrown[0]);
    ASSERT_NE(coconut, nullptr) << "cannon mode throws the arcing coconut";
    EXPECT_FLOAT_EQ(coconut->DamageValue(), 7.0f);
    EXPECT_EQ(coconut->BasePatternObject(), thrower);
    EXPECT_TRUE(coconut->BulletDirection()) << "thrown toward -x";
    EXPECT_GE(coconut->MoveSpeed(), 1.5f);
    EXPECT_LE(coconut->MoveSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(coconut->JUMP_ACCEL, 0.3f);

    FramesUntil([&] { return thrower->CurrentState() == State::AttackDone; }, 60);
    const int turned = FramesUntil([&] { return thrower->CurrentState() == State::Run; });
    EXPECT_NEAR(turned, 61, 2);
    EXPECT_EQ(thrower->EnemyDirection(), Direction::Right) << "it turns its back to where it threw";
}

TEST_F(ThrowingEnemyTest, ADeadOrBeatenThrowerNeverAttacks) {
    Thrower1* thrower = Thrower(true);
    FramesUntil([&] { return thrower->IsAttackAble(); });
    const engine::Vector3 character = thrower->GetTransform().Position() + engine::Vector3{0.5f, 0.0f, 0.0f};
    // The thrower is ready and the character is 0.5 away, so death is the one thing that can keep
    // it from attacking. The update follows the damage with no frame between.
    thrower->DamageToObject(50.0f);
    thrower->FrameUpdate(1.0f / 60.0f, character);
    EXPECT_EQ(thrower->CurrentState(), State::Dead) << "a fatal hit of the same frame is not overridden by a throw";
    Frames(1);
    EXPECT_EQ(codes, (std::vector<int>{14001, 900002}));
    FramesUntil([&] { return !thrower->GetGameObject().ActiveSelf(); });
    thrower->FrameUpdate(1.0f / 60.0f, character);
    EXPECT_EQ(thrower->CurrentState(), State::Gone);
    EXPECT_FALSE(thrower->RevivesWithItsSet());
}

TEST_F(ThrowingEnemyTest, AHitAddsOneToFourSecondsExceptDuringTheThrow) {
    Thrower1* thrower = Thrower(true);
    thrower->SetObjectMoveSpeed(0.0f);
    // With the wait at zero first, the value after the hit is the added time itself.
    thrower->SetWaitTime(0.0f);
    thrower->CrashPatternObject(21);
    EXPECT_EQ(thrower->CurrentState(), State::Crash1) << "pushed the way it faces";
    EXPECT_GE(thrower->WaitTime(), 1.0f);
    EXPECT_LE(thrower->WaitTime(), 4.0f);
    const engine::Vector3 start = thrower->GetTransform().Position();
    FramesUntil([&] { return thrower->CurrentState() == State::Run; });
    EXPECT_NEAR(thrower->GetTransform().Position().x - start.x, thrower->SpriteSize().x, 1e-3f);
    EXPECT_EQ(thrower->EnemyDirection(), Direction::Right) << "a forward slide keeps its facing";

    // This is 0.01 s short of ready, less than a frame of 1/60 s, which saves walking the five
    // seconds again.
    thrower->SetWaitTime(4.99f);
    FramesUntil([&] { return thrower->IsAttackAble(); });
    thrower->FrameUpdate(1.0f / 60.0f, thrower->GetTransform().Position());
    ASSERT_EQ(thrower->CurrentState(), State::Attack1);
    // No frame runs between this reading and the check, so an exact match shows that neither call
    // added time.
    const float waited = thrower->WaitTime();
    thrower->CrashPatternObject(21);
    thrower->ClashPatternObject(21);
    EXPECT_EQ(thrower->CurrentState(), State::Attack1);
    EXPECT_FLOAT_EQ(thrower->WaitTime(), waited);
}

TEST_F(ThrowingEnemyTest, ASniperLandsIntoWaitTurnsToTheCharacterAndOnlyFlinches) {
    Thrower1* sniper = Thrower(false, true, Direction::Left);
    EXPECT_EQ(sniper->CurrentState(), State::Wait);
    const engine::Vector3 p = sniper->GetTransform().Position();
    sniper->FrameUpdate(0.0f, p + engine::Vector3{2.6f, 0.0f, 0.0f});
    EXPECT_EQ(sniper->EnemyDirection(), Direction::Left) << "2.6 away: no turn";
    // The range includes its end: 2.5 turns it, 2.6 does not. The delta is 0 because just the
    // position matters here.
    sniper->FrameUpdate(0.0f, p + engine::Vector3{2.5f, 0.0f, 0.0f});
    EXPECT_EQ(sniper->EnemyDirection(), Direction::Right);
    sniper->FrameUpdate(0.0f, p);
    EXPECT_EQ(sniper->EnemyDirection(), Direction::Left) << "standing on it counts as its left";

    sniper->CrashPatternObject(21);
    const int held = FramesUntil([&] { return sniper->CurrentState() == State::Wait; });
    EXPECT_NEAR(held, 11, 1) << "0.16 s";
    EXPECT_TRUE(sniper->GetTransform().Position() == p) << "a sniper does not slide";
}

TEST_F(ThrowingEnemyTest, TheSecondKindsStraightCoconutLeavesTheHandLower) {
    float heights[2] = {};
    int index = 0;
    for (bool second : {false, true}) {
        // Both kinds are built with the same _enemyObjectType, so the class alone can make the
        // difference in height. The casts give the two branches one common pointer type.
        StagePatternObjectEnemyThrowMonkey1* thrower =
            second ? static_cast<StagePatternObjectEnemyThrowMonkey1*>(Thrower<Thrower2>(false))
                   : static_cast<StagePatternObjectEnemyThrowMonkey1*>(Thrower<Thrower1>(false));
        thrower->SetObjectMoveSpeed(0.0f);
        thrower->SetWaitTime(4.99f);
        FramesUntil([&] { return thrower->IsAttackAble(); });
        thrower->FrameUpdate(0.0f, thrower->GetTransform().Position());
        FramesUntil([&] { return !Flying().empty(); }, 60);
        ASSERT_EQ(Flying().size(), 1u);
        auto* straight = dynamic_cast<EnemyWeaponBulletGunType*>(Flying()[0]);
        ASSERT_NE(straight, nullptr);
        heights[index++] = straight->GetTransform().Position().y - thrower->GetTransform().Position().y;
        // The bullet goes back and the thrower is destroyed before the second round, or leftovers
        // would upset that round's count of one.
        straight->DestroyGameObject(0);
        engine::Object::Destroy(&thrower->GetGameObject());
        Frames(1);
    }
    EXPECT_NEAR(heights[0] - heights[1], 0.05f, 1e-5f);
}

class EnemyProjectileTest : public ThrowingEnemyTest {
protected:
    // Takes a bullet from the pool, places it and then fires it, in that order, so the flight
    // starts from the given point. Damage 7 and speed 2 are fixed; the frame counts below rest on
    // them.
    template <class T>
    T* Throw(const char* pool, engine::Vector3 at, bool towardMinusX, PatternObject* thrower) {
        engine::GameObject* object = PoolManager::Spawn(pool);
        EXPECT_NE(object, nullptr);
        object->GetTransform().SetPosition(at);
        T* bullet = object->GetComponent<T>();
        bullet->FireBulletAction(7.0f, 2.0f, towardMinusX, thrower);
        return bullet;
    }
};

TEST_F(EnemyProjectileTest, AHitOnTheCharacterCallsItsCrashActionBouncesAndGoesBackToThePoolOnGround) {
    Thrower1* thrower = Thrower(true);
    CharacterStandIn* character = Character({1.0f, 0.3f, 0.0f});
    auto* coconut =
        Throw<EnemyWeaponBulletCannonType>("EnemyWeaponBulletCannonTypeCoconut", {0.2f, 0.2f, 0.0f}, false, thrower);
    EXPECT_EQ(coconut->CurrentState(), BulletState::Move) << "Idle hands over to Move at once";
    FramesUntil([&] { return !character->hits.empty(); }, 120);
    ASSERT_EQ(character->hits.size(), 1u);
    EXPECT_FLOAT_EQ(character->hits[0].damage, 7.0f);
    EXPECT_EQ(character->hits[0].thrower, thrower);
    EXPECT_EQ(coconut->CurrentState(), BulletState::Crash);
    Frames(1);
    ASSERT_EQ(bursts.size(), 1u) << "a burst where it hit";
    const float hitX = coconut->GetTransform().Position().x;
    EXPECT_NEAR(bursts[0].x, hitX, 0.05f);
    EXPECT_FLOAT_EQ(bursts[0].z, enemytest::EffectDepth) << "at the burst's own depth";
    Frames(5);
    EXPECT_LT(coconut->GetTransform().Position().x, hitX) << "it bounces back the way it came";

    // The hit does not end the bullet: it stays active through the bounce, goes back on meeting
    // ground, and reports no second hit on the way.
    FramesUntil([&] { return !coconut->GetGameObject().ActiveSelf(); }, 300);
    EXPECT_FALSE(coconut->GetGameObject().ActiveSelf()) << "ground ends the bounce";
    EXPECT_FALSE(coconut->GetGameObject().GetComponent<PoolObject>()->IsSpawned());
    EXPECT_EQ(character->hits.size(), 1u);
}

TEST_F(EnemyProjectileTest, ObstaclesMakeItBounceAndBrokenTrapsEndIt) {
    Thrower1* thrower = Thrower(true);
    struct Case {
        const char* tag;
        EnemyObstacles::BrokenObjectState broken;
        int damagedType;
        BulletState expected;
    };
    // An unbroken object and a trap of kind 1 turn the bullet back; a broken object ends it; a
    // trap of kind 2 and another enemy let it fly on. Empty braces and zeros fill the fields that
    // a row's tag does not use.
    const Case cases[] = {
        {"STATIC_OBJECT", {}, 0, BulletState::Crash},       {"BUBBLE_EFFECT", {}, 0, BulletState::Crash},
        {"GATE_OBJECT", {}, 0, BulletState::Crash},         {"BROKEN_OBJECT", {false, 0}, 0, BulletState::Crash},
        {"BROKEN_OBJECT", {true, 2}, 0, BulletState::Gone}, {"DAMAGED_OBJECT", {}, 1, BulletState::Crash},
        {"DAMAGED_OBJECT", {}, 2, BulletState::Move},       {"ENEMY_MOVE", {}, 0, BulletState::Move},
    };
    for (const Case& c : cases) {
        // The obstacle's near face is at -2.85 and the bullet starts at -2.5 with speed 2, so
        // contact comes within 11 frames, and 20 frames would take an unhindered bullet to about
        // -3.17.
        auto* obstacle = Box(c.tag, {-3.0f, 1.0f, 0.0f}, {0.3f, 0.3f});
        // The tag is a const char*; the string_view makes this compare characters and not
        // addresses.
        if (c.tag == std::string_view("BROKEN_OBJECT"))
            obstacle->AddComponent<enemytest::StandInBreakable>()->state = c.broken;
        if (c.tag == std::string_view("DAMAGED_OBJECT"))
            obstacle->AddComponent<enemytest::StandInTrap>()->kind = c.damagedType;
        auto* gun =
            Throw<EnemyWeaponBulletGunType>("EnemyWeaponBulletGunTypeCoconut", {-2.5f, 1.0f, 0.0f}, true, thrower);
        Frames(20);
        if (c.expected == BulletState::Gone) {
            EXPECT_FALSE(gun->GetGameObject().ActiveSelf()) << c.tag;
        } else {
            EXPECT_EQ(gun->CurrentState(), c.expected) << c.tag;
        }
        gun->DestroyGameObject(0);
        engine::Object::Destroy(obstacle);
        Frames(1);
    }
}

TEST_F(EnemyProjectileTest, TheStraightOneVanishesOneScreenFromItsThrowerAndAnArcThatMissesReturnsToThePool) {
    Thrower1* thrower = Thrower(true);
    // The distance is measured from the thrower, so it has to stay at x = 0, where the bullet
    // starts: 12.8 units at speed 2 take 6.4 s, or 384 frames.
    thrower->SetObjectMoveSpeed(0.0f);
    auto* gun = Throw<EnemyWeaponBulletGunType>("EnemyWeaponBulletGunTypeCoconut", {0.0f, 1.0f, 0.0f}, false, thrower);
    EXPECT_NEAR(gun->ScreenSizeWidth(), 12.8f, 1e-3f);
    const int frames = FramesUntil([&] { return !gun->GetGameObject().ActiveSelf(); }, 1000);
    EXPECT_NEAR(frames, 12.8 / 2.0 * 60.0, 3.0) << "flies level until a screen width from the thrower";

    auto* arc =
        Throw<EnemyWeaponBulletCannonType>("EnemyWeaponBulletCannonTypeCoconut", {5.0f, 1.0f, 0.0f}, false, thrower);
    FramesUntil([&] { return !arc->GetGameObject().ActiveSelf(); }, 1000);
    EXPECT_FALSE(arc->GetGameObject().ActiveSelf()) << "past the ground's end it falls out of sight and goes back";
    EXPECT_FALSE(arc->GetGameObject().GetComponent<PoolObject>()->IsSpawned());
}

}  // namespace
