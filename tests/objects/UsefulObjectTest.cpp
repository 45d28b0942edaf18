/*
 * Checks how eggs, a bubble flower, a hint marker and a save point react to damage, touch and
 * passing time. A test places its object through the fixture, hits or touches it, steps frames
 * with Frames and then reads the state, the collider or the codes gathered in raised. The egg
 * tests share PlacedEgg, which fills the egg's fields, resets it and only then shows and listens
 * to it. Times are given in frames, 60 to the second, often with one or two extra so that a limit
 * is surely passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/StagePatternObjectBubbleFlower.h"
#include "objects/StagePatternObjectInformationObject.h"
#include "objects/StagePatternObjectPointObject.h"
#include "objects/StagePatternObjectUsefulTamago.h"

namespace {

using objectstest::ObjectsFixture;
using Egg = StagePatternObjectUsefulTamago;
using EggState = Egg::StateMachine;
using Flower = StagePatternObjectBubbleFlower;
using FlowerState = Flower::StateMachine;

class UsefulObjectTest : public ObjectsFixture {
protected:
    // An egg with its weights, health and revives, placed and listened to.
    Egg* PlacedEgg(std::vector<int> weights, float health, int revives) {
        // weights needs six entries, in the order coin, bullet, none, low, middle and high food;
        // the indexing below has no bounds check.
        Egg* egg = Make<Egg>("Objects/Tamago1");
        egg->_coinProbability = weights[0];
        egg->_bulletProbability = weights[1];
        egg->_noneProbability = weights[2];
        egg->_lowFoodProbability = weights[3];
        egg->_middleFoodProbability = weights[4];
        egg->_highFoodProbability = weights[5];
        egg->_tamagoObjectHealth = health;
        egg->_tamagoObjectReviveCount = revives;
        // The reset comes after the fields are filled, so it works with the test's health and
        // revive count.
        egg->ResetPatternObject(1.0f);
        Show(egg);
        Listen(egg);
        return egg;
    }
};

TEST_F(UsefulObjectTest, AnEggDropsEachTimeItIsBeatenAndGoesAfterItsLastRevive) {
    // Only the last weight is above 0, so a roll can only give 900006. Two revives make three
    // lives, hence three drops before the final code.
    Egg* egg = PlacedEgg({0, 0, 0, 0, 0, 1}, 20.0f, 2);
    EXPECT_TRUE(egg->IsAchievementElement());
    EXPECT_EQ(egg->DropItemDirection(), std::optional<int>(3));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(egg->GetGameObject().ActiveSelf()) << round;
        egg->DamageToObject(15.0f);
        Frames(1);
        EXPECT_EQ(egg->CurrentState(), EggState::Idle) << "still standing after 15 of 20";
        egg->DamageToObject(5.0f);
        EXPECT_FLOAT_EQ(egg->ObjectHealth(), 0.0f) << "exactly the remaining health kills";
        // These frames let the beaten egg drop and stand up again before the next round asks
        // whether it is active.
        Frames(2);
    }
    EXPECT_EQ(raised, (std::vector<int>{900006, 900006, 900006, Egg::OutOfRevives}));
    Frames(1);
    EXPECT_FALSE(egg->GetGameObject().ActiveSelf());
}

TEST_F(UsefulObjectTest, AnEggRevivesWithFullHealthAndCountsDown) {
    Egg* egg = PlacedEgg({1, 0, 0, 0, 0, 0}, 10.0f, 1);
    egg->DamageToObject(25.0f);
    EXPECT_FLOAT_EQ(egg->ObjectHealth(), 0.0f) << "damage beyond leaves 0";
    Frames(1);
    // The single revive is used up, 1 to 0, and health returns to the 10 it was placed with.
    EXPECT_EQ(egg->ReviveCount(), 0);
    EXPECT_FLOAT_EQ(egg->ObjectHealth(), 10.0f);
    EXPECT_EQ(raised, std::vector<int>{900001});
}

TEST_F(UsefulObjectTest, AnEggWithoutWeightsRaisesOnlyItsLastCode) {
    // With all weights at 0 there is nothing to roll, so no drop code comes before the last one.
    Egg* egg = PlacedEgg({0, 0, 0, 0, 0, 0}, 1.0f, 0);
    egg->DamageToObject(1.0f);
    Frames(2);
    EXPECT_EQ(raised, std::vector<int>{Egg::OutOfRevives});
    EXPECT_FALSE(egg->GetGameObject().ActiveSelf());
}

TEST_F(UsefulObjectTest, TheDropRollFollowsTheWeightBands) {
    Egg* egg = PlacedEgg({2, 1, 1, 3, 1, 2}, 1.0f, 0);
    // The weights lie end to end over rolls 0 to 9: 0-1 coin, 2 bullet, 3 none, 4-6 low, 7 middle,
    // 8-9 high food. Roll 10 equals their sum and lies past the last band, which gives 0.
    const int expected[] = {900001, 900001, 900002, 900003, 900004, 900004, 900004, 900005, 900006, 900006};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(egg->DropCodeOf(r), expected[r]) << r;
    EXPECT_EQ(egg->DropCodeOf(10), 0);
    EXPECT_EQ(egg->CoinDropProbability(), 2);
    EXPECT_EQ(egg->HighFoodDropProbability(), 2);
}

TEST_F(UsefulObjectTest, AnImmuneEggIgnoresHits) {
    Egg* egg = PlacedEgg({1, 0, 0, 0, 0, 0}, Egg::ImmuneHealth, 0);
    egg->DamageToObject(1.0e9f);
    Frames(3);
    EXPECT_EQ(egg->CurrentState(), EggState::Idle);
    EXPECT_TRUE(raised.empty());
}

TEST_F(UsefulObjectTest, AnEggTwinklesEveryTwoSecondsUnlessHidden) {
    Egg* egg = PlacedEgg({1, 0, 0, 0, 0, 0}, 10.0f, 0);
    // 122 frames pass the first twinkle at 2 s but not the second at 4 s.
    Frames(2 * 60 + 2);
    EXPECT_EQ(HandedOut("EffectObjectTwinkleType2"), 1);
    egg->_isHiddenObject = true;
    // Three seconds are longer than one twinkle period, so a visible egg would have twinkled
    // again.
    Frames(3 * 60);
    EXPECT_EQ(HandedOut("EffectObjectTwinkleType2"), 0);
}

TEST_F(UsefulObjectTest, AFlowerVanishesOnTouchAndIsBackFiveSecondsLater) {
    Flower* flower = Placed<Flower>("BubbleFlower");
    Frames(30);
    EXPECT_LT(flower->GetTransform().LocalScale().x, 1.0f) << "its width pulses";
    EXPECT_FLOAT_EQ(flower->GetTransform().LocalScale().y, 1.0f);
    ASSERT_TRUE(flower->CheckIdleState());
    flower->ClashPatternObject(0);
    EXPECT_EQ(flower->GetTransform().LocalScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(flower->CheckIdleState());
    // The scale drops inside the touch itself, while the collider is checked after a frame has
    // run.
    Frames(1);
    EXPECT_FALSE(flower->ThisCollider()->Enabled());
    flower->ClashPatternObject(0);
    EXPECT_EQ(flower->CurrentState(), FlowerState::Clash) << "a second touch changes nothing";
    // The flower stays gone for 3 s and then grows for 2 s, which makes the five seconds.
    Frames(3 * 60 + 1);
    EXPECT_EQ(flower->CurrentState(), FlowerState::Recharge);
    Frames(60);
    // Growing from 0 to 1 in 2 s gains about 0.008 a frame, so the tolerance allows for roughly
    // three frames.
    EXPECT_NEAR(flower->GetTransform().LocalScale().x, 0.5f, 0.03f) << "half grown after 1 s";
    Frames(62);
    EXPECT_TRUE(flower->CheckIdleState());
    Frames(1);
    EXPECT_TRUE(flower->ThisCollider()->Enabled());
}

TEST_F(UsefulObjectTest, AHintMarkerShowsItsHintAtMostOnceEveryFourTenths) {
    auto* hint = Placed<StagePatternObjectInformationObject>("Marker_Hint");
    EXPECT_EQ(hint->InformationIndexNumber(), 1);
    hint->ClashPatternObject(0);
    EXPECT_FALSE(hint->ThisCollider()->Enabled());
    // 20 frames are 0.33 s and 26 are 0.43 s, one on each side of the 0.4 s pause.
    Frames(20);
    EXPECT_FALSE(hint->ThisCollider()->Enabled());
    Frames(6);
    EXPECT_TRUE(hint->ThisCollider()->Enabled());
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        float y = hint->GetTransform().Position().y;
        // The marker may move only between 2.0 and 2.075; the 1e-5 absorbs float rounding.
        ASSERT_GE(y, 2.0f - 1e-5f);
        ASSERT_LE(y, 2.075f + 1e-5f);
    }
}

TEST_F(UsefulObjectTest, ASavePointPlaysItsClipsAndStaysTouched) {
    auto* point = Placed<StagePatternObjectPointObject>("SavePoint");
    EXPECT_TRUE(point->ThisSpriteAnimator()->IsPlaying("SavePoint_idle"));
    point->ClashPatternObject(0);
    Frames(1);
    EXPECT_EQ(point->CurrentState(), StagePatternObjectPointObject::StateMachine::Clash);
    EXPECT_TRUE(point->ThisSpriteAnimator()->IsPlaying("SavePoint_move"));
    EXPECT_FALSE(point->ThisCollider()->Enabled());
    // Neither another touch nor half a second brings the save point back to idle.
    point->ClashPatternObject(0);
    Frames(30);
    EXPECT_EQ(point->CurrentState(), StagePatternObjectPointObject::StateMachine::Clash);

    auto* end = Placed<StagePatternObjectPointObject>("Point_EndPoint");
    EXPECT_EQ(end->GetPointObjectType(), StagePatternObjectPointObject::PointObjectType::EndPoint);
}

}  // namespace
