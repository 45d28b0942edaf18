/*
 * Builds stage objects as children of a real StagePatternObjectSet and checks the set's side of
 * the work: the achievement total it adds to, the drops it lists, and what survives a hide and a
 * show. MakeSet assembles and resets a set and leaves it hidden, so both tests call ShowSet before
 * they hit or collect anything. Results show up as frames run, so a hit or a contact is followed
 * by Frames before its outcome is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "engine/render/Camera.h"
#include "objects/DropObjectPickUp.h"
#include "objects/StagePatternObjectCoin.h"
#include "objects/StagePatternObjectUsefulTamago.h"
#include "stage/StagePatternObjectSet.h"

namespace {

using objectstest::ObjectsFixture;

// Stage objects inside a real pattern set: what the set counts, relays and spawns for them.
class PatternSetTest : public ObjectsFixture {
protected:
    PatternSetTest() {
        auto* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
    }

    StagePatternObjectSet* MakeSet(const std::vector<std::pair<std::string, engine::Vector3>>& objects) {
        auto* root = engine::GameObject::Create("Set");
        // The root stays off while the children and the set component are added, so activation and
        // reset meet a complete set.
        root->SetActive(false);
        for (const auto& [name, at] : objects) {
            engine::GameObject* made = engine::Template::Find("Objects/" + name).Instantiate(root);
            made->GetTransform().SetLocalPosition(at);
        }
        auto* set = root->AddComponent<StagePatternObjectSet>();
        root->SetActive(true);
        set->ResetPatternObjects(0.0f, 3);
        return set;
    }

    static void ShowSet(StagePatternObjectSet* set) {
        set->OnPatternObjectSetVisible();
        set->SetIsVisible(true);
    }
};

TEST_F(PatternSetTest, TheEggCountsAsAnAchievementAndItsDropsRiseTheWayItSays) {
    // Compared as a difference, so whatever the total held before does not matter. Of the three
    // objects the trap block adds nothing, hence 2.
    int before = Managers::UserData()->GameStageTotalAchievementElementCount;
    StagePatternObjectSet* set = MakeSet({{"Tamago1_Hidden", {1.0f, 0.5f, 0.0f}},
                                          {"Coin_GoldCoin1", {2.0f, 0.5f, 0.0f}},
                                          {"Trap_TopographyBlock1", {3.0f, 0.5f, 0.0f}}});
    EXPECT_EQ(Managers::UserData()->GameStageTotalAchievementElementCount - before, 2) << "the egg and the coin";
    EXPECT_FALSE(set->GetGameObject().ActiveSelf());

    ShowSet(set);
    auto* egg = set->PatternObjects()[0]->GetGameObject().GetComponent<StagePatternObjectUsefulTamago>();
    ASSERT_NE(egg, nullptr);
    egg->DamageToObject(100.0f);
    Frames(1);
    ASSERT_EQ(set->DropObjects().size(), 1u) << "one rolled food drop";
    KZDropObject* drop = set->DropObjects()[0].Get();
    engine::Vector3 placed = drop->GetTransform().Position();
    EXPECT_FLOAT_EQ(placed.x, egg->GetTransform().Position().x - egg->SpriteCenter().x);
    Frames(10);
    EXPECT_FLOAT_EQ(drop->GetTransform().Position().x, placed.x) << "the egg's direction 0 goes straight up";
    EXPECT_GT(drop->GetTransform().Position().y, placed.y);
    Frames(2);
    EXPECT_FALSE(egg->GetGameObject().ActiveSelf()) << "no revives left";

    // Hiding takes both calls and then a frame, after which the set's list is empty and the drop's
    // own object is off.
    set->OnPatternObjectSetInvisible();
    set->SetIsVisible(false);
    Frames(1);
    EXPECT_TRUE(set->DropObjects().empty()) << "a hidden set's drop reports itself gone";
    EXPECT_FALSE(drop->GetGameObject().ActiveSelf());
}

TEST_F(PatternSetTest, ACollectedCoinStaysGoneWhenTheSetIsShownAgain) {
    StagePatternObjectSet* set = MakeSet({{"Coin_GoldCoin1", {0.0f, 0.5f, 0.0f}}});
    ShowSet(set);
    auto* coin = set->PatternObjects()[0]->GetGameObject().GetComponent<StagePatternObjectCoin>();
    coin->ClashPatternObject(0);
    // One second is well past a coin's hop of about 0.56 s, so the coin is off before the set is
    // hidden. No reset follows, so showing the set must not bring it back.
    Frames(60);
    ASSERT_FALSE(coin->GetGameObject().ActiveSelf());
    set->OnPatternObjectSetInvisible();
    ShowSet(set);
    Frames(2);
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
}

}  // namespace
