/*
 * Checks the stage information pop-up in two ways. The static text and bar functions are run over
 * tables of inputs and results, without a scene or fixture. The pop-up itself is made from its
 * panel, given a stage through the user data, and read back through its labels, sprites and active
 * states. Play records, collected stars and missions are therefore put into the user data before
 * Show, which is when the pop-up takes them up.
 */
#include <cmath>
#include <string>

#include "MapSelectTestSupport.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "frontend/StageInfoInMapContainer.h"
#include "frontend/StageInfoPopUpContainer.h"
#include "frontend/StageInfoUIPanel.h"

namespace {

using map_test::MapSelectTest;

// Times drop the fraction (59.9 gives 59s), name minutes from 60 seconds on (125 = 2 * 60 + 5
// gives 2m 5s) and treat a negative value as 0. Rates keep two decimals below 100 and are capped
// at a plain 100%.
TEST(MapSelectTexts, ClearTimesRatesAndCountDowns) {
    const std::pair<float, const char*> times[] = {{45.0f, "45s"},    {59.9f, "59s"}, {65.0f, "1m 5s"},
                                                   {125.0f, "2m 5s"}, {0.0f, "0s"},   {-3.0f, "0s"}};
    for (auto [seconds, text] : times) EXPECT_EQ(StageInfoPopUpContainer::ClearTimeText(seconds), text) << seconds;
    const std::pair<float, const char*> rates[] = {
        {87.5f, "87.50%"}, {100.0f, "100%"}, {104.2f, "100%"}, {0.0f, "0.00%"}};
    for (auto [rate, text] : rates) EXPECT_EQ(StageInfoInMapContainer::AchievementRateText(rate), text) << rate;
    struct CountDown {
        int potions, maximum;
        bool clockSet;
        int left;
        const char* text;
    };
    // A full stock shows MAX although seconds are left, and a clock that is not set shows Load.
    // Otherwise the time is minutes and two-digit seconds: 65 gives 1:05, a negative rest counts
    // as 0, and minutes may pass 9.
    const CountDown countDowns[] = {{0, 7, true, 65, "1:05"},  {7, 7, true, 65, "MAX"},  {0, 7, false, 65, "Load"},
                                    {3, 7, true, 0, "0:00"},   {3, 7, true, -9, "0:00"}, {3, 7, true, 299, "4:59"},
                                    {3, 7, true, 600, "10:00"}};
    for (const CountDown& c : countDowns)
        EXPECT_EQ(MapSelectMainUIPanel::RechargeTimeText(c.potions, c.maximum, c.clockSet, c.left), c.text) << c.left;
}

// The bar never divides by a condition of 0 or less and stays within [0, 1].
TEST(MapSelectTexts, TheMissionBarStaysWithinItsFrame) {
    struct Fill {
        int cumulative, condition;
        bool attained;
        float fill;
    };
    // With a usable condition the fill is the clamped quotient: 3/10 gives 0.3, 15/10 is cut to 1
    // and -2/10 raised to 0. With a condition of 0 the attained flag alone decides, giving 1 or 0
    // for the same count of 5.
    const Fill fills[] = {{3, 10, false, 0.3f}, {15, 10, true, 1.0f}, {-2, 10, false, 0.0f},
                          {5, 0, false, 0.0f},  {5, 0, true, 1.0f},   {4, -3, false, 0.0f}};
    for (const Fill& f : fills) {
        const float fill = StageInfoPopUpContainer::MissionFill(f.cumulative, f.condition, f.attained);
        // A division by zero would give infinity or NaN; checking for that first makes such a
        // failure plain.
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_NEAR(fill, f.fill, 1e-6f) << f.cumulative << "/" << f.condition;
    }
}

// Makes the panel by itself, without loading the map scene, and initialises it before asking for
// its pop-up. The lookup helpers take paths relative to that pop-up.
class StageInfoPopUpContainerTest : public MapSelectTest {
protected:
    void SetUp() override {
        panel = MakeFrom<StageInfoUIPanel>("MapSelectUI/StageInfoUIPanel");
        ASSERT_NE(panel, nullptr);
        panel->InitStageInfoUIPanel();
        info = panel->StageInfo();
        ASSERT_NE(info, nullptr);
    }
    // The stage is not an argument of the pop-up: the panel reads it from the user data, so it
    // must be set first. Show may be called again while the pop-up is open, to change or refresh
    // the stage.
    void Show(int stage) {
        userData->SelectStageLevel = stage;
        panel->PopUpStageInfoPopUpContainer();
        RunFrames(20);
    }
    // Gives an empty string for a missing object as well as for an empty label.
    std::string Text(const char* path) {
        engine::GameObject* found = Find(info->GetGameObject(), path);
        return found != nullptr ? found->GetComponent<engine::UiLabel>()->Text() : std::string();
    }
    engine::UiSprite* Sprite(const char* path) {
        engine::GameObject* found = Find(info->GetGameObject(), path);
        return found != nullptr ? found->GetComponent<engine::UiSprite>() : nullptr;
    }
    // Reads the object's own switch and ignores its parents, unlike a check of the whole
    // hierarchy.
    bool Shown(const char* path) {
        engine::GameObject* found = Find(info->GetGameObject(), path);
        return found != nullptr && found->ActiveSelf();
    }

