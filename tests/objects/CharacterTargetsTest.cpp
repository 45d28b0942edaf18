/*
 * Checks that objects placed from the shipped templates can be asked what they are, through
 * component interfaces and through the enemies' collider queries. A test places an object by
 * template name, takes the interface from its game object and compares the kind it reports. The
 * second test comes from the enemies' side: it raises two floating numbers and looks for them in
 * their pools, then hands trap colliders to EnemyObstacles and expects the matching kinds back.
 */
#include <gtest/gtest.h>

#include "ObjectsFixture.h"
#include "enemies/EnemyObstacles.h"
#include "enemies/EnemyRules.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/physics/BoxCollider.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"
#include "stage/ShamanContactTargets.h"

namespace {

class CharacterTargetsTest : public objectstest::ObjectsFixture {
protected:
    // Places the named object and looks up Target among its components. Null means that either the
    // placing or the lookup failed, so tests that go on to use the result assert on it first.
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

// The enemies start the shipped floating numbers through the effects' own spawner, each at its own
// depth, and ask traps for their state with no links installed by anyone.
TEST_F(CharacterTargetsTest, EnemiesReachRealNumbersAndTraps) {
    // Both calls pass a z of 5, which the loop below expects to be replaced by each number's own
    // depth while x stays at 1.
    EnemyRules::ShowDamageNumber({1.0f, 1.0f, 5.0f}, 12.0f);
    EnemyRules::ShowScoreNumber({1.0f, 1.0f, 5.0f}, 300);
    for (const char* name : {"FontEffectObjectDamagedType1_1", "FontEffectObjectScoreType1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(HandedOut(name), 1) << "out of its pool, playing";
        // A new copy made straight from the template supplies the expected z, so no depth is
        // written into the test.
        const float ownDepth =
            engine::Template::Find(std::string("Effects/") + name).Instantiate()->GetTransform().Position().z;
        for (engine::GameObject* number : Instances(name)) {
            // A pool can also hold instances that are not in use, and those need not stand at x 1.
            if (!number->GetComponent<PoolObject>()->IsSpawned()) continue;
            EXPECT_FLOAT_EQ(number->GetTransform().Position().x, 1.0f);
            EXPECT_FLOAT_EQ(number->GetTransform().Position().z, ownDepth);
        }
    }

    auto* lid = Placed<PatternObject>("Trap_EnterCave");
    ASSERT_NE(lid->ThisCollider(), nullptr);
    // Just the collider is passed in, so the kind and the broken flag have to be found from it.
    EnemyObstacles::BrokenObjectState state = EnemyObstacles::BrokenObject(*lid->ThisCollider());
    EXPECT_EQ(state.brokenTrapType, ShamanContactTargets::Breakable::DropEntranceCave);
    EXPECT_FALSE(state.isBroken);
    auto* bonfire = Placed<PatternObject>("Trap_Bonfire1");
    EXPECT_EQ(EnemyObstacles::DamagedTrapType(*bonfire->ThisCollider()), ShamanContactTargets::DamagingTrap::Bonfire1);
}

}  // namespace
