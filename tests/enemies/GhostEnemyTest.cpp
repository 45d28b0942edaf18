/*
 * Drives the two ghost kinds frame by frame and checks their paths, their stun and the way they
 * face. The fixture fills the balance store first; each test then builds a ghost in code, resets
 * it, makes it visible and advances the engine by a counted number of frames. Expected positions
 * follow from the start point and the inputs set before the ghost wakes, so changing a frame count
 * or an input means working out the numbers again.
 */
#include <gtest/gtest.h>

#include "EnemyTestFixture.h"
#include "enemies/StagePatternObjectEnemyGhostMonkey1.h"
#include "enemies/StagePatternObjectEnemyGhostMonkey2.h"

namespace {

using Direction = StagePatternObjectEnemyGhost::EnemyDirectionType;
using State = StagePatternObjectEnemyGhost::StateMachine;

// Lets a test choose the facing of either ghost kind. The base depends on Kind, so the inherited
// SetFacing is found only through this->.
template <class Kind>
class Steered : public Kind {
public:
    void Face(Direction direction) { this->SetFacing(direction); }
};

class GhostEnemyTest : public enemytest::EnemyFixture {
protected:
    GhostEnemyTest() {
        // The base fixture's constructor has already set balance by now. Damage is 2.0 per level,
        // so the level 2 ghost in the patrol test must report 4.0.
        for (int type : {5001, 5002}) {
            auto levels = std::make_shared<std::vector<GameBalanceDataManager::EnemyGhostData>>();
            for (int level = 1; level <= 4; ++level) {
                GameBalanceDataManager::EnemyGhostData data;
                data.SetEnemyGhostData(level, 1.0f, 2.0f * level, 1.0f, 0, Drops(1, 1, 1, 1, 1, 1), 0);
                levels->push_back(data);
            }
            balance->SetEnemyGhostBalance(type, levels);
        }
    }

