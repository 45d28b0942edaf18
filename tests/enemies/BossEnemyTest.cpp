/*
 * Steps a boss enemy through simulated frames and checks its level data, its reactions to touches
 * and hits, its death and its return from a gap. The constructor registers four balance records
 * and lays the ground; Place then builds a boss, resets it for a stage and waits until it runs.
 * The expected healths and the score follow from those records.
 */
#include <gtest/gtest.h>

#include "EnemyTestFixture.h"
#include "enemies/StagePatternObjectEnemyBossMonkey1.h"

namespace {

using State = EnemyWalkingFamily::StateMachine;
using Direction = EnemyWalkingFamily::EnemyDirectionType;

// Lets a test choose the facing directly through SetFacing instead of waiting for the boss to
// turn.
class Boss : public StagePatternObjectEnemyBossMonkey1 {
public:
    void Face(Direction direction) { SetFacing(direction); }
};

class BossEnemyTest : public enemytest::EnemyFixture {
protected:
    BossEnemyTest() {
        auto levels = std::make_shared<std::vector<GameBalanceDataManager::EnemyBossData>>();
        for (int level = 1; level <= 4; ++level) {
            GameBalanceDataManager::EnemyBossData data;
            // Health is 100 and the score 1000 for each level, so a number read in a test tells
            // which record was used.
            data.SetEnemyBossData(level, 100.0f * level, 10.0f, 0.0f, 0.5f, 0, 3, Drops(1, 1, 1, 1, 1, 1),
                                  1000 * level);
            levels->push_back(data);
        }
        // The bosses below are Monkey3, yet their levels are read from the list registered under
        // this type.
        balance->SetEnemyBossBalance(StagePatternObjectEnemyBoss::Monkey1BalanceType, levels);
        Box("GROUND", {0.0f, -0.5f, 0.0f}, {6.0f, 0.5f});
    }

