/*
 * Checks what a pick-up is worth after a reset and what happens to it between contact and
 * disappearance. Placed resets and shows an object, ClashPatternObject plays the character's touch
 * and changes the state, and the object's routine acts on that state in the frames that follow.
 * Coins hop before they go, while keys, stars and bullet items go one frame after their effects.
 * Values that a reset reads, such as the collected marks or a changed type, have to be set before
 * that reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/FontEffectObject.h"
#include "objects/SpriteNumberText.h"
#include "objects/StagePatternObjectBulletWeapon.h"
#include "objects/StagePatternObjectCoin.h"
#include "objects/StagePatternObjectCollections.h"
#include "objects/StagePatternObjectFood.h"
#include "objects/StagePatternObjectKeyCollections.h"
#include "objects/StagePatternObjectSpecialCollections.h"

namespace {

using objectstest::ObjectsFixture;
using State = StagePatternObjectPickUp::StateMachine;

class PickUpTest : public ObjectsFixture {
protected:
    // The digits of the score numbers handed out, in the order of the pool's instances.
    std::vector<std::string> ShownScores() {
        std::vector<std::string> texts;
        for (engine::GameObject* object : Instances("FontEffectObjectScoreType1")) {
            // Instances also returns idle pool members, which would add texts that are not on
            // show.
            if (!object->GetComponent<PoolObject>()->IsSpawned()) continue;
            texts.push_back(object->GetComponent<FontEffectObject>()->Text()->Text());
        }
        return texts;
    }
};

// The energy and score expected from one food template once it has been reset.
struct FoodCase {
    const char* templateName;
    float energy;
    int score;
};

TEST_F(PickUpTest, FoodTakesItsEnergyAndScoreFromItsBalanceRecord) {
    const FoodCase cases[] = {{"Food_Banana1", 12, 200},    {"Food_Banana3", 22, 400},   {"Food_Strawberry1", 2, 100},
                              {"Food_GreenApple1", 3, 150}, {"Food_RedApple1", 3, 150},  {"Food_Melon1", 4, 200},
                              {"Food_Grapes1", 3, 250},     {"Food_Pineapple1", 4, 300}, {"Food_GoldEgg1", 50, 500}};
    for (const FoodCase& food : cases) {
        auto* pickUp = Placed<StagePatternObjectFood>(food.templateName);
        EXPECT_FLOAT_EQ(pickUp->FoodEnergy(), food.energy) << food.templateName;
        EXPECT_EQ(pickUp->ObjectScore(), food.score) << food.templateName;
    }
}

TEST_F(PickUpTest, CoinsBulletItemsKeysAndStarsTakeTheirValues) {
    auto* coin = Placed<StagePatternObjectCoin>("Coin_GoldCoin1");
    EXPECT_EQ(coin->CoinValue(), 1);
    EXPECT_EQ(coin->ObjectScore(), 100);
    auto* bigCoin = Placed<StagePatternObjectCoin>("Coin_GoldCoin3");
    // The value and score of this template are both three times those of the first coin: 3 and 300
    // against 1 and 100.
    EXPECT_EQ(bigCoin->CoinValue(), 3);
    EXPECT_EQ(bigCoin->ObjectScore(), 300);
    auto* bullet = Placed<StagePatternObjectBulletWeapon>("Item_BulletWeapon1");
    EXPECT_EQ(bullet->BulletWeaponValue(), 1);
    EXPECT_EQ(bullet->ObjectScore(), 100);
    auto* key = Placed<StagePatternObjectKeyCollections>("KeyCollection_RedKey1");
    EXPECT_EQ(key->IndexNumber(), 1003);
    EXPECT_EQ(key->ObjectScore(), 3000);
    EXPECT_EQ(key->ThisSprite()->FrameName(), "KeyCollection_RedKey1");
    auto* star = Placed<StagePatternObjectCollections>("Collection_Star1_2");
    EXPECT_EQ(star->IndexNumber(), 2);
    EXPECT_EQ(star->ObjectScore(), 3000);
    EXPECT_FALSE(star->IsAlreadyCollected());
    // The star is not marked as collected, so the reset picks the Before sprite; the earlier-play
    // test below covers the After one.
    EXPECT_EQ(star->ThisSprite()->FrameName(), "Collection_Star1_Before");
}

TEST_F(PickUpTest, AKindWithoutARecordScoresNothingButStillWorks) {
    // Make is used in place of Placed because the type has to change before the reset, which looks
    // the record up by it.
    auto* food = Make<StagePatternObjectFood>("Objects/Food_Banana1");
    food->_foodObjectType = FoodObjectType::None;
    food->ResetPatternObject(1.0f);
    Show(food);
    EXPECT_FLOAT_EQ(food->FoodEnergy(), 0.0f);
    EXPECT_EQ(food->ObjectScore(), 0);
    food->ClashPatternObject(0);
    // A missing record costs the food its energy and score but not its exit: 40 frames, about 0.67
    // s, are enough for it to go.
    Frames(40);
    EXPECT_FALSE(food->GetGameObject().ActiveSelf());
}

TEST_F(PickUpTest, AKeyOutsideTheColoursKeepsItsSpriteAndReportsItsNumber) {
    auto* key = Make<StagePatternObjectKeyCollections>("Objects/KeyCollection_BlueKey1");
    // 1777 matches none of the key colours, so the reset has no sprite to switch to. The
    // template's sprite stays, and the number is still reported as given.
    key->_keyCollectionsIndexNumber = 1777;
    key->ResetPatternObject(1.0f);
    EXPECT_EQ(key->IndexNumber(), 1777);
    EXPECT_EQ(key->ThisSprite()->FrameName(), "KeyCollection_BlueKey1");
}

TEST_F(PickUpTest, ScoresAreHeldEnciphered) {
    auto* coin = Placed<StagePatternObjectCoin>("Coin_GoldCoin3");
    // The reset gave this coin 300; the setter must replace that, and the getter must give back
    // exactly 12345.
    coin->SetObjectScore(12345);
    EXPECT_EQ(coin->ObjectScore(), 12345);
}

TEST_F(PickUpTest, ACoinSpinsAndOnContactShowsItsScoreHopsAndGoes) {
    auto* coin = Placed<StagePatternObjectCoin>("Coin_GoldCoin1");
    EXPECT_TRUE(coin->ThisSpriteAnimator()->IsPlaying("Coin_Spin"));
    Frames(30);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().y, 2.0f) << "a coin does not bob";

    coin->ClashPatternObject(0);
    EXPECT_EQ(coin->CurrentState(), State::Clash);
    // The contact call changes the state and nothing else. Collider, score number and hop wait for
    // the routine's next step, which is why one frame is run before they are checked.
    EXPECT_TRUE(coin->ThisCollider()->Enabled()) << "nothing happens until the routine notices";
    Frames(1);
    EXPECT_FALSE(coin->ThisCollider()->Enabled());
    EXPECT_EQ(ShownScores(), std::vector<std::string>{"100"});

    float top = 2.0f;
    // Counting starts at 1 because the frame that began the hop has already run. The limit of 120
    // ends the loop if the coin does not go.
    int frames = 1;
    while (coin->GetGameObject().ActiveSelf() && frames < 120) {
        Frames(1);
        ++frames;
        top = std::max(top, coin->GetTransform().Position().y);
    }
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    // The hop starts at 2.5 units per second under a pull of 9. Its height is 2.5 * 2.5 / (2 * 9),
    // about 0.35, so the top is near 2.35; the time up and down is 2 * 2.5 / 9, about 0.56 s or 33
    // frames.
    EXPECT_NEAR(top, 2.0f + 2.5f * 2.5f / 18.0f, 0.03f);
    EXPECT_NEAR(frames / 60.0f, 2.0f * 2.5f / 9.0f, 0.06f) << "about 0.56 s";
    EXPECT_LT(coin->ThisSprite()->Alpha(), 1.0f);
}

TEST_F(PickUpTest, ACoinHiddenMidHopHopsAgainWithoutASecondNumber) {
    auto* coin = Placed<StagePatternObjectCoin>("Coin_GoldCoin1");
    coin->ClashPatternObject(0);
    // The top of the hop comes after about 17 frames, so at 10 the coin is still rising and has
    // shown its number.
    Frames(10);
    ASSERT_EQ(HandedOut("FontEffectObjectScoreType1"), 1);
    float hiddenAt = coin->GetTransform().Position().y;
    Hide(coin);
    Frames(60);
    Show(coin);
    EXPECT_EQ(coin->CurrentState(), State::Clash);
    Frames(5);
    // The new hop starts from the height at which the coin was hidden, not from its first
    // position, so it rises above that height and ends near it.
    EXPECT_GT(coin->GetTransform().Position().y, hiddenAt);
    Frames(60);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_GE(coin->GetTransform().Position().y, hiddenAt - 0.1f) << "gone once back at its new height";
    EXPECT_LE(HandedOut("FontEffectObjectScoreType1"), 1) << "no second number";
}

TEST_F(PickUpTest, FoodBobsWithinItsRangeAndStandsStillAtTimeScaleZero) {
    auto* food = Placed<StagePatternObjectFood>("Food_Melon1");
    float low = 2.0f;
    float high = 2.075f;
    // The extremes start outside the range, so the first frame replaces both. Two seconds of
    // bobbing must then come within 0.01 of each end, which shows that the food moves over the
    // whole range.
    float seenLow = 10.0f;
    float seenHigh = -10.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        float y = food->GetTransform().Position().y;
        EXPECT_GE(y, low - 1e-5f);
        EXPECT_LE(y, high + 1e-5f);
        seenLow = std::min(seenLow, y);
        seenHigh = std::max(seenHigh, y);
    }
    EXPECT_NEAR(seenLow, low, 0.01f);
    EXPECT_NEAR(seenHigh, high, 0.01f);

    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    float frozen = food->GetTransform().Position().y;
    Frames(20);
    EXPECT_FLOAT_EQ(food->GetTransform().Position().y, frozen);
    // The scale is set through a static call, so it is put back rather than left at zero for
    // whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PickUpTest, ShowingAgainResumesTheBobInsideTheRangeTakenAtTheFirstShowing) {
    auto* food = Placed<StagePatternObjectFood>("Food_Grapes1");
    Frames(7);
    Hide(food);
    // The food is moved inside its range while hidden. If showing it took a new range from 2.03,
    // the bob would reach 2.105 and break the 2.075 limit checked below.
    food->GetTransform().SetPosition({1.0f, 2.03f, 0.0f});
    Show(food);
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        float y = food->GetTransform().Position().y;
        ASSERT_GE(y, 2.0f - 1e-5f);
        ASSERT_LE(y, 2.075f + 1e-5f);
    }
}

TEST_F(PickUpTest, KeysStarsAndBulletItemsLeaveOneFrameAfterTheContact) {
    auto* key = Placed<StagePatternObjectKeyCollections>("KeyCollection_YellowKey1");
    auto* star = Placed<StagePatternObjectCollections>("Collection_Star1_0");
    auto* bullet = Placed<StagePatternObjectBulletWeapon>("Item_BulletWeapon1");
    Frames(3);
    key->ClashPatternObject(0);
    star->ClashPatternObject(0);
    bullet->ClashPatternObject(0);
    Frames(1);
    EXPECT_EQ(HandedOut("EffectObjectTwinkleType1"), 2) << "key and star twinkle";
    EXPECT_EQ(HandedOut("EffectObjectGainType1"), 1) << "the bullet item bursts";
    // The fixture filled this pool with two numbers, so the third was made on demand and is
    // counted too.
    EXPECT_EQ(HandedOut("FontEffectObjectScoreType1"), 3);
    EXPECT_TRUE(key->ThisCollider()->Enabled()) << "a key's collider stays on until it is switched off";
    EXPECT_FALSE(bullet->ThisCollider()->Enabled());
    EXPECT_TRUE(key->GetGameObject().ActiveSelf());
    // The second frame after the contact switches all three off; the first one spawned the effects
    // and left the key active.
    Frames(1);
    EXPECT_FALSE(key->GetGameObject().ActiveSelf());
    EXPECT_FALSE(star->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
}

TEST_F(PickUpTest, AStarTakenInAnEarlierPlayShowsItsAfterSpriteAndIsStillCollected) {
    // The mark has to be set before Placed, because the reset reads it to choose the sprite. It
    // does not lower the worth: the contact still shows 3000.
    Managers::UserData()->SetAcquiredCollections(1);
    auto* star = Placed<StagePatternObjectCollections>("Collection_Star1_1");
    EXPECT_TRUE(star->IsAlreadyCollected());
    EXPECT_EQ(star->ThisSprite()->FrameName(), "Collection_Star1_After");
    star->ClashPatternObject(0);
    Frames(2);
    EXPECT_FALSE(star->GetGameObject().ActiveSelf());
    EXPECT_EQ(ShownScores(), std::vector<std::string>{"3000"});
}

TEST_F(PickUpTest, ASpecialCollectionWithoutARecordIsSwitchedOffAtReset) {
    auto* special = Make<StagePatternObjectSpecialCollections>("Objects/SpecialCollection_GrayKey1");
    // The reset finds no record and switches the object off by itself, so it is neither shown nor
    // touched here.
    special->ResetPatternObject(4.0f);
    EXPECT_FALSE(special->GetGameObject().ActiveSelf());
    EXPECT_EQ(special->CurrentState(), State::Gone);
}

TEST_F(PickUpTest, ASpecialCollectionWithARecordTakesItsTypeScoreAndSprite) {
    // The record and the collected mark must both exist before Placed resets the object. The score
    // comes from the record, the After sprite from the mark.
    Managers::GameBalanceData()->SetStageSpecialCollectionsInfo(1, 4, 1, 7000);
    Managers::UserData()->SetGamePlaySpecialCollections(1);
    auto* special = Placed<StagePatternObjectSpecialCollections>("SpecialCollection_GrayKey1");
    EXPECT_EQ(special->CurrentState(), State::Idle);
    EXPECT_EQ(special->SpecialCollectionType(), 1);
    EXPECT_EQ(special->ObjectScore(), 7000);
    EXPECT_TRUE(special->IsAlreadyCollected());
    EXPECT_EQ(special->ThisSprite()->FrameName(), "SpecialCollection_GrayKey1_After");
}

}  // namespace