    // Build runs setup while the object is still inactive, so the kind and inputs are in place
    // when the ghost wakes. Only then is it reset and shown.
    template <class T, class Setup>
    T* Ghost(engine::Vector3 at, Setup setup) {
        T* ghost = Build<T>("ENEMY_GHOST", "MonkeyGhost1_idle_0", at, setup);
        ghost->ResetPatternObject(6.0f);
        ghost->OnPatternObjectVisible();
        return ghost;
    }
};

TEST_F(GhostEnemyTest, ThePatrolTurnsAtItsBoundsAndBobsWithinATenth) {
    using Patrol = Steered<StagePatternObjectEnemyGhostMonkey1>;
    auto* ghost = Ghost<Patrol>({10.0f, 0.0f, 0.0f}, [](Patrol& g) {
        g._enemyObjectType = StagePatternObjectEnemyGhost::EnemyObjectType::MonkeyGhost1;
    });
    EXPECT_EQ(ghost->EnemyLevel(), 2);
    EXPECT_FLOAT_EQ(ghost->ObjectAttackDamage(), 4.0f);
    EXPECT_FLOAT_EQ(ghost->UpDownMoveSpeed(), 0.3f) << "the kind's default input";
    EXPECT_FLOAT_EQ(ghost->DestinationPositionGap(), 1.0f);
    // Facing left at its start, x = 10, the ghost already stands on its left bound. One frame must
    // turn it round without moving it.
    ghost->Face(Direction::Left);
    Frames(1);
    EXPECT_EQ(ghost->EnemyDirection(), Direction::Right) << "left of its start it turns back at once";
    EXPECT_FLOAT_EQ(ghost->GetTransform().Position().x, 10.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    // The condition also samples y before each frame, so the whole trip to the right bound feeds
    // the two extremes. The ghost must turn exactly at 10 + 1 = 11, not a step beyond it.
    FramesUntil([&] {
        lowest = std::min(lowest, ghost->GetTransform().Position().y);
        highest = std::max(highest, ghost->GetTransform().Position().y);
        return ghost->EnemyDirection() == Direction::Left;
    });
    EXPECT_FLOAT_EQ(ghost->GetTransform().Position().x, 11.0f);
    EXPECT_NEAR(highest, 0.1f, 0.01f);
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
    EXPECT_EQ(ghost->CurrentState(), State::Run);
}

TEST_F(GhostEnemyTest, ATouchStunsItForHalfASecondAndNothingHarmsIt) {
    using Patrol = Steered<StagePatternObjectEnemyGhostMonkey1>;
    auto* ghost = Ghost<Patrol>({0.0f, 0.0f, 0.0f}, [](Patrol& g) {
        g._enemyObjectType = StagePatternObjectEnemyGhost::EnemyObjectType::MonkeyGhost1;
    });
    Frames(3);
    ghost->ClashPatternObject(21);
    EXPECT_TRUE(ghost->IsCrash());
    EXPECT_FALSE(ghost->ThisCollider()->Enabled());
    const engine::Vector3 frozen = ghost->GetTransform().Position();
    // Twenty frames are a third of a second, so the stun is still running and the position must
    // match exactly.
    Frames(20);
    EXPECT_TRUE(ghost->GetTransform().Position() == frozen);
    FramesUntil([&] { return !ghost->IsCrash(); });
    EXPECT_TRUE(ghost->ThisCollider()->Enabled());
    Frames(2);
    EXPECT_FALSE(ghost->GetTransform().Position() == frozen) << "it moves on";
    ghost->CrashPatternObject(21);
    // Build subscribes the fixture to the ghost's state event, so a code raised by the touch or
    // the crash would show up here.
    EXPECT_TRUE(codes.empty()) << "a ghost raises nothing";
    EXPECT_FALSE(ghost->RevivesWithItsSet());
}

TEST_F(GhostEnemyTest, TheCircleGoesRoundItsCentreAndTheGhostLooksAtTheCharacter) {
    using Circle = Steered<StagePatternObjectEnemyGhostMonkey2>;
    auto* ghost = Ghost<Circle>({0.0f, 0.0f, 0.0f}, [](Circle& g) {
        g._enemyObjectType = StagePatternObjectEnemyGhost::EnemyObjectType::MonkeyGhost2;
        g._inputDestinationPositionMultiple = 30.0f;
        g._inputAnglePerSecond = 90.0f;
    });
    EXPECT_TRUE(ghost->IsRotateAroundMove());
    // The ghost starts at the leftmost point of a circle centred 2 units to its right. At 90
    // degrees a second, 2 + 58 = 60 frames bring it to the bottom at (2, -2), and 180 more close
    // the circle at its start.
    Frames(2);
    EXPECT_LT(ghost->GetTransform().Position().y, 0.0f) << "left of its centre it first moves down";
    Frames(58);
    EXPECT_NEAR(ghost->GetTransform().Position().x, 1.999998f, 1e-3f);
    EXPECT_NEAR(ghost->GetTransform().Position().y, -1.999998f, 1e-3f) << "a quarter turn a second";
    Frames(180);
    EXPECT_NEAR(ghost->GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(ghost->GetTransform().Position().y, 0.0f, 1e-3f) << "round once in 4 s";

    const float x = ghost->GetTransform().Position().x;
    ghost->Face(Direction::Left);
    // Calling FrameUpdate directly lets the test pick the character's position. At 2.6 to the
    // right the forced left facing stays, at 2.5 the ghost turns right, and at equal x it faces
    // left.
    ghost->FrameUpdate(0.0f, {x + 2.6f, 0.0f, 0.0f});
    EXPECT_EQ(ghost->EnemyDirection(), Direction::Left);
    ghost->FrameUpdate(0.0f, {x + 2.5f, 5.0f, 0.0f});
    EXPECT_EQ(ghost->EnemyDirection(), Direction::Right) << "its y plays no part";
    ghost->FrameUpdate(0.0f, {x, 0.0f, 0.0f});
    EXPECT_EQ(ghost->EnemyDirection(), Direction::Left);
}

}  // namespace
