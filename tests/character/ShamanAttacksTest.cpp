#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CharacterTestSupport.h"
#include "StandIns.h"
#include "character/ShamanWeaponBulletType.h"
#include "engine/kernel/Template.h"
#include "stage/PoolManager.h"

namespace charactertest {
namespace {

// Key under which PoolManager holds the bullets; MakeBonePool checks that the pool made from the
// template is found under it.
constexpr const char* BonePool = "ShamanWeaponBulletTypeBone";

class ShamanAttacksTest : public CharacterStage {
protected:
    void SetUp() override {
        Ground(-20.0f, 20.0f, 0.0f);
        MakeCharacterOn(0.0f, 0.0f);
        Enter(State::Wait);
        Run(1);
    }
    // The height of ray k of the close attack (k = -0.5, -0.1, -0.8).
    float RayY(float k) const { return Position().y + Character->SpriteCenter().y + k * HalfHeight(); }
    template <typename T>
    T* Target(const std::string& tag, float x, float y, const std::function<void(T&)>& setUp = {}) {
        T* made = nullptr;
        Box(tag, {x, y}, {0.1f, 0.04f}, [&](engine::GameObject& object) {
            made = object.template AddComponent<T>();
            if (setUp) setUp(*made);
        });
        return made;
    }
    // One swing: the press, then frames until the clip has completed.
    void Swing() {
        Character->Attack1Action();
        // Without this check a press that was refused would look like a finished swing, because
        // the wait below ends as soon as the flag is false.
        ASSERT_TRUE(Character->IsBlowAttackAction());
        RunUntil([&] { return !Character->IsBlowAttackAction(); }, 120);
    }
    void MakeBonePool(int count) {
        engine::GameObject::Create("Pools")->AddComponent<PoolManager>()->CreatePrefabPool(
            engine::Template::Find("ShamanWeapon/ShamanWeaponBulletTypeBone"), count);
        ASSERT_TRUE(PoolManager::PoolExists(BonePool));
    }
    // Counts only bullets at rest: a throw lowers it by one and a returning bullet raises it
    // again.
    std::size_t IdleBones() const { return PoolManager::Pools().at(BonePool).Pool.size(); }
    std::vector<ShamanWeaponBulletType*> Flying() const {
        std::vector<ShamanWeaponBulletType*> flying;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("SHAMAN_BULLET")) {
            // The tag sits on a child of the bullet, so the component is looked up on the parent.
            if (auto* bullet = object->Parent()->GetComponent<ShamanWeaponBulletType>()) flying.push_back(bullet);
        }
        return flying;
    }
    // Presses attack 2 and returns the bullet it threw.
    ShamanWeaponBulletType* Throw() {
        // The new bullet is found by comparing the bullets in flight before and after the press,
        // which works even while an earlier one is still in the air. Failures are reported with
        // EXPECT and a null result, since ASSERT cannot be used in a function that returns a
        // value; callers check for null.
        const std::size_t idle = IdleBones();
        const std::vector<ShamanWeaponBulletType*> before = Flying();
        EXPECT_TRUE(Character->Attack2Action());
        EXPECT_EQ(IdleBones(), idle - 1);
        for (ShamanWeaponBulletType* bullet : Flying()) {
            if (std::find(before.begin(), before.end(), bullet) == before.end()) return bullet;
        }
        ADD_FAILURE() << "no bullet thrown";
        return nullptr;
    }
    void UntilReadyToThrow() {
        // Both flags matter: the running throw must be over and the character able to fire again.
        // The limit of 120 frames is two seconds.
        RunUntil([&] { return Character->IsFireBulletAble() && !Character->IsFireBulletAction(); }, 120);
    }
};

TEST_F(ShamanAttacksTest, TheSwingHitsEveryEnemyOnTheFirstRayThatMeetsOne) {
    // The range is a factor on the half width, not a distance. The test stops here if the reach is
    // too short for the targets placed around 0.5.
    const float reach = Character->BlowAttackRange * HalfWidth();
    ASSERT_GT(reach, 0.5f);
    EnemyStandIn* first = Target<EnemyStandIn>("ENEMY_MOVE", 0.4f, RayY(-0.5f));
    EnemyStandIn* second = Target<EnemyStandIn>("ENEMY_THROW", 0.6f, RayY(-0.5f));
    EnemyStandIn* higher = Target<EnemyStandIn>("ENEMY_MOVE", 0.5f, RayY(-0.1f));
    Swing();
    for (EnemyStandIn* enemy : {first, second}) {
        // A blow struck to the right carries crash code 21; the test facing left expects 11.
        EXPECT_EQ(enemy->crashes, std::vector<int>{21});
        EXPECT_EQ(enemy->damages, std::vector<float>{Character->BlowAttackDamage});
    }
    EXPECT_TRUE(higher->crashes.empty()) << "ray 1 hit, so ray 2 is not cast";
    EXPECT_EQ(Character->BlowAttackCount(), 0);
    EXPECT_EQ(Animator().CurrentClip()->name, "basic_wait") << "back to the state's clip";

    engine::Object::Destroy(&first->GetGameObject());
    engine::Object::Destroy(&second->GetGameObject());
    // Runs a frame after the destruction, so that the next swing casts its rays without the two
    // enemies.
    Run(1);
    Swing();
    EXPECT_EQ(higher->crashes, std::vector<int>{21}) << "with ray 1 empty, ray 2 hits";
    EXPECT_EQ(higher->damages.size(), 1u);
}

TEST_F(ShamanAttacksTest, ASecondPressDuringTheSwingGivesNoSecondBlow) {
    EnemyStandIn* enemy = Target<EnemyStandIn>("ENEMY_BOUND", 0.4f, RayY(-0.8f));
    Character->Attack1Action();
    Run(2);
    Character->Attack1Action();
    // The second press is counted but deals nothing: the count reads 2, yet the enemy ends with
    // one entry in damages.
    EXPECT_EQ(Character->BlowAttackCount(), 2);
    RunUntil([&] { return !Character->IsBlowAttackAction(); }, 120);
    EXPECT_EQ(enemy->crashes, std::vector<int>{0}) << "the jumping enemy takes no side";
    EXPECT_EQ(enemy->damages.size(), 1u);
}

TEST_F(ShamanAttacksTest, TheBossIsStruckOnlyFromBehind) {
    // The character strikes to the right. With facing 2 the boss looks towards it and takes
    // nothing; with facing 1 it has its back turned and is hit like other enemies.
    EnemyStandIn* boss = Target<EnemyStandIn>("ENEMY_BOSS", 0.4f, RayY(-0.5f), [](EnemyStandIn& b) { b.facing = 2; });
    EnemyStandIn* beyond = Target<EnemyStandIn>("ENEMY_MOVE", 0.5f, RayY(-0.1f));
    Swing();
    EXPECT_TRUE(boss->crashes.empty());
    EXPECT_TRUE(boss->damages.empty());
    EXPECT_TRUE(beyond->crashes.empty()) << "the boss still counts as a hit on its ray";
    boss->facing = 1;
    Swing();
    EXPECT_EQ(boss->crashes, std::vector<int>{21});
    EXPECT_EQ(boss->damages.size(), 1u);
}

TEST_F(ShamanAttacksTest, TheSwingOpensAnIntactCaveLidAndCracksTheEggButPassesOthers) {
    BreakableStandIn* broken = Target<BreakableStandIn>("BROKEN_OBJECT", 0.4f, RayY(-0.5f),
                                                        [](BreakableStandIn& b) { b.broken = true; });
    BreakableStandIn* block = Target<BreakableStandIn>("BROKEN_OBJECT", 0.5f, RayY(-0.5f),
                                                       [](BreakableStandIn& b) { b.kind = 2; });
    EggStandIn* plain = Target<EggStandIn>("USEFUL_OBJECT", 0.6f, RayY(-0.5f), [](EggStandIn& e) { e.kind = 0; });
    EnemyStandIn* higher = Target<EnemyStandIn>("ENEMY_MOVE", 0.5f, RayY(-0.1f));
    BreakableStandIn* lid = Target<BreakableStandIn>("BROKEN_OBJECT", 0.4f, RayY(-0.8f));
    EggStandIn* egg = Target<EggStandIn>("USEFUL_OBJECT", 0.6f, RayY(-0.8f));
    Swing();
    EXPECT_TRUE(broken->damages.empty());
    EXPECT_TRUE(block->damages.empty());
    EXPECT_TRUE(plain->damages.empty());
    EXPECT_EQ(higher->damages.size(), 1u) << "what ray 1 met does not stop ray 2";
    EXPECT_TRUE(lid->damages.empty()) << "ray 2 hit, so ray 3 is not cast";

    engine::Object::Destroy(&higher->GetGameObject());
    Run(1);
    Swing();
    // With the enemy gone neither ray 1 nor ray 2 ends the search, so ray 3 is cast and strikes
    // both the lid and the egg.
    EXPECT_EQ(lid->damages.size(), 1u);
    EXPECT_TRUE(lid->crashes.empty()) << "the lid takes no crash call";
    EXPECT_EQ(egg->crashes, std::vector<int>{0});
    EXPECT_EQ(egg->damages.size(), 1u);
}

TEST_F(ShamanAttacksTest, FacingLeftTheSwingGoesLeftWithTheOtherSide) {
    Character->LeftMoveAction(Frame);
    Character->SetCharacterStateWait();
    Run(2);
    // Placed from the current position, as the move to the left may have shifted the character.
    EnemyStandIn* enemy = Target<EnemyStandIn>("ENEMY_MOVE", Position().x - 0.4f, RayY(-0.5f));
    Swing();
    EXPECT_EQ(enemy->crashes, std::vector<int>{11});
}

TEST_F(ShamanAttacksTest, ASecondThrowPressWhileOneIsUnderWayDoesNothingAndCostsNothing) {
    // Two bullets, so that the refused press below is due to the throw under way and not to an
    // empty pool.
    MakeBonePool(2);
    ShamanWeaponBulletType* bullet = Throw();
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->MoveSpeed(), 2.2f) << "thrown standing";
    EXPECT_FLOAT_EQ(bullet->DamageValue(), Character->FireBulletDamage);
    EXPECT_TRUE(Character->IsFireBulletAction());
    EXPECT_FALSE(Character->Attack2Action()) << "refused: no bullet spent";
    EXPECT_EQ(IdleBones(), 1u);
    Character->Attack1Action();
    EXPECT_FALSE(Character->IsBlowAttackAction()) << "no swing during a throw";

