/*
 * Steps a ChangeMapPanel through its slides frame by frame and checks what it reports, where it
 * rests and whether it stays switched on. The fixture's constructor builds the panel and records
 * its codes into one vector; comparing the whole vector checks order and absence as well as
 * presence. Start codes arrive inside the call that starts a slide, so they are compared before a
 * frame runs, and end codes after counted frames. Positions at rest are compared exactly, so a
 * slide has to land on its resting place, not merely near it.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiLabel.h"
#include "gameplay_ui/ChangeMapPanel.h"

namespace {

using panel_test::PanelTest;

class ChangeMapPanelTest : public PanelTest {
protected:
    ChangeMapPanelTest() {
        curtain = Make<ChangeMapPanel>("ChangeMapPanel");
        Record(curtain->ChangeMapPanelEvent, codes);
    }
    float X() const { return curtain->GetTransform().Position().x; }
    engine::GameObject& StageNumber() { return *Find(curtain->GetGameObject(), "StageNumber"); }

    ChangeMapPanel* curtain = nullptr;
    std::vector<int> codes;
};

struct SlideCase {
    const char* name;
    // 0 to 3 pick the switch case of that number; another value falls to the default, so the
    // table's 4 starts ChangeMapPanelStartGameExit.
    int slide;  // which operation starts it
    std::vector<int> startCodes;
    int endCode;
    float restX;
    bool staysOn;
    bool stageShown;
};

class Slides : public ChangeMapPanelTest, public ::testing::WithParamInterface<SlideCase> {};

// One second of scaled time to cross, the end code one frame later, then parked where the next
// slide starts.
TEST_P(Slides, TakeOneSecondAndReportTheirCodesInOrder) {
    const SlideCase& c = GetParam();
    // Set before the slide starts, because the label is read straight after the call with no frame
    // in between.
    userData->SelectStageLevel = 7;
    switch (c.slide) {
        case 0:
            curtain->ChangeMapPanelEntree();
            break;
        case 1:
            curtain->ChangeMapPanelExit();
            break;
        case 2:
            curtain->ChangeMapPanelReviveEntree();
            break;
        case 3:
            curtain->ChangeMapPanelReviveExit();
            break;
        default:
            curtain->ChangeMapPanelStartGameExit();
            break;
    }
    EXPECT_EQ(codes, c.startCodes) << "the start code comes inside the call";
    EXPECT_EQ(StageNumber().ActiveSelf(), c.stageShown);
    if (c.stageShown) {
        EXPECT_EQ(StageNumber().GetComponent<engine::UiLabel>()->Text(), "7");
    }
    // The first frame adds no motion, so 60 frames give 59 steps of 1/60 second and the 61st
    // completes the second.
    RunFrames(60);
    EXPECT_EQ(codes, c.startCodes) << "not yet at the end after 59 frames of motion";
    RunFrames(1);
    std::vector<int> all = c.startCodes;
    all.push_back(c.endCode);
    EXPECT_EQ(codes, all);
    EXPECT_EQ(X(), c.restX);
    EXPECT_EQ(curtain->GetGameObject().ActiveSelf(), c.staysOn);
    RunFrames(10);
    EXPECT_EQ(codes, all) << "each slide reports once";
}

// The covering slides rest at 0 and stay on; the opening ones rest at -4.5 and switch the object
// off.
INSTANTIATE_TEST_SUITE_P(EverySlide, Slides,
                         ::testing::Values(SlideCase{"Entree", 0, {}, 11, 0.0f, true, false},
                                           SlideCase{"Exit", 1, {}, 21, -4.5f, false, false},
                                           SlideCase{"ReviveEntree", 2, {31}, 32, 0.0f, true, true},
                                           SlideCase{"ReviveExit", 3, {41}, 42, -4.5f, false, true},
                                           SlideCase{"StartGameExit", 4, {71}, 72, -4.5f, false, true}),
                         [](const ::testing::TestParamInfo<SlideCase>& info) { return info.param.name; });

TEST_F(ChangeMapPanelTest, AStageStartCoversAtOnceAndTheOpeningFollows) {
    userData->SelectStageLevel = 12;
    curtain->ChangeMapPanelStartGameEntree();
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(X(), 0.0f);
    EXPECT_TRUE(curtain->GetGameObject().ActiveSelf());
    EXPECT_EQ(StageNumber().GetComponent<engine::UiLabel>()->Text(), "12");
    RunFrames(120);
    EXPECT_TRUE(codes.empty()) << "it waits, covered, for the opening";
    curtain->ChangeMapPanelStartGameExit();
    RunFrames(61);
    EXPECT_EQ(codes, (std::vector<int>{71, 72}));
}

TEST_F(ChangeMapPanelTest, AtTimeScaleZeroASlideHoldsStill) {
    curtain->ChangeMapPanelEntree();
    RunFrames(30);
    const float halfway = X();
    EXPECT_GT(halfway, -4.5f);
    EXPECT_LT(halfway, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    RunFrames(120);
    EXPECT_EQ(X(), halfway);
    EXPECT_TRUE(codes.empty());
    engine::Time::SetTimeScale(1.0f);
    // Of the first 30 frames 29 moved the panel, which leaves 31; 40 are enough once time runs
    // again.
    RunFrames(40);
    EXPECT_EQ(codes, std::vector<int>{11});
}

TEST_F(ChangeMapPanelTest, ANewSlideReplacesARunningOneWhoseEndIsNeverReported) {
    curtain->ChangeMapPanelReviveEntree();
    RunFrames(20);
    curtain->ChangeMapPanelReviveExit();
    EXPECT_EQ(X(), 0.0f) << "the opening starts from the covering place";
    // Long enough for both slides to end: a 32 from the replaced one would show up in the list.
    RunFrames(120);
    EXPECT_EQ(codes, (std::vector<int>{31, 41, 42}));
}


}  // namespace
