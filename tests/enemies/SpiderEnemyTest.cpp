/*
 * Drives a spider enemy through waiting, letting itself down, hanging and climbing back, and
 * checks its timing in frames at sixty a second, its height, its thread and what a kill raises.
 * The fixture loads the balance levels first, since a spider takes its level's health from them.
 * Spider() then resets and shows one, and the tests step the frames until a given state comes up.
 */
#include <gtest/gtest.h>

#include "EnemyTestFixture.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1.h"
#include "enemies/StagePatternObjectEnemyElevatorSpider1Web.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"

namespace {

using State = StagePatternObjectEnemyElevator::StateMachine;

class SpiderEnemyTest : public enemytest::EnemyFixture {
protected:
    SpiderEnemyTest() {
        auto levels = std::make_shared<std::vector<GameBalanceDataManager::EnemyElevatorData>>();
        for (int level = 1; level <= 3; ++level) {
            GameBalanceDataManager::EnemyElevatorData data;
            // Level n has 10 x n health, so the spider of level 1 dies of 10 damage and comes back
            // at level 2 with 20. Of the drop weights just the first is non-zero, which makes the
            // drop code predictable.
            data.SetEnemyElevatorData(level, 10.0f * level, 2.0f, 1, Drops(1, 0, 0, 0, 0, 0), 30 * level);
            levels->push_back(data);
        }
        balance->SetEnemyElevatorBalance(StagePatternObjectEnemyElevator::Spider1BalanceType, levels);
    }

