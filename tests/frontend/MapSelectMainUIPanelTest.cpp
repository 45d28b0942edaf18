/*
 * Sets up progress in the user data, hands it to the map panel through SetCurrentMapContainer and
 * reads back which page, nodes, paths and arrows are shown. The panel is made alone from its
 * template, without the scene. Progress must be written before the hand-over, because that call
 * picks the page and sets the states. Stage touches come back through the panel's event into codes
 * and touched.
 */
#include <string>
#include <vector>

#include "MapSelectTestSupport.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "frontend/MapSelectMainUIMapContainer.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "frontend/StageInfoInMapContainer.h"
#include "frontend/StageLineCellUI.h"
#include "frontend/StageLineInMapContainer.h"

// The world map's pages from the shipped template: the page chosen at the scene start, the states of
// the nodes and paths, the arrows and the paging.
namespace {

using map_test::MapSelectTest;

class MapSelectMainUIPanelTest : public MapSelectTest {
protected:
    void SetUp() override {
        map = MakeFrom<MapSelectMainUIPanel>("MapSelectUI/MapSelectMainUIPanel");
        ASSERT_NE(map, nullptr);
        map->MapSelectMainUIPanelEvent.Subscribe(
            [this](MapSelectMainUIPanel*, MapSelectMainUIMapContainer*, StageInfoInMapContainer* stage, int code) {
                codes.push_back(code);
                touched = stage;
            });
        // The view's width and height in world units: 2 high and 2 * 16 / 9, about 3.56, wide.
        map->InitMapSelectMainUIPanel({2.0f * 16.0f / 9.0f, 2.0f});
        ASSERT_EQ(map->MapContainers().size(), 3u);
    }
    // Stages 1 to `last - 1` completed and `last` open.
    void Progress(int last) {
        // Progress(5) completes 1 to 4 and opens 5; Progress(1) skips the loop and opens stage 1
        // alone. A stage's record is created before it is completed. The IsLastStage mark is left
        // alone, so tests that need it set it themselves.
        for (int stage = 1; stage < last; ++stage) {
            userData->CreateStagePlayInfo(stage);
            userData->SetCompleteStage(stage);
        }
        userData->CreateStagePlayInfo(last);
        userData->LastStageLevel = last;
    }
    // Pages count from 1, so 0 can stand for no page. MapContainers() counts from 0: page 2 is
    // entry 1.
    int CurrentPage() const {
        MapSelectMainUIMapContainer* page = map->CurrentMapContainer();
        return page != nullptr ? page->MapIndexNumber.Get() : 0;
    }
    // Looks through hidden pages as well, so a stage can be checked while another page is shown.
    // Null when no page holds the stage.
    StageInfoInMapContainer* Stage(int stage) {
        for (MapSelectMainUIMapContainer* page : map->MapContainers())
            for (StageInfoInMapContainer* node : page->Stages())
                if (node->StageIndexNumber == stage) return node;
        return nullptr;
    }
    // Tells the object's own switch, not whether its parents are active. The name must exist below
    // the map.
    bool Shown(const char* name) { return Find(map->GetGameObject(), name)->ActiveSelf(); }