    UntilReadyToThrow();
    Character->SetCharacterStateRun();
    Character->SetCharacterMoveSpeed(3.0f);
    ShamanWeaponBulletType* running = Throw();
    ASSERT_NE(running, nullptr);
    // 2.2 + 0.75 * 3.0 = 4.45.
    EXPECT_FLOAT_EQ(running->MoveSpeed(), 4.45f) << "2.2 plus three quarters of the run";
}

TEST_F(ShamanAttacksTest, AThrowWithNoBulletInThePoolStartsNothing) {
    // No pool exists yet. The refused press must leave the flags as they were, or the character
    // would be locked out of the throw that follows once there is a pool.
    EXPECT_FALSE(Character->Attack2Action());
    EXPECT_TRUE(Character->IsFireBulletAble());
    EXPECT_FALSE(Character->IsFireBulletAction());
    EXPECT_NE(Animator().CurrentClip()->name, "basic_attack2");
    Run(1);
    MakeBonePool(1);
    EXPECT_TRUE(Character->Attack2Action()) << "the next press may throw";
}

TEST_F(ShamanAttacksTest, ABulletFliesInAnArcAndGoesBackToThePoolOnTerrain) {
    MakeBonePool(1);
    ShamanWeaponBulletType* bullet = Throw();
    ASSERT_NE(bullet, nullptr);
    const engine::Vector3 start = bullet->GetTransform().Position();
    Run(2);
    EXPECT_EQ(bullet->CurrentState(), ShamanWeaponBulletType::StateMachine::Move);
    Run(10);
    // Ten frames at 2.2 units per second make about 0.367 units. The start was read two frames
    // earlier, so this is a lower bound, with a little slack for rounding.
    EXPECT_GT(bullet->GetTransform().Position().x, start.x + 10 * 2.2f * Frame - 1e-3f);
    // RunUntil gives -1 when its limit runs out, so a value above 0 means the bullet really came
    // back.
    ASSERT_GT(RunUntil([&] { return IdleBones() == 1u; }, 300), 0) << "it falls onto the ground";
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
}