    StagePatternObjectEnemyElevatorSpider1* Spider() {
        // The waits and the speed are written before the reset and the show, so the cycle that the
        // show starts already runs on them.
        auto* spider = Place<StagePatternObjectEnemyElevatorSpider1>("Spider1", {0.0f, 2.0f, 0.0f});
        spider->_moveSpeed = 2.0f;
        spider->_initWaitTime = 0.5f;
        spider->_waitTime = 0.5f;
        spider->_downWaitTime = 0.5f;
        spider->ResetPatternObject(1.0f);
        spider->OnPatternObjectVisible();
        return spider;
    }
    StagePatternObjectEnemyElevatorSpider1Web* Web(StagePatternObjectEnemyElevatorSpider1* spider) {
        return spider->_stagePatternObjectEnemyElevatorSpider1Web.Get();
    }
};

TEST_F(SpiderEnemyTest, ItLetsItselfDownWaitsAndClimbsAtHalfTheRate) {
    auto* spider = Spider();
    const engine::Vector3 anchor = spider->BaseTransformPosition();
    EXPECT_EQ(spider->EnemyLevel(), 1);
    EXPECT_FLOAT_EQ(spider->ObjectHealth(), 10.0f);
    EXPECT_EQ(FramesUntil([&] { return spider->CurrentState() == State::Down; }), 30);
    EXPECT_NEAR(FramesUntil([&] { return spider->CurrentState() == State::DownWait; }), 31, 1) << "0.5 s at rate 2";
    EXPECT_NEAR(spider->GetTransform().Position().y, anchor.y - 0.999999f, 1e-6f) << "fifteen fifteenths";
    Frames(2);
    // 240 steps of gap for one unit, plus the 14 that remain at no gap, give 254.
    EXPECT_NEAR(Web(spider)->SlicedSprite()->dimensions.y, 254.0f, 0.5f) << "one unit below the anchor";
    FramesUntil([&] { return spider->CurrentState() == State::Up; });
    // Going down takes 1 / 2 s for the unit and the climb 2 / 2 s, so 60 frames and one more to
    // see the new state.
    EXPECT_NEAR(FramesUntil([&] { return spider->CurrentState() == State::Wait; }), 61, 1) << "a climb takes 1 s";
    EXPECT_FLOAT_EQ(spider->GetTransform().Position().y, anchor.y);
    Frames(2);
    EXPECT_FLOAT_EQ(Web(spider)->SlicedSprite()->dimensions.y, 14.0f);
    EXPECT_NEAR(FramesUntil([&] { return spider->CurrentState() == State::Down; }), 30, 1);
}

TEST_F(SpiderEnemyTest, TheThreadRoundsHalvesToEven) {
    // The gaps are in steps of 1/240 unit and 14 is added after rounding: 0.5 goes to 0 and 2.5 to
    // 2, while rounding halves up would give 15 and 17.
    for (auto [gap, height] : {std::pair{0.5f, 14.0f}, {1.5f, 16.0f}, {2.5f, 16.0f}, {240.0f, 254.0f}}) {
        EXPECT_FLOAT_EQ(StagePatternObjectEnemyElevatorSpider1Web::HeightFor(gap / 240.0f), height) << gap;
    }
}

TEST_F(SpiderEnemyTest, ATouchSendsItClimbingFromWhereItIs) {
    auto* spider = Spider();
    FramesUntil([&] { return spider->CurrentState() == State::Down; });
    // Fifteen frames at speed 2 leave it about half a unit down, so the climb that follows covers
    // a shorter way in the same full second.
    Frames(15);
    const float y = spider->GetTransform().Position().y;
    spider->ClashPatternObject(0);
    EXPECT_EQ(spider->CurrentState(), State::Clash);
    Frames(2);
    EXPECT_EQ(spider->CurrentState(), State::Up);
    EXPECT_NEAR(spider->GetTransform().Position().y, y, 0.05f);
    EXPECT_NEAR(FramesUntil([&] { return spider->CurrentState() == State::Wait; }), 60, 2) << "2 / speed from anywhere";
}

TEST_F(SpiderEnemyTest, KilledItSinksFadesRaisesItsCodesAndRevivesAtTheAnchor) {
    auto* spider = Spider();
    FramesUntil([&] { return spider->CurrentState() == State::Down; });
    Frames(10);
    const float y = spider->GetTransform().Position().y;
    spider->DamageToObject(10.0f);
    Frames(1);
    EXPECT_EQ(codes, (std::vector<int>{13001, 900001}));
    EXPECT_FALSE(Web(spider)->GetGameObject().ActiveSelf()) << "the thread goes";
    const int frames = FramesUntil([&] { return !spider->GetGameObject().ActiveSelf(); });
    EXPECT_NEAR(frames, 21, 2) << "a third of a second, then Gone";
    EXPECT_NEAR(spider->GetTransform().Position().y, y - 0.5f - 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(spider->ThisSprite()->Alpha(), 0.0f);

    // The revive has to undo what the death left behind: the lowered place, the alpha of 0, the
    // hidden thread and the switched-off object.
    spider->OnPatternObjectRevive();
    EXPECT_TRUE(spider->GetGameObject().ActiveSelf());
    EXPECT_EQ(spider->EnemyLevel(), 2);
    EXPECT_FLOAT_EQ(spider->ObjectHealth(), 20.0f);
    EXPECT_TRUE(spider->GetTransform().Position() == spider->BaseTransformPosition());
    EXPECT_TRUE(Web(spider)->GetGameObject().ActiveSelf());
    EXPECT_EQ(spider->CurrentState(), State::Idle);
    EXPECT_FLOAT_EQ(spider->ThisSprite()->Alpha(), 1.0f);
}

TEST_F(SpiderEnemyTest, ShownAgainMidCycleItStartsOverFromTheAnchor) {
    auto* spider = Spider();
    FramesUntil([&] { return spider->CurrentState() == State::DownWait; });
    spider->GetGameObject().Parent()->SetActive(false);
    spider->GetGameObject().Parent()->SetActive(true);
    spider->OnPatternObjectVisible();
    EXPECT_EQ(spider->CurrentState(), State::Idle);
    EXPECT_TRUE(spider->GetTransform().Position() == spider->BaseTransformPosition());
    // The wait is a full 0.5 s again, not the rest of an old one.
    EXPECT_EQ(FramesUntil([&] { return spider->CurrentState() == State::Down; }), 30);
}

TEST_F(SpiderEnemyTest, ItsSinkEndsEvenWhereItsParentMakesThePlacedHeightMissTheEnd) {
    auto* spider = Spider();
    engine::Transform& own = spider->GetTransform();
    // Its holder high above, and a height to die at where the sink's end, placed and read back
    // through the holder, is off by a rounding step.
    spider->GetGameObject().Parent()->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    bool inexact = false;
    for (int k = 0; k < 200 && !inexact; ++k) {
        own.SetPosition({0.0f, -0.5f - 0.013f * static_cast<float>(k), 0.0f});
        const engine::Vector3 local = own.LocalPosition();
        const engine::Vector3 end = own.Position() - engine::Vector3{0.0f, 0.5f, 0.0f};
        own.SetPosition(end);
        inexact = own.Position().y != end.y;
        // The probe moved the spider to the sink's end; putting the local position back leaves it
        // at the very height that was tried, so the sink starts where the mismatch was found.
        own.SetLocalPosition(local);
    }
    // Without a height that misses, the rest would pass without testing the case.
    ASSERT_TRUE(inexact);

    spider->DamageToObject(spider->ObjectHealth());
    EXPECT_NEAR(FramesUntil([&] { return !spider->GetGameObject().ActiveSelf(); }, 120), 21, 2)
        << "the sink ends when it has run its course";
}

}  // namespace