    Boss* Place(engine::Vector3 at, float stage = 3.0f) {
        Boss* boss = Build<Boss>("ENEMY_BOSS", "Monkey3_idle_0", at, [](Boss& enemy) {
            enemy._enemyObjectType = StagePatternObjectEnemyBoss::EnemyObjectType::Monkey3;
        });
        boss->ResetPatternObject(stage);
        boss->OnPatternObjectVisible();
        // Tests start from the running state, so a later change of state comes from what the test
        // does.
        FramesUntil([&] { return boss->CurrentState() == State::Run; });
        return boss;
    }
};

TEST_F(BossEnemyTest, LevelsComeFromItsOwnRecordAndItNeverRevives) {
    // Stage 5 still reads level 1 and stage 6 already reads level 2; stage 20 reads the last
    // record, level 4.
    for (auto [stage, health] : {std::pair{5.0f, 100.0f}, {6.0f, 200.0f}, {20.0f, 400.0f}}) {
        Boss* boss = Place({0.0f, 0.0f, 0.0f}, stage);
        EXPECT_EQ(boss->EnemyType(), 9001);
        EXPECT_FLOAT_EQ(boss->ObjectHealth(), health) << "stage " << stage;
        EXPECT_FALSE(boss->RevivesWithItsSet());
        // Removed, with a frame run, before the next boss is placed at the same spot.
        engine::Object::Destroy(&boss->GetGameObject());
        Frames(1);
    }
}

TEST_F(BossEnemyTest, ATouchTurnsItAwayFromTheCharacterIntoADashWithoutHops) {
    struct Case {
        Direction facing;
        int clashType;
        Direction after;
    };
    // Type 21 leaves the boss facing right and type 11 left, whichever way it faced before.
    for (const Case& c : {Case{Direction::Left, 21, Direction::Right}, Case{Direction::Right, 21, Direction::Right},
                          Case{Direction::Right, 11, Direction::Left}, Case{Direction::Left, 11, Direction::Left}}) {
        Boss* boss = Place({0.0f, 0.0f, 0.0f});
        boss->Face(c.facing);
        boss->ClashPatternObject(c.clashType);
        EXPECT_EQ(boss->EnemyDirection(), c.after);
        EXPECT_EQ(boss->CurrentState(), State::Angry);
        // The state changes within the call, but the routines are checked after a frame has run.
        Frames(1);
        EXPECT_TRUE(boss->IsRoutineRunning("Angry"));
        EXPECT_FALSE(boss->IsRoutineRunning("AngryReady"));
        engine::Object::Destroy(&boss->GetGameObject());
        Frames(1);
    }
}

TEST_F(BossEnemyTest, AHitFromBehindPushesItForwardThenItDashesFacingTheSameWay) {
    Boss* boss = Place({0.0f, 0.0f, 0.0f});
    // Without its own walking, the distance measured below is the push alone.
    boss->SetObjectMoveSpeed(0.0f);
    boss->Face(Direction::Right);
    const float x = boss->GetTransform().Position().x;
    boss->CrashPatternObject(21);
    boss->DamageToObject(30.0f);
    EXPECT_EQ(boss->CurrentState(), State::Crash1);
    const int frames = FramesUntil([&] { return boss->CurrentState() != State::Crash1; });
    EXPECT_NEAR(frames, 10, 1);
    EXPECT_EQ(boss->CurrentState(), State::Angry) << "no angry chance is drawn";
    EXPECT_EQ(boss->EnemyDirection(), Direction::Right) << "the boss never turns at the end of a knock-back";
    // The push is one sprite width towards +x, the way it faces.
    EXPECT_NEAR(boss->GetTransform().Position().x - x, boss->SpriteSize().x, 1e-3f);
    EXPECT_FLOAT_EQ(boss->ObjectHealth(), 70.0f);
}

TEST_F(BossEnemyTest, ItsDeathRaisesItsCodeThenTheKeyDropAndNoDropRoll) {
    Boss* boss = Place({0.0f, 0.0f, 0.0f});
    // Far more than the 100 health of level 1, which stage 3 reads.
    boss->DamageToObject(1000.0f);
    Frames(1);
    EXPECT_EQ(codes, (std::vector<int>{19001, 901004}));
    EXPECT_EQ(NumberTexts("FontEffectObjectScoreType1"), std::vector<std::string>{"1000"});
    EXPECT_FALSE(boss->IsRevive());
    FramesUntil([&] { return !boss->GetGameObject().ActiveSelf(); });
    boss->OnPatternObjectRevive();
    EXPECT_FALSE(boss->GetGameObject().ActiveSelf());
    // Still two codes: neither the wait nor the revive call raised another.
    EXPECT_EQ(codes.size(), 2u);
}

TEST_F(BossEnemyTest, FallenIntoAGapItComesBackAtItsBaseAsTheWalkingEnemyDoes) {
    // Place is not used because it waits for the running state, and there is no ground at x = 10
    // to run on.
    Boss* boss = Build<Boss>("ENEMY_BOSS", "Monkey3_idle_0", {10.0f, 0.0f, 0.0f}, [](Boss& enemy) {
        enemy._enemyObjectType = StagePatternObjectEnemyBoss::EnemyObjectType::Monkey3;
    });
    boss->ResetPatternObject(1.0f);
    boss->OnPatternObjectVisible();
    const engine::Vector3 base = boss->BaseTransformPosition();
    FramesUntil([&] { return boss->GetTransform().Position().y < base.y - 9.5f; }, 600);
    ASSERT_EQ(boss->CurrentState(), State::Down);
    // Laid only after the boss has fallen below this height, so it can land here only if it was
    // put back at its base.
    Box("GROUND", {10.0f, -0.5f, 0.0f}, {2.0f, 0.5f});
    FramesUntil([&] { return boss->CurrentState() != State::Down; }, 600);
    EXPECT_NE(boss->CurrentState(), State::Down) << "put back at its base, it lands on the ground under it";
    EXPECT_GT(boss->GetTransform().Position().y, base.y - 1.0f);
}

}  // namespace