TEST_F(ShamanAttacksTest, ABulletThatLeavesTheSectionGoesBackToThePool) {
    // High above a short section: it would fly on forever without terrain.
    Place({0.0f, 50.0f, 0.0015f});
    // The right limit goes in first, then the left. They replace the fixture's 100 and -100, which
    // brings the edge of the section close to the throw.
    Character->CharacterMoveLimitedPositionX(2.0f, -2.0f);
    CameraObject->GetTransform().SetPosition({0.0f, 50.0f, -10.0f});
    MakeBonePool(1);
    ASSERT_NE(Throw(), nullptr);
    EXPECT_GT(RunUntil([&] { return IdleBones() == 1u; }, 600), 0);
}

TEST_F(ShamanAttacksTest, ABulletCrashesOnEnemiesAndStaticObjectsAndVanishesOnBrokenOnes) {
    MakeBonePool(1);
    const float y = Position().y + Character->SpriteCenter().y;
    EnemyStandIn* enemy = nullptr;
    // The box is 0.6 high and centred on the height of the character's centre, so the bullet meets
    // it although its path is curved.
    Box("ENEMY_MOVE", {0.6f, y}, {0.1f, 0.6f}, [&](engine::GameObject& o) { enemy = o.AddComponent<EnemyStandIn>(); });
    ShamanWeaponBulletType* bullet = Throw();
    ASSERT_NE(bullet, nullptr);
    RunUntil([&] { return bullet->CurrentState() == ShamanWeaponBulletType::StateMachine::Crash; }, 120);
    EXPECT_EQ(enemy->crashes, std::vector<int>{21});
    EXPECT_EQ(enemy->damages, std::vector<float>{Character->FireBulletDamage});
    RunUntil([&] { return IdleBones() == 1u; }, 300);
    EXPECT_EQ(enemy->damages.size(), 1u) << "no second hit while bouncing";
    // Clears the spot for the next target. The pool holds a single bullet, so the second throw
    // also needs the first one back and the character ready again.
    engine::Object::Destroy(&enemy->GetGameObject());
    UntilReadyToThrow();

    Box("BROKEN_OBJECT", {0.6f, y}, {0.1f, 0.6f}, [&](engine::GameObject& o) {
        o.AddComponent<BreakableStandIn>()->broken = true;
    });
    bullet = Throw();
    ASSERT_NE(bullet, nullptr);
    RunUntil([&] { return IdleBones() == 1u; }, 120);
    // The object spans x from 0.55 to 0.65, so a last position below 0.7 shows that the bullet did
    // not fly on past it. The position can still be read because the bullet is kept in the pool,
    // not destroyed.
    EXPECT_LT(bullet->GetTransform().Position().x, 0.7f) << "gone at the broken object";
}

}  // namespace
}  // namespace charactertest