    StageInfoUIPanel* panel = nullptr;
    StageInfoPopUpContainer* info = nullptr;
};

TEST_F(StageInfoPopUpContainerTest, ANewStageShowsNoRecordEmptyCentredStarsAndItsMission) {
    Show(1);
    EXPECT_TRUE(info->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text("Title"), "Stage 1");
    EXPECT_FALSE(Shown("Record"));
    // The numbers in the sprite names do not follow the stars: Star1 uses CollectionStar2 and
    // Star2 uses CollectionStar1. Only Star3 matches, as the next test shows.
    EXPECT_EQ(Sprite("Star1")->SpriteName(), "Img_CollectionStar2_Empty");
    EXPECT_EQ(Sprite("Star2")->SpriteName(), "Img_CollectionStar1_Empty");
    EXPECT_FLOAT_EQ(Sprite("Star1")->GetTransform().LocalPosition().x, -80.0f);
    EXPECT_FLOAT_EQ(Sprite("Cloud")->GetTransform().LocalPosition().x, 0.0f);
    // Stage 1 of new save data keeps the stage-clear mission no map offers.
    EXPECT_EQ(userData->GetStageMissionData(1).IndexNumber.Get(), StageInfoPopUpContainer::StarterMission);
    EXPECT_FALSE(Text("Mission").empty());
    EXPECT_NE(Text("Progress").find("0/"), std::string::npos);
}

TEST_F(StageInfoPopUpContainerTest, ACompletedStageShowsItsRecordAndTheStarsItsCollectionsHold) {
    userData->SetCompleteStage(1);
    // Score, rate and time in that order; the three Record labels below show them formatted.
    userData->SetRecordInfoData(1, 12345, 87.5f, 125.0f);
    // Collections count from 0, so 0 and 2 fill Star1 and Star3. The gap at 1 shows that the stars
    // are set one by one and not by their number.
    userData->SetStageCollectionsInfoList(1, 0);
    userData->SetStageCollectionsInfoList(1, 2);
    Show(1);
    EXPECT_TRUE(Shown("Record"));
    EXPECT_EQ(Text("Record/Rate"), "87.50%");
    EXPECT_EQ(Text("Record/Time"), "2m 5s");
    EXPECT_EQ(Text("Record/Score"), "12,345");
    EXPECT_EQ(Sprite("Star1")->SpriteName(), "Img_CollectionStar2_Fill");
    EXPECT_EQ(Sprite("Star2")->SpriteName(), "Img_CollectionStar1_Empty");
    EXPECT_EQ(Sprite("Star3")->SpriteName(), "Img_CollectionStar3_Fill");
    // The record needs room, so the group moves 110 to the left of its centred place: Star1 from
    // -80 to -190, the cloud from 0 to -110.
    EXPECT_FLOAT_EQ(Sprite("Star1")->GetTransform().LocalPosition().x, -190.0f);
    EXPECT_FLOAT_EQ(Sprite("Cloud")->GetTransform().LocalPosition().x, -110.0f);
}

TEST_F(StageInfoPopUpContainerTest, AStageWithAMissionItsMapDoesNotOfferGetsAnOfferedOneAndKeepsIt) {
    userData->CreateStagePlayInfo(2);
    Show(2);
    // The test does not expect a certain mission, just one from the map's list, and remembers it
    // for the second Show.
    const int drawn = userData->GetStageMissionData(2).IndexNumber;
    const auto offered = balance->GetStageMapData(2).StageMissionInfoList;
    ASSERT_TRUE(offered);
    EXPECT_NE(std::find(offered->begin(), offered->end(), drawn), offered->end());
    // The marked target amount is shown in colour, never as its marks.
    EXPECT_EQ(Text("Mission").find("[u]"), std::string::npos) << Text("Mission");
    EXPECT_EQ(Text("Mission").find("[/u]"), std::string::npos) << Text("Mission");
    EXPECT_NE(Text("Mission").find("[ff0000]"), std::string::npos) << Text("Mission");
    // The mission held is now one the map offers, so showing the stage again must not draw
    // another, or the player's goal would change with each look.
    Show(2);
    EXPECT_EQ(userData->GetStageMissionData(2).IndexNumber.Get(), drawn);
}

// A stage whose map offers no mission draws none (there is nothing to draw from) and shows no
// mission, not the one of the stage shown before.
TEST_F(StageInfoPopUpContainerTest, AStageWhoseMapOffersNoMissionShowsNone) {
    Show(1);
    // Proves that the label exists and was filled, so the empty text expected later means it was
    // cleared.
    ASSERT_FALSE(Text("Mission").empty());
    userData->CreateStagePlayInfo(21);
    // Guards the premise: if the balance data gave this map a mission list, the rest would test
    // something else.
    ASSERT_FALSE(balance->GetStageMapData(21).StageMissionInfoList);
    Show(21);
    // 0 is the index of a stage without a mission.
    EXPECT_EQ(userData->GetStageMissionData(21).IndexNumber.Get(), 0);
    EXPECT_EQ(Text("Mission"), "");
    EXPECT_EQ(Text("Progress"), "");
    EXPECT_FLOAT_EQ(Sprite("ProgressFill")->FillAmount(), 0.0f);
}

TEST_F(StageInfoPopUpContainerTest, TheCloseButtonShrinksThePopUpAndReportsItClosed) {
    std::vector<int> codes;
    Record(panel->StageInfoUIPanelEvent, codes);
    Show(1);
    ASSERT_TRUE(Tap(*Find(info->GetGameObject(), "Close")));
    RunFrames(20);
    EXPECT_FALSE(info->GetGameObject().ActiveSelf());
    // Comparing the whole list also shows that opening reported nothing and that the close was
    // reported once.
    EXPECT_EQ(codes, std::vector<int>{StageInfoUIPanel::CodeClosed});
}

}  // namespace