    MapSelectMainUIPanel* map = nullptr;
    std::vector<int> codes;
    StageInfoInMapContainer* touched = nullptr;
};

TEST_F(MapSelectMainUIPanelTest, ANewSaveShowsPageOneWithStageOneCurrentAndTheRestLocked) {
    map->SetCurrentMapContainer(0, 0);
    RunFrames(2);
    EXPECT_EQ(CurrentPage(), 1);
    EXPECT_TRUE(map->MapContainers()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(map->MapContainers()[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Stage(1)->IsCurrent());
    EXPECT_TRUE(Stage(1)->IsStageSelectAble);
    EXPECT_TRUE(map->MapContainers()[0]->IsArrowShown());
    EXPECT_FALSE(Stage(2)->IsStageSelectAble);
    EXPECT_FALSE(Shown("LeftArrow"));
    EXPECT_TRUE(Shown("RightArrow"));
    Stage(2)->OnClickStage();
    // The event must not be raised at all for a locked stage. The open stage clicked next shows
    // that the subscription works.
    EXPECT_TRUE(codes.empty()) << "a locked stage reports nothing";
    Stage(1)->OnClickStage();
    EXPECT_EQ(codes, std::vector<int>{MapSelectMainUIPanel::CodeStageSelected});
    EXPECT_EQ(touched, Stage(1));
    // Stage 2's path is unlit; no path leads to stage 1.
    StageLineInMapContainer* path = Stage(2)->MapLineContainer();
    ASSERT_NE(path, nullptr);
    for (StageLineCellUI* dot : path->Cells()) EXPECT_EQ(dot->CellState(), StageLineCellUI::CellUnlit);
    EXPECT_EQ(Stage(1)->MapLineContainer(), nullptr);
}

TEST_F(MapSelectMainUIPanelTest, ACompletedStageShowsItsRateAndStarsAndTheNextOnePulsesItsPath) {
    Progress(5);
    userData->SetRecordInfoData(4, 100, 87.5f, 30.0f);
    // The collection number counts from 0 while the stars count from 1, so collection 1 fills
    // Star2 and leaves Star1 shown but empty.
    userData->SetStageCollectionsInfoList(4, 1);
    map->SetCurrentMapContainer(0, 0);
    engine::GameObject& four = Stage(4)->GetGameObject();
    EXPECT_EQ(Find(four, "Rate")->GetComponent<engine::UiLabel>()->Text(), "87.50%");
    EXPECT_EQ(Find(four, "Star2")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_StageCollectionUIStar_Fill");
    EXPECT_EQ(Find(four, "Star1")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_StageCollectionUIStar_Empty");
    EXPECT_TRUE(Find(four, "Star1")->ActiveSelf());
    EXPECT_TRUE(Stage(5)->IsCurrent());
    // The open stage has no result yet, so its rate is hidden rather than shown as zero.
    EXPECT_FALSE(Find(Stage(5)->GetGameObject(), "Rate")->ActiveSelf());
    StageLineInMapContainer* path = Stage(5)->MapLineContainer();
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->IsRoutineRunning("StageLineAnimationModule"));
    for (StageLineCellUI* dot : Stage(4)->MapLineContainer()->Cells())
        EXPECT_EQ(dot->CellState(), StageLineCellUI::CellLit);
    // The pulse goes dot by dot at half-second steps: after 1.1 s the third has started.
    RunFrames(67);
    // At 60 frames a second 67 frames are about 1.12 s. The dots start at 0, 0.5, 1.0 and 1.5 s,
    // so the third, index 2, is running and the fourth is not.
    auto growing = [](StageLineCellUI* dot) {
        return dot->GetGameObject().GetComponent<engine::TweenScale>()->Enabled();
    };
    EXPECT_TRUE(growing(path->Cells()[2]));
    EXPECT_FALSE(growing(path->Cells()[3]));
}

// A hand-over whose stage no page holds (the map asked for with no stage selected) shows the page of
// the last stage.
TEST_F(MapSelectMainUIPanelTest, AStageOnNoPageShowsThePageOfTheLastStage) {
    Progress(12);
    map->SetCurrentMapContainer(1, 0);
    EXPECT_EQ(CurrentPage(), 2);
    EXPECT_TRUE(Stage(12)->IsCurrent());
    // No page holds a stage 40, so this falls back to stage 12's page just as 0 does.
    map->SetCurrentMapContainer(3, 40);
    EXPECT_EQ(CurrentPage(), 2);
}

TEST_F(MapSelectMainUIPanelTest, TheHandOverTurnsTheMapToTheSelectedStagesPage) {
    Progress(14);
    // The second number is the stage to turn to. Stage 4 lies on page 1 and wins over the last
    // stage, 14, which lies on page 2.
    map->SetCurrentMapContainer(3, 4);
    EXPECT_EQ(CurrentPage(), 1);
    EXPECT_FALSE(map->MapContainers()[0]->IsArrowShown()) << "the last stage is on another page";
    EXPECT_FALSE(Shown("LeftArrow"));
}

// The mark of a completed last stage opens the next stage once; a stage that already has a record
// only moves the last stage on, and not again at the next visit.
TEST_F(MapSelectMainUIPanelTest, TheNextOfferedStageOpensOnce) {
    Progress(3);
    // A completed stage alone does not open the next one; the mark set on the following line is
    // what the hand-over acts on and then clears.
    userData->SetCompleteStage(3);
    userData->IsLastStage = true;
    map->SetCurrentMapContainer(0, 0);
    EXPECT_EQ(userData->LastStageLevel.Get(), 4);
    EXPECT_FALSE(userData->IsLastStage);
    ASSERT_TRUE(userData->CheckExistStagePlayInfo(4));
    const auto offered = balance->GetStageMapData(4).StageMissionInfoList;
    const int mission = userData->GetStageMissionData(4).IndexNumber;
    // The mission may be any of those offered for the stage, so the test asks for membership and
    // not for one value.
    EXPECT_NE(std::find(offered->begin(), offered->end(), mission), offered->end());

    userData->CreateStagePlayInfo(5);
    userData->IsLastStage = true;
    map->SetCurrentMapContainer(0, 0);
    // The first call moves the last stage from 4 to 5 and clears the mark. Were the mark left set,
    // this second call would go on past 5.
    map->SetCurrentMapContainer(0, 0);
    EXPECT_EQ(userData->LastStageLevel.Get(), 5);
    EXPECT_FALSE(userData->IsLastStage);
}

TEST_F(MapSelectMainUIPanelTest, AfterTheLastStageNoStageIsCurrentAndPageTwoOffersPageThree) {
    Progress(20);
    userData->SetCompleteStage(20);
    userData->IsLastStage = true;
    map->SetCurrentMapContainer(0, 0);
    EXPECT_EQ(CurrentPage(), 2);
    // There is no further stage to open, so the mark is not used up here, unlike after stage 3.
    EXPECT_TRUE(userData->IsLastStage);
    EXPECT_FALSE(map->MapContainers()[1]->IsArrowShown());
    // Page 3 becomes reachable with stage 20 completed; with stage 12 as the last one this arrow
    // is hidden.
    EXPECT_TRUE(Shown("RightArrow"));
    EXPECT_TRUE(Shown("LeftArrow"));
}

TEST_F(MapSelectMainUIPanelTest, TheArrowsSlideThePagesAndTheEndsOnlyRingTheAlarm) {
    Progress(12);
    map->SetCurrentMapContainer(0, 0);
    ASSERT_EQ(CurrentPage(), 2);
    EXPECT_FALSE(Shown("RightArrow")) << "page 3 waits for stage 20";
    map->OnClickMapChangeLeftArrowButton();
    EXPECT_TRUE(map->IsSliding());
    // The current page changes when the slide starts, not when it ends, so IsSliding is what tells
    // whether the pages have come to rest.
    EXPECT_EQ(CurrentPage(), 1);
    // 25 frames are about 0.42 s, enough for the slide to finish. After it the old page is
    // switched off and the new one rests at x = 0.
    RunFrames(25);
    EXPECT_FALSE(map->IsSliding());
    EXPECT_FALSE(map->MapContainers()[1]->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(map->MapContainers()[0]->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(Shown("RightArrow"));
    EXPECT_FALSE(Shown("LeftArrow"));
    // There is no page before the first, so this press must start no slide and leave the page as
    // it is.
    map->OnClickMapChangeLeftArrowButton();
    EXPECT_FALSE(map->IsSliding());
    EXPECT_EQ(CurrentPage(), 1);
    map->OnClickMapChangeRightArrowButton();
    RunFrames(25);
    EXPECT_EQ(CurrentPage(), 2);
    EXPECT_TRUE(Stage(12)->IsCurrent());
}

TEST_F(MapSelectMainUIPanelTest, TheCountsAndThePotionCountDown) {
    userData->SetGameItem(2, 1250);
    // Zero is shown as "0" and does not empty the label.
    userData->SetGameItem(1, 0);
    userData->SetGameItem(8801, 7);
    // The labels are filled by these two calls, so the items have to be set first.
    map->SetGameMoneyNCoinDisplayInfo();
    map->SetHealingPotionItemDisplayInfo();
    auto text = [&](const char* path) {
        return Find(map->GetGameObject(), path)->GetComponent<engine::UiLabel>()->Text();
    };
    EXPECT_EQ(text("GameCoin/Value"), "1,250");
    EXPECT_EQ(text("GameMoney/Value"), "0");
    EXPECT_EQ(text("HealingPotion/Value"), "7");
    EXPECT_EQ(text("HealingPotion/Recharge"), "MAX");
}

}  // namespace
