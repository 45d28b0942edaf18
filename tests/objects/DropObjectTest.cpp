/*
 * Follows dropped items frame by frame from their spawn to their return to the pool. A drop starts
 * in Drop, hops along an arc and settles in Idle, where food hovers; ClashDropObject moves it on
 * to its collection, and OnDropObjectInvisible sends it away directly. Both ways end with
 * GoneState on DropObjectEvent, which the fixture gathers in codes. The effect of these two
 * requests is checked after at least one frame has run, and times are counted at 60 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/DropObjectBulletWeapon.h"
#include "objects/DropObjectCoin.h"
#include "objects/DropObjectFood.h"
#include "objects/DropObjectKeyCollection.h"

namespace {

using objectstest::ObjectsFixture;
using State = DropObjectPickUp::StateMachine;

class DropObjectTest : public ObjectsFixture {
protected:
    // Spawned and reset as the pattern set does, with a listener that records the codes.
    template <typename T>
    T* Spawn(const std::string& pooledName, engine::Vector3 at, int direction) {
        // The reset comes before the subscription, so a code raised during the reset would not be
        // recorded. The listener captures the fixture, so drops spawned in one test share a single
        // list.
        engine::GameObject* object = PoolManager::Spawn(pooledName);
        EXPECT_NE(object, nullptr) << pooledName;
        T* drop = object->GetComponent<T>();
        drop->ResetDropObject(at, direction);
        drop->DropObjectEvent.Subscribe([this](KZDropObject*, int code) { codes.push_back(code); });
        return drop;
    }

    // Runs frames until the drop leaves `state` (at most `limit`); the frames run.
    int FramesWhileIn(DropObjectPickUp* drop, State state, int limit = 300) {
        int frames = 0;
        // The limit keeps a drop that never changes state from hanging the test. The default of
        // 300 frames is 5 seconds, and a result equal to the limit means the state probably never
        // changed.
        while (drop->CurrentState() == state && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    // Codes in the order they were raised. Tests compare the whole list, so a second report of the
    // same departure fails them too.
    std::vector<int> codes;
};

TEST_F(DropObjectTest, DropsTakeTheValuesOfTheirKinds) {
    auto* coin = Spawn<DropObjectCoin>("DropCoinObject_GoldCoin1", {}, 3);
    EXPECT_EQ(coin->CoinValue(), 1);
    EXPECT_EQ(coin->ObjectScore(), 100);
    auto* egg = Spawn<DropObjectFood>("DropFoodObject_GoldEgg1", {}, 3);
    EXPECT_FLOAT_EQ(egg->FoodEnergy(), 50.0f);
    EXPECT_EQ(egg->ObjectScore(), 500);
    auto* bullet = Spawn<DropObjectBulletWeapon>("DropItemObject_BulletWeapon1", {}, 3);
    EXPECT_EQ(bullet->BulletWeaponValue(), 1);
    auto* key = Spawn<DropObjectKeyCollection>("DropKeyCollectionObject_Key4", {}, 0);
    EXPECT_EQ(key->IndexNumber(), 1004);
    EXPECT_EQ(key->ObjectScore(), 3000);
    EXPECT_EQ(key->GetGameObject().GetComponent<engine::Sprite>()->FrameName(), "KeyCollection_GreenKey1");
}

// The range of x, relative to the spawn point, in which a hop with this direction may land.
// Direction 0 stays on the spot, 1 goes right, 2 goes left and 3 may go either way.
struct ArcCase {
    int direction;
    float minX;
    float maxX;
};

TEST_F(DropObjectTest, TheFirstHopGoesByItsDirectionAndLandsAtTheCreateHeight) {
    const ArcCase cases[] = {{0, 0.0f, 0.0f}, {1, 0.0f, 0.5f}, {2, -0.5f, 0.0f}, {3, -0.5f, 0.5f}};
    for (const ArcCase& arc : cases) {
        // Each direction is tried six times, since the landing x may lie anywhere in its range and
        // one hop would show a single point of it.
        for (int round = 0; round < 6; ++round) {
            auto* food = Spawn<DropObjectFood>("DropFoodObject_Banana1", {2.0f, 1.0f, 0.0f}, arc.direction);
            EXPECT_EQ(food->CurrentState(), State::Drop);
            float top = 1.0f;
            int frames = 0;
            while (food->CurrentState() == State::Drop && frames < 200) {
                Frames(1);
                ++frames;
                // The state is asked again after the frame, so the position at landing does not
                // count towards the top.
                if (food->CurrentState() == State::Drop) {
                    top = std::max(top, food->GetTransform().Position().y);
                }
            }
            engine::Vector3 landed = food->GetTransform().Position();
            EXPECT_EQ(food->CurrentState(), State::Idle) << arc.direction;
            EXPECT_GE(landed.x - 2.0f, arc.minX - 1e-5f) << arc.direction;
            EXPECT_LE(landed.x - 2.0f, arc.maxX + 1e-5f) << arc.direction;
            EXPECT_LE(landed.y, 1.0f);
            EXPECT_GT(landed.y, 1.0f - 0.1f) << "at most one frame's fall below";
            if (arc.direction == 0) {
                // The peak of a throw is v * v / (2 * g): a speed of 2.5 against a pull of 9 gives
                // 6.25 / 18, about 0.347. Heights are sampled once a frame, hence the tolerance.
                EXPECT_NEAR(top - 1.0f, 2.5f * 2.5f / 18.0f, 0.03f);
            }
            // Sends the drop away before the next round, so the next Spawn finds none from this
            // round still in play.
            food->OnDropObjectInvisible();
            Frames(1);
        }
    }
}

TEST_F(DropObjectTest, TheKeyShootsStraightUpHigherThanTheOthers) {
    auto* key = Spawn<DropObjectKeyCollection>("DropKeyCollectionObject_Key4", {0.0f, 0.0f, 0.0f}, 0);
    float top = 0.0f;
    int frames = 0;
    while (key->CurrentState() == State::Drop && frames < 200) {
        Frames(1);
        ++frames;
        top = std::max(top, key->GetTransform().Position().y);
    }
    // The same formula with a speed of 4 gives 16 / 18, about 0.889. The flight up and down takes
    // 2 * v / g, which is 8 / 9 of a second or about 53 frames.
    EXPECT_NEAR(top, 16.0f / 18.0f, 0.05f);
    EXPECT_NEAR(frames / 60.0f, 8.0f / 9.0f, 0.05f);
    EXPECT_FLOAT_EQ(key->GetTransform().Position().x, 0.0f);
}

TEST_F(DropObjectTest, ADirectionOutsideTheTableSettlesJustBelowAfterTwoFrames) {
    // ArcCase covers directions 0 to 3, and 7 lies outside them. The drop is still in Drop after
    // one frame and has settled below its create height after the second.
    auto* food = Spawn<DropObjectFood>("DropFoodObject_Melon1", {0.0f, 1.0f, 0.0f}, 7);
    Frames(1);
    EXPECT_EQ(food->CurrentState(), State::Drop);
    Frames(1);
    EXPECT_EQ(food->CurrentState(), State::Idle);
    EXPECT_LT(food->GetTransform().Position().y, 1.0f);
}

TEST_F(DropObjectTest, ALandedFoodHoversFromItsLandingPoint) {
    auto* food = Spawn<DropObjectFood>("DropFoodObject_Pineapple1", {0.0f, 1.0f, 0.0f}, 0);
    FramesWhileIn(food, State::Drop);
    // A landing can end slightly below the create height, so the hover is measured from where the
    // food came to rest and not from 1.0.
    float base = food->GetTransform().Position().y;
    float high = base;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        float y = food->GetTransform().Position().y;
        ASSERT_GE(y, base - 1e-5f);
        high = std::max(high, y);
    }
    EXPECT_NEAR(high - base, 0.075f, 0.005f);
}

TEST_F(DropObjectTest, ACollectedCoinShowsItsScoreHopsReportsGoneAndGoesBackToItsPool) {
    auto* coin = Spawn<DropObjectCoin>("DropCoinObject_GoldCoin1", {0.0f, 0.0f, 0.0f}, 1);
    EXPECT_TRUE(coin->GetGameObject().GetComponent<engine::SpriteAnimator>()->IsPlaying("Coin_Spin"));
    FramesWhileIn(coin, State::Drop);
    coin->ClashDropObject(0);
    Frames(1);
    EXPECT_EQ(coin->CurrentState(), State::Clash);
    EXPECT_FALSE(coin->GetGameObject().GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_EQ(HandedOut("FontEffectObjectScoreType1"), 1);
    int frames = FramesWhileIn(coin, State::Clash);
    // 5 / 9 of a second is about 33 frames, the time of a hop with speed 2.5 under a pull of 9: 2
    // * 2.5 / 9.
    EXPECT_NEAR(frames / 60.0f, 5.0f / 9.0f, 0.05f);
    // The drop has left Clash by now, but its report and its return to the pool are looked for one
    // frame later.
    Frames(1);
    EXPECT_EQ(codes, std::vector<int>{KZDropObject::GoneState});
    EXPECT_FALSE(coin->GetGameObject().GetComponent<PoolObject>()->IsSpawned());
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
}

TEST_F(DropObjectTest, ADropTouchedWhileRisingStartsItsCollectionAtThatHeight) {
    auto* bullet = Spawn<DropObjectBulletWeapon>("DropItemObject_BulletWeapon1", {0.0f, 0.0f, 0.0f}, 0);
    Frames(8);
    float touchedAt = bullet->GetTransform().Position().y;
    // The touch has to come well above the create height of 0, or the end height checked below
    // could not be told from a normal landing.
    ASSERT_GT(touchedAt, 0.1f);
    bullet->ClashDropObject(0);
    Frames(1);
    EXPECT_EQ(HandedOut("EffectObjectGainType1"), 1);
    EXPECT_EQ(HandedOut("FontEffectObjectScoreType1"), 1);
    FramesWhileIn(bullet, State::Clash);
    EXPECT_LE(bullet->GetTransform().Position().y, touchedAt);
    EXPECT_GT(bullet->GetTransform().Position().y, touchedAt - 0.1f) << "it never lands at its create height";
}

TEST_F(DropObjectTest, HidingTheSetSendsADropAwayWithoutEffects) {
    auto* food = Spawn<DropObjectFood>("DropFoodObject_Strawberry1", {0.0f, 0.0f, 0.0f}, 3);
    Frames(5);
    food->OnDropObjectInvisible();
    Frames(1);
    EXPECT_EQ(codes, std::vector<int>{KZDropObject::GoneState});
    EXPECT_FALSE(food->GetGameObject().GetComponent<PoolObject>()->IsSpawned());
    EXPECT_EQ(HandedOut("FontEffectObjectScoreType1"), 0);
}

TEST_F(DropObjectTest, AKeyLeavesTheFrameAfterItsContactWithATwinkle) {
    auto* key = Spawn<DropObjectKeyCollection>("DropKeyCollectionObject_Key4", {0.0f, 0.0f, 0.0f}, 0);
    FramesWhileIn(key, State::Drop);
    key->ClashDropObject(0);
    Frames(1);
    EXPECT_EQ(HandedOut("EffectObjectTwinkleType1"), 1);
    // The twinkle belongs to the first frame after the contact, the report to the second.
    Frames(1);
    EXPECT_EQ(codes, std::vector<int>{KZDropObject::GoneState});
}

TEST_F(DropObjectTest, APooledDropReusedLandsAndHoversFromItsNewPlace) {
    auto* first = Spawn<DropObjectFood>("DropFoodObject_Banana3", {0.0f, 0.0f, 0.0f}, 0);
    FramesWhileIn(first, State::Drop);
    // Lets the hover run for a while, so that anything it kept from the first place would show in
    // the second use.
    Frames(40);
    first->OnDropObjectInvisible();
    Frames(1);
    auto* again = Spawn<DropObjectFood>("DropFoodObject_Banana3", {5.0f, 3.0f, 0.0f}, 0);
    ASSERT_EQ(again, first) << "the pool hands out the same instance";
    EXPECT_FLOAT_EQ(again->GetGameObject().GetComponent<engine::Sprite>()->Alpha(), 1.0f);
    FramesWhileIn(again, State::Drop);
    // If the hover still used the old landing point, y would jump from about 3 to about 0 and fall
    // below this base.
    float base = again->GetTransform().Position().y;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        ASSERT_GE(again->GetTransform().Position().y, base - 1e-5f);
        ASSERT_LE(again->GetTransform().Position().y, base + 0.075f + 1e-4f);
    }
}

TEST_F(DropObjectTest, TimeScaleZeroFreezesTheArc) {
    auto* food = Spawn<DropObjectFood>("DropFoodObject_GreenApple1", {0.0f, 0.0f, 0.0f}, 3);
    Frames(5);
    engine::Time::SetTimeScale(0.0f);
    // One frame runs at scale zero before the position is taken, so the comparison covers frozen
    // frames alone.
    Frames(1);
    engine::Vector3 frozen = food->GetTransform().Position();
    Frames(30);
    EXPECT_EQ(food->GetTransform().Position(), frozen);
    EXPECT_EQ(food->CurrentState(), State::Drop);
    // The time scale is shared by the whole program, so it is put back here. The checks above are
    // EXPECTs, which carry on after a failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
