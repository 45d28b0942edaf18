#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "character/ShamanContactTargets.h"
#include "enemies/EnemyServices.h"
#include "engine/physics/BoxCollider.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"
#include "engine/kernel/GameObject.h"
#include "stage/PatternObject.h"

namespace {

class CharacterTargetsTest : public objectstest::ObjectsFixture {
protected:
    template <typename Target>
    Target* TargetOf(const std::string& templateName) {
        auto* object = Placed<PatternObject>(templateName);
        if (object == nullptr) return nullptr;
        return object->GetGameObject().template GetComponent<Target>();
    }
};

// The character finds what it touches by these interfaces; each object answers with its own kind.
TEST_F(CharacterTargetsTest, StageObjectsAnswerTheCharactersQuestions) {
    using Targets = ShamanContactTargets;
    auto* spring = TargetOf<Targets::Spring>("Spring_Small");
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->SpringKind(), Targets::Spring::SmallSpring);
    auto* lid = TargetOf<Targets::Breakable>("Trap_EnterCave");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->BreakableKind(), Targets::Breakable::DropEntranceCave);
    EXPECT_FALSE(lid->IsBrokenNow());
    auto* bonfire = TargetOf<Targets::DamagingTrap>("Trap_Bonfire1");
    ASSERT_NE(bonfire, nullptr);
    EXPECT_EQ(bonfire->DamagingTrapKind(), Targets::DamagingTrap::Bonfire1);
    auto* sign = TargetOf<Targets::Sign>("SignEntrance_Entrance_Drop");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->SignKind(), Targets::Sign::EntranceDrop);
    auto* end = TargetOf<Targets::PointMarker>("Point_EndPoint");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->PointKind(), Targets::PointMarker::EndPoint);
    auto* egg = TargetOf<Targets::UsefulObject>("Tamago1");
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->UsefulKind(), Targets::UsefulObject::Tamago);
    EXPECT_NE(TargetOf<Targets::BubbleFlower>("BubbleFlower"), nullptr);
    auto* platform = TargetOf<Targets::MovingPlatform>("Forest/PlatformMoveHorizontal");
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(platform->IsMovingKind());
}

// The enemies ask the same objects through their own services: numbers and bursts show, traps tell
// their state, with no links installed by anyone.
TEST_F(CharacterTargetsTest, EnemiesReachRealNumbersEffectsAndTraps) {
    ASSERT_TRUE(EnemyServices::ShowNumber("FontEffectObjectDamagedType1_1", {1.0f, 1.0f, 0.0f}, "12"));
    ASSERT_TRUE(EnemyServices::ShowEffect("EffectObjectDamagedType1", {1.0f, 1.0f, 0.0f}));
    std::size_t spawned = 0;
    for (const char* name : {"FontEffectObjectDamagedType1_1", "EffectObjectDamagedType1"}) {
        for (const auto& [key, pool] : PoolManager::Pools()) {
            if (key != name) continue;
            spawned += 2 - pool.Pool.size();
        }
    }
    EXPECT_EQ(spawned, 2u) << "both are out of their pools, playing";

    auto* lid = Placed<PatternObject>("Trap_EnterCave");
    ASSERT_NE(lid->ThisCollider(), nullptr);
    EnemyServices::BrokenObjectState state = EnemyServices::BrokenObject(*lid->ThisCollider());
    EXPECT_EQ(state.brokenTrapType, EnemyServices::BrokenTrapDropEntranceCave);
    EXPECT_FALSE(state.isBroken);
    auto* bonfire = Placed<PatternObject>("Trap_Bonfire1");
    EXPECT_EQ(EnemyServices::DamagedTrapType(*bonfire->ThisCollider()), ShamanContactTargets::DamagingTrap::Bonfire1);
}

}  // namespace
