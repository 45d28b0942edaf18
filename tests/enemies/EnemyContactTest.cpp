/*
 * Checks that enemies of different families can be damaged and queried without knowing their
 * class. The first test goes through the EnemyContact functions, the second through the
 * ShamanContactTargets::Enemy interface found on the game object, and the answers must agree with
 * the enemy's own. No frames are stepped in the test bodies, so the effects are read straight
 * after each call.
 */
#include <gtest/gtest.h>

#include "EnemyTestFixture.h"
#include "enemies/EnemyContact.h"
#include "enemies/StagePatternObjectEnemyBossMonkey1.h"
#include "enemies/StagePatternObjectEnemyGhostMonkey1.h"
#include "enemies/StagePatternObjectEnemyMoveMonkey1.h"
#include "enemies/StagePatternObjectEnemyThrowMonkey1.h"
#include "stage/ShamanContactTargets.h"

namespace {

class EnemyContactTest : public enemytest::EnemyFixture {};

// The character reaches every family through one door: touch damage, hits, the boss's facing.
TEST_F(EnemyContactTest, AnswersForEachFamilyAndLeavesTheGhostUnharmed) {
    auto* walker = Place<StagePatternObjectEnemyMoveMonkey1>("Monkey1", {0.0f, 0.0f, 0.0f});
    auto* boss = Place<StagePatternObjectEnemyBossMonkey1>("BossMonkey3", {2.0f, 0.0f, 0.0f});
    auto* thrower = Place<StagePatternObjectEnemyThrowMonkey1>("MonkeyThrow1", {4.0f, 0.0f, 0.0f});
    auto* ghost = Place<StagePatternObjectEnemyGhostMonkey1>("MonkeyGhost1", {6.0f, 0.0f, 0.0f});
    // Enough to survive the 4 damage below, leaving 6, so no death code is raised.
    walker->SetObjectHealth(10.0f);

    EXPECT_EQ(EnemyContact::EnemyOn(*walker->ThisCollider()), walker);
    auto* ground = Box("GROUND", {0.0f, -3.0f, 0.0f}, {1.0f, 1.0f});
    // A collider that belongs to no enemy gives null, not an error.
    EXPECT_EQ(EnemyContact::EnemyOn(*ground->GetComponent<engine::BoxCollider>()), nullptr);

    EXPECT_TRUE(EnemyContact::DamageToObject(*walker, 4.0f));
    EXPECT_FLOAT_EQ(walker->ObjectHealth(), 6.0f);
    EXPECT_TRUE(EnemyContact::DamageToObject(*thrower, 1.0f));
    // The result tells whether the damage was taken, so a ghost answers false even to 100.
    EXPECT_FALSE(EnemyContact::DamageToObject(*ghost, 100.0f)) << "nothing harms a ghost";
    EXPECT_TRUE(codes.empty());

    EXPECT_FLOAT_EQ(EnemyContact::ObjectAttackDamage(*ghost), ghost->ObjectAttackDamage());
    EXPECT_FLOAT_EQ(EnemyContact::ObjectBulletAttackDamage(*walker), 0.0f);
    // Facing is answered for a boss alone; a walker gives an empty optional, which is why the
    // boss's is checked before it is read.
    EXPECT_EQ(EnemyContact::BossFacing(*walker), std::nullopt);
    boss->ResetPatternObject(1.0f);
    ASSERT_TRUE(EnemyContact::BossFacing(*boss).has_value());
    EXPECT_EQ(*EnemyContact::BossFacing(*boss), static_cast<int>(boss->EnemyDirection()));
    EXPECT_FALSE(EnemyContact::IsRevive(*walker));
}

}  // namespace

namespace {

// The character finds an enemy by the interface it touches, as it does in its contact handling.
TEST_F(EnemyContactTest, EveryFamilyIsAnEnemyToTheCharacter) {
    auto* walker = Place<StagePatternObjectEnemyMoveMonkey1>("Monkey1", {0.0f, 0.0f, 0.0f});
    auto* boss = Place<StagePatternObjectEnemyBossMonkey1>("BossMonkey3", {2.0f, 0.0f, 0.0f});
    auto* ghost = Place<StagePatternObjectEnemyGhostMonkey1>("MonkeyGhost1", {6.0f, 0.0f, 0.0f});
    boss->ResetPatternObject(1.0f);
    walker->SetObjectHealth(10.0f);
    // The type is spelled out because the three pointers differ in class and a bare braced list
    // could not be deduced.
    for (PatternObject* enemy : std::initializer_list<PatternObject*>{walker, boss, ghost}) {
        // The lookup names the interface rather than a concrete class, so one call serves the
        // three families.
        auto* seen = enemy->GetGameObject().GetComponent<ShamanContactTargets::Enemy>();
        ASSERT_NE(seen, nullptr) << enemy->GetGameObject().Name();
        EXPECT_FLOAT_EQ(seen->ContactAttackDamage(), EnemyContact::ObjectAttackDamage(*enemy));
    }
    EXPECT_EQ(boss->GetGameObject().GetComponent<ShamanContactTargets::Enemy>()->FacingDirection(),
              static_cast<int>(boss->EnemyDirection()));
    // Damage through the interface must reach the same health that the walker reports: 10 - 4 = 6.
    walker->GetGameObject().GetComponent<ShamanContactTargets::Enemy>()->DamageToObject(4.0f);
    EXPECT_FLOAT_EQ(walker->ObjectHealth(), 6.0f);
}

}  // namespace
