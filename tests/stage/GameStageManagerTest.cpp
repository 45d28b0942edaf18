/*
 * Builds stage sections from map records and pattern-set templates, then drives the changes
 * between the main, underground and inner sections. A test first registers its pattern sets and
 * map records, and then calls Build, because activating the manager builds the sections at once.
 * From there it steps frames or calls the late pass itself, and compares positions, active flags
 * and the event codes collected in _codes. Camera, user data, logged errors and the frame stepper
 * come from the shared fixture, so the expected code lists depend on how many frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Template.h"
#include "stage/GameStageManager.h"
#include "stage/GameStageSet.h"
#include "stage/PatternObjectSet.h"
#include "stage/StartingInfoObject.h"
#include "support/stage/StageTestSupport.h"

namespace {

using Mode = GameStageSet::GameStageSetMode;
using stagetest::ScreenHeight;
using stagetest::ScreenWidth;

class GameStageManagerTest : public stagetest::StageFixture {
protected:
    GameStageManagerTest() {
        _assets.Template("Stage/GameStageSet", R"({"name": "GameStageSet", "components": [{"type": "GameStageSet"}]})");
        // A: ground 10 wide about its origin; B: ground 6 wide about x = 1 (measured centre x 1).
        PatternSet("1/Main/A", 10.0f, 0.0f, Marker(StartingInfoObject::StartMarker, -4.0f, 3));
        // B is deliberately off centre: its ground spans -2 to 4 around its own origin, so
        // chaining by the origin instead of the measured extent would give a wrong position.
        PatternSet("1/Main/B", 6.0f, 1.0f, Marker(StartingInfoObject::EndMarker, 3.0f, 1));
        PatternSet("1/Mode/U", 12.8f, 0.0f, Marker(StartingInfoObject::StartMarker, 0.0f));
        PatternSet("1/Mode/I", 12.8f, 0.0f, Marker(StartingInfoObject::StartMarker, 0.0f));
    }

    // The controller is kept inactive while the component is added, so that the template and the
    // code listener are in place before activation triggers the build. Activated first, the
    // manager would look for its template before it had one. SetStage has to come earlier still,
    // since the records are read during the build.
    GameStageManager* Build() {
        auto* controller = engine::GameObject::Create("Controller");
        controller->SetActive(false);
        auto* manager = controller->AddComponent<GameStageManager>();
        manager->_gameStageSet = engine::Template::Find("Stage/GameStageSet");
        manager->GameStageManagerModeChangeEvent.Subscribe([this](int code) { _codes.push_back(code); });
        controller->SetActive(true);
        return manager;
    }

    static MapDataStruct Map(int index, int createMode, const char* stageSet, int parallax = 0) {
        return MapDataStruct::SetMapData(index, createMode, stageSet, "", parallax);
    }

    // Mode-change codes in the order they were raised; tests clear it between two changes so that
    // each list covers one change.
    std::vector<int> _codes;
};

// Uses at(), so an index past the end throws instead of reading beyond the list.
PatternObjectSet* SetAt(GameStageSet* stage, std::size_t i) {
    return stage->PatternObjectSets().at(i).Get();
}

TEST_F(GameStageManagerTest, ChainsTwoSetsOfTheMainMapFromTheFirstScreenEdge) {
    // The stray blanks around the names and the plus sign are part of the check: both names still
    // have to resolve.
    SetStage(Map(1, 1, " A +  B "));
    GameStageManager* manager = Build();
    GameStageSet* main = manager->CurrentStageSet();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->StageSetMode(), Mode::MAIN);
    ASSERT_EQ(main->PatternObjectSets().size(), 2u) << "names trimmed, string order";
    PatternObjectSet* a = SetAt(main, 0);
    PatternObjectSet* b = SetAt(main, 1);
    EXPECT_EQ(a->GetGameObject().Name(), "A");
    // A: left edge half a screen left of the camera; B begins where A's measured extent ends.
    EXPECT_NEAR(a->GetTransform().Position().x, 5.0f - ScreenWidth / 2, 1e-5f);
    // With a screen 12.8 wide, A stands at 5 - 6.4 = -1.4 and its ground ends at 3.6. B then needs
    // x = 5.6, because its ground starts 2 left of its origin.
    EXPECT_NEAR(b->GetTransform().Position().x, -1.0f + 3.0f + 5.0f + (5.0f - ScreenWidth / 2), 1e-5f);
    EXPECT_NEAR(b->GetTransform().Position().x - 2.0f, a->GetTransform().Position().x + 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(a->GetTransform().Position().y, 0.0f);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().y, 0.0f);
    // Camera limits come from the original positions: the first screen of A at 0, of B at 10.
    EXPECT_NEAR(a->PatternSetOriginalPosition().x, 0.0f, 1e-5f);
    // Original positions leave out the half-screen shift that the transforms carry: B's is 10, the
    // full width of A, although its transform stands at 5.6.
    EXPECT_NEAR(b->PatternSetOriginalPosition().x, 10.0f, 1e-5f);
    EXPECT_FLOAT_EQ(b->PatternSetSize().y, ScreenHeight) << "a low set counts as one screen high";
    EXPECT_FALSE(a->GetGameObject().ActiveSelf()) << "built sets wait hidden for the first late pass";
}

// Modes 2 and 3 stack the second set instead of placing it to the right. Both cases share the
// horizontal rule and differ in the sign of the one-screen step.
TEST_F(GameStageManagerTest, ChainsUpwardsOnTopAndDownwardsOneScreenBelow) {
    struct Case {
        int createMode;
        float secondY;
    };
    for (Case c : {Case{2, ScreenHeight}, Case{3, -ScreenHeight}}) {
        SCOPED_TRACE(c.createMode);
        SetStage(Map(1, c.createMode, "A+B"));
        GameStageManager* manager = Build();
        GameStageSet* main = manager->CurrentStageSet();
        ASSERT_EQ(main->PatternObjectSets().size(), 2u);
        EXPECT_EQ(static_cast<int>(main->CurrentStageSetCreateMode()), c.createMode);
        PatternObjectSet* b = SetAt(main, 1);
        // Stacked sets each start at the left screen edge: B stands at 3 - 1 - 6.4 = -4.4, and its
        // ground, starting 2 further left, begins at -6.4.
        EXPECT_NEAR(b->GetTransform().Position().x, 3.0f - 1.0f - ScreenWidth / 2, 1e-5f);
        EXPECT_NEAR(b->GetTransform().Position().y, c.secondY, 1e-5f);
        EXPECT_EQ(b->CurrentCreateMode(), c.createMode == 2
                                              ? PatternObjectSet::PatternObjectSetCreateMode::VERTICAL_UP
                                              : PatternObjectSet::PatternObjectSetCreateMode::VERTICAL_DOWN);
        // Manager and main section are destroyed separately, and a frame is run, so that the next
        // case starts without the pair built here.
        engine::Object::Destroy(&manager->GetGameObject());
        engine::Object::Destroy(&main->GetGameObject());
        Frames(1);
    }
}

// Visibility is decided in the late pass from the character's position against a window around
// each set. Switching a section off hides its sets immediately, but switching it on merely allows
// the next late pass to show them again.
TEST_F(GameStageManagerTest, TheLatePassShowsTheSetsNearTheCharacterAndSwitchingOffHidesThem) {
    SetStage(Map(1, 1, "A+B"));
    GameStageManager* manager = Build();
    GameStageSet* main = manager->CurrentStageSet();
    PatternObjectSet* a = SetAt(main, 0);
    PatternObjectSet* b = SetAt(main, 1);
    manager->FrameLateUpdate(0.016f, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(a->IsVisible());
    EXPECT_TRUE(b->IsVisible()) << "B's window opens at 10 - 3 - 12.8";
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    // A's window closes once the character is a screen past 0 + 10.
    manager->FrameLateUpdate(0.016f, {23.0f, 0.0f, 0.0f});
    // A's window closes at 0 + 10 + 12.8 = 22.8, so a character at 23 is just outside it.
    EXPECT_FALSE(a->IsVisible());
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_TRUE(b->IsVisible());
    main->SetActiveStageSet(false);
    EXPECT_FALSE(b->IsVisible());
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    main->SetActiveStageSet(true);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf()) << "shown again only by the next late pass";
    manager->FrameLateUpdate(0.016f, {23.0f, 0.0f, 0.0f});
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
}

// Sections other than the main one are built up front but kept inactive at parking positions far
// from the main stage. The records cover the odd cases too: 10003 has a blank set string and
// yields no section, while 20002 has the unknown create mode 7 and yields an empty one.
TEST_F(GameStageManagerTest, ParksUndergroundAndInnerSectionsSwitchedOff) {
    SetStage(Map(1, 1, "A+B"), {Map(10001, 1, "U", 1), Map(10002, 1, "U", 2), Map(10003, 1, "  ")},
             {Map(20001, 2, "I"), Map(20002, 7, "I")});
    GameStageManager* manager = Build();
    ASSERT_EQ(manager->GameStageSetListUnderground().size(), 2u) << "a blank stage-set string builds no section";
    ASSERT_EQ(manager->GameStageSetListInner().size(), 2u);
    GameStageSet* underground = manager->GetGameStageSetListUnderground(10002);
    ASSERT_NE(underground, nullptr);
    EXPECT_FALSE(underground->GetGameObject().ActiveSelf());
    // The two kinds park in different places: underground at x 0, inner at x -200, both 100 below
    // the main stage.
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{0.0f, -100.0f, 0.0f}));
    EXPECT_EQ(manager->GetGameStageSetListInner(20001)->GetTransform().Position(),
              (engine::Vector3{-200.0f, -100.0f, 0.0f}));
    // Fetched by list position, because a lookup by number cannot find a section that never took
    // over its record's number.
    GameStageSet* odd = manager->GameStageSetListInner().at(1).Get();
    EXPECT_EQ(odd->StageSetMode(), Mode::NONE) << "an unknown create mode makes an empty section";
    EXPECT_EQ(manager->GetGameStageSetListInner(20002), nullptr) << "and keeps none of the record's numbers";
    EXPECT_TRUE(odd->PatternObjectSets().empty());
    EXPECT_EQ(manager->GetGameStageUndergroundParallaxInfo(10002), 2);
    // An index without a record gives 0 instead of failing.
    EXPECT_EQ(manager->GetGameStageUndergroundParallaxInfo(99), 0);
}

TEST_F(GameStageManagerTest, ReportsTheStartedSectionAndFindsItsMarkers) {
    SetStage(Map(1, 1, "A+B"));
    GameStageManager* manager = Build();
    std::vector<PatternObjectSet*> reported;
    // Subscribing after Build is early enough, since the report comes with the first frame and not
    // with the build.
    manager->GameStageManagerFirstLastPatternObjectSetEvent.Subscribe(
        [&](GameStageSet*, PatternObjectSet* first, PatternObjectSet* last) {
            reported = {first, last};
        });
    Frames(1);
    GameStageSet* main = manager->CurrentStageSet();
    ASSERT_EQ(reported.size(), 2u) << "the first frame starts the main section";
    EXPECT_EQ(reported[0], SetAt(main, 0));
    EXPECT_EQ(reported[1], SetAt(main, 1));
    EXPECT_EQ(manager->FirstPatternObjectSet(), SetAt(main, 0));

    StartingInfoObject* start = manager->GetStartingInfoObjectGameStartPoint();
    StartingInfoObject* end = manager->GetStartingInfoObjectGameEndPoint();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->StageMapEntryMotionType(), 3);
    // The marker was placed at -4 inside A, so its world x is A's x - 4; it moves with the set
    // through the chaining shift.
    EXPECT_NEAR(start->GetTransform().Position().x, SetAt(main, 0)->GetTransform().Position().x - 4.0f, 1e-5f);
    EXPECT_EQ(end->StartOrEnd(), StartingInfoObject::EndMarker);
    EXPECT_EQ(end->GetGameObject().Parent(), &SetAt(main, 1)->GetGameObject())
        << "found in its hidden set without switching it on for good";
    // B is still hidden because no late pass has shown it. The search has to reach markers in
    // inactive sets and leave the active flag as it found it.
    EXPECT_FALSE(SetAt(main, 1)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(_errors.empty());
}

// A and C both carry a start marker. The search does not stop at the first hit, so the one in C,
// the later set, is returned.
TEST_F(GameStageManagerTest, TheLastSetWithAnActiveMarkerWins) {
    PatternSet("1/Main/C", 4.0f, 0.0f, Marker(StartingInfoObject::StartMarker, 1.0f));
    SetStage(Map(1, 1, "A+C"));
    GameStageManager* manager = Build();
    StartingInfoObject* start = manager->GetStartingInfoObjectGameStartPoint();
    EXPECT_EQ(start->GetGameObject().Parent(), &SetAt(manager->CurrentStageSet(), 1)->GetGameObject());
}

// When no set has the wanted marker, a replacement is made at the origin of the first set for the
// start and of the last set for the end. Callers thus get a usable object, never null, in both
// cases.
TEST_F(GameStageManagerTest, AMissingMarkerStandsInAtTheSetsOriginAndIsLoggedOnce) {
    PatternSet("1/Main/Bare", 10.0f, 0.0f);
    SetStage(Map(1, 1, "Bare+Bare"));
    GameStageManager* manager = Build();
    StartingInfoObject* start = manager->GetStartingInfoObjectGameStartPoint();
    ASSERT_NE(start, nullptr);
    // The second request returns the same replacement, which is also why the start adds one logged
    // error and not two.
    EXPECT_EQ(start, manager->GetStartingInfoObjectGameStartPoint());
    EXPECT_EQ(start->StageMapEntryMotionType(), 0);
    EXPECT_EQ(start->GetTransform().Position(), SetAt(manager->CurrentStageSet(), 0)->GetTransform().Position());
    StartingInfoObject* end = manager->GetStartingInfoObjectGameEndPoint();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetTransform().Position(), SetAt(manager->CurrentStageSet(), 1)->GetTransform().Position());
    EXPECT_EQ(_errors.size(), 2u) << "one for the start, one for the end";
}

// One bad name does not end the chain: A and B are still built, and the log gives the full
// template path that was looked up.
TEST_F(GameStageManagerTest, AnUnknownSetNameIsSkippedAndLogged) {
    SetStage(Map(1, 1, "A+Nowhere+B"));
    GameStageManager* manager = Build();
    EXPECT_EQ(manager->CurrentStageSet()->PatternObjectSets().size(), 2u);
    ASSERT_EQ(_errors.size(), 1u);
    EXPECT_NE(_errors[0].find("StagePatternSet/1/Main/Nowhere"), std::string::npos);
}

// The stage-set template contains a manager that points back at the same template. Without a
// guard, each instance would wake another manager and build again without end. The outer manager
// must still finish its section, with a single logged error.
TEST_F(GameStageManagerTest, AStageSetTemplateHoldingAManagerBuildsOnce) {
    _assets.Template("Stage/Loop", R"({"name": "Loop", "components": [{"type": "GameStageSet"}], "children": [
        {"name": "Inner", "components": [{"type": "GameStageManager", "fields": {"_gameStageSet": "Stage/Loop"}}]}]})");
    SetStage(Map(1, 1, "A"));
    // Build() is not used here because it assigns the ordinary stage-set template.
    auto* controller = engine::GameObject::Create("Controller");
    controller->SetActive(false);
    auto* manager = controller->AddComponent<GameStageManager>();
    manager->_gameStageSet = engine::Template::Find("Stage/Loop");
    controller->SetActive(true);
    ASSERT_NE(manager->CurrentStageSet(), nullptr);
    EXPECT_EQ(manager->CurrentStageSet()->PatternObjectSets().size(), 1u);
    EXPECT_EQ(_errors.size(), 1u);
}

// A code raised on a pattern object travels through its set and section to the manager, which adds
// the section and set it came from. Not every code is passed on: 11001 arrives, 900003 is held
// back.
TEST_F(GameStageManagerTest, RelaysObjectCodesFromThePatternSets) {
    SetStage(Map(1, 1, "A"));
    GameStageManager* manager = Build();
    std::vector<int> relayed;
    manager->GameStageManagerEvent.Subscribe(
        [&](GameStageSet* stage, PatternObjectSet* set, PatternObject*, int state) {
            EXPECT_EQ(stage, manager->CurrentStageSet());
            EXPECT_EQ(set, SetAt(stage, 0));
            relayed.push_back(state);
        });
    PatternObject* ground = SetAt(manager->CurrentStageSet(), 0)->PatternObjects().at(0).Get();
    ground->PatternObjectStateEvent.Raise(ground, 11001);
    ground->PatternObjectStateEvent.Raise(ground, 900003);
    EXPECT_EQ(relayed, (std::vector<int>{11001}));
}

// The change runs as a routine: it raises a code and places the target at once, swaps the sections
// after the given time, and raises a follow-up code a little later. The frame counts are chosen to
// fall between those points, so altering a wait in the routine moves the expected lists.
TEST_F(GameStageManagerTest, CurtainChangeIntoTheUndergroundAndBack) {
    SetStage(Map(1, 1, "A+B"), {Map(10001, 1, "U")});
    GameStageManager* manager = Build();
    GameStageSet* main = manager->GameStageSetMain();
    GameStageSet* underground = manager->GetGameStageSetListUnderground(10001);
    Frames(1);

    manager->StartRoutine("Change", manager->ChangeStageFromMainToUnderground(1.0f, 10001, 2));
    EXPECT_EQ(_codes, (std::vector<int>{31}));
    EXPECT_TRUE(underground->GetGameObject().ActiveSelf());
    // One screen of 7.2 plus a gap of 0.5 below the main section, so y is -7.7; parked at -100 it
    // could not be the neighbour below.
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{0.0f, -ScreenHeight - 0.5f, 0.0f}));
    EXPECT_TRUE(manager->IsChangeStageState());
    manager->StartRoutine("Other", manager->ChangeStageFromMainToInner(0.0f, 20001, 1));
    Frames(30);
    EXPECT_EQ(_codes, (std::vector<int>{31})) << "no second change while one runs";
    // Seventy frames in all, just past the one second asked for at 60 frames a second.
    Frames(40);
    EXPECT_EQ(_codes, (std::vector<int>{31, 32}));
    EXPECT_EQ(manager->CurrentStageSet(), underground);
    EXPECT_EQ(manager->CurrentGameStageSetMode(), Mode::UNDERGROUND);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());
    EXPECT_EQ(_camera->GetGameObject().GetTransform().Position(), (engine::Vector3{0.0f, -ScreenHeight - 0.5f, 0.0f}));
    EXPECT_FALSE(manager->IsChangeStageState());
    Frames(13);
    EXPECT_EQ(_codes, (std::vector<int>{31, 32, 34}));

    _codes.clear();
    // The way back takes the camera position from the caller. The main section is switched on
    // right away, yet the swap comes later than on the way in, and the underground then returns to
    // its parking position.
    manager->StartRoutine("Back", manager->ChangeStageFromUndergroundToMain(1.0f, 1, {5.0f, 0.0f, -10.0f}));
    EXPECT_TRUE(main->GetGameObject().ActiveSelf());
    Frames(31);
    EXPECT_EQ(_codes, (std::vector<int>{41}));
    Frames(61);
    EXPECT_EQ(_codes, (std::vector<int>{41, 42}));
    EXPECT_EQ(manager->CurrentStageSet(), main);
    EXPECT_EQ(_camera->GetGameObject().GetTransform().Position().x, 5.0f);
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{0.0f, -100.0f, 0.0f}));
    EXPECT_FALSE(underground->GetGameObject().ActiveSelf());
    Frames(13);
    EXPECT_EQ(_codes, (std::vector<int>{41, 42, 43}));
}

// Covers an id without a section and two returns requested while the main section is current. Each
// must end without raising a code, since listeners would otherwise react to a change that never
// happens.
TEST_F(GameStageManagerTest, ChangesThatCannotBeginDoNothing) {
    SetStage(Map(1, 1, "A"), {Map(10001, 1, "U")}, {Map(20001, 2, "I")});
    GameStageManager* manager = Build();
    manager->StartRoutine("Missing", manager->ChangeStageFromMainToUnderground(0.0f, 10009, 1));
    manager->StartRoutine("NotThere", manager->ChangeStageFromUndergroundToMain(0.0f, 1, {}));
    manager->StartRoutine("NotThere", manager->ReviveChangeStageFromInnerToMain(0.0f));
    Frames(60);
    EXPECT_TRUE(_codes.empty());
    EXPECT_EQ(manager->CurrentGameStageSetMode(), Mode::MAIN);
}

// Entering moves both the inner section and the camera to x -100. The revive return raises the
// single code 91 and parks the section again, but does not touch the camera, so its position stays
// where the entry left it.
TEST_F(GameStageManagerTest, InnerSectionAndTheReviveReturnLeaveTheCameraAlone) {
    SetStage(Map(1, 1, "A"), {}, {Map(20001, 2, "I")});
    GameStageManager* manager = Build();
    GameStageSet* inner = manager->GetGameStageSetListInner(20001);
    manager->StartRoutine("In", manager->ChangeStageFromMainToInner(0.0f, 20001, 0));
    Frames(20);
    EXPECT_EQ(_codes, (std::vector<int>{51, 52})) << "entry type 0 raises no follow-up";
    EXPECT_EQ(inner->GetTransform().Position(), (engine::Vector3{-100.0f, 0.0f, 0.0f}));
    EXPECT_EQ(_camera->GetGameObject().GetTransform().Position(), (engine::Vector3{-100.0f, 0.0f, 0.0f}));
    _codes.clear();
    manager->StartRoutine("Revive", manager->ReviveChangeStageFromInnerToMain(0.0f));
    Frames(40);
    EXPECT_EQ(_codes, (std::vector<int>{91}));
    EXPECT_EQ(_camera->GetGameObject().GetTransform().Position(), (engine::Vector3{-100.0f, 0.0f, 0.0f}));
    EXPECT_EQ(inner->GetTransform().Position(), (engine::Vector3{-200.0f, -100.0f, 0.0f}));
    EXPECT_EQ(manager->CurrentGameStageSetMode(), Mode::MAIN);
}

// Here the sections stay put and the camera's place changes, driven by a speed instead of a
// waiting time. The underground is set below the x passed in, so the fall continues straight down
// from there.
TEST_F(GameStageManagerTest, TheFallIntoTheUndergroundFollowsTheCameraDownAndTheJumpBackUp) {
    SetStage(Map(1, 1, "A"), {Map(10001, 1, "U")});
    GameStageManager* manager = Build();
    GameStageSet* underground = manager->GetGameStageSetListUnderground(10001);
    manager->StartRoutine("Fall", manager->ChangeStageActiveFromMainToUnderground({3.0f, 0.0f, 0.0f}, 60.0f, 10001));
    EXPECT_EQ(_codes, (std::vector<int>{11}));
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{3.0f, -ScreenHeight - 0.5f, 0.0f}));
    // At speed 60 the camera covers 1 unit a frame, so the drop of 7.7 needs 8 steps; twelve
    // frames leave room for the finish.
    Frames(12);
    EXPECT_EQ(_codes, (std::vector<int>{11, 12}));
    EXPECT_EQ(_camera->GetGameObject().GetTransform().Position(), (engine::Vector3{3.0f, -ScreenHeight - 0.5f, 0.0f}));
    _codes.clear();
    manager->StartRoutine("Jump", manager->ChangeStageActiveFromUndergroundToMain(60.0f));
    Frames(32);
    EXPECT_EQ(_codes, (std::vector<int>{21, 22}));
    EXPECT_FLOAT_EQ(_camera->GetGameObject().GetTransform().Position().y, 0.0f);
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{0.0f, -100.0f, 0.0f}));
    EXPECT_EQ(manager->CurrentStageSet(), manager->GameStageSetMain());
}

// The selected stage is built and its achievement elements counted afresh.
TEST_F(GameStageManagerTest, BuildsTheSelectedStageAndCountsTheElementsOfEverySection) {
    // Builds the JSON child list for a number of coins, with commas between entries alone so that
    // further children can be appended.
    auto coins = [](int count) {
        std::string children;
        for (int i = 0; i < count; ++i) {
            if (i > 0) children += ", ";
            children +=
                R"({"name": "Coin", "components": [{"type": "SizedPiece", "fields": {"patternObjectType": 30}}]})";
        }
        return children;
    };
    PatternSet("4/Main/M", 10.0f, 0.0f, coins(2));
    PatternSet("4/Mode/C", 10.0f, 0.0f, coins(3) + R"(, {"name": "Bird", "components": [{"type": "SizedPiece",
        "fields": {"patternObjectType": 24}}]})");
    _stageLevel = 4;
    SetStage(Map(4, 1, "M"), {Map(10001, 1, "C")}, {Map(20001, 2, "C")});
    _userData->SelectStageLevel = 4;
    // A leftover total that must vanish: the expected sum is 8, where adding to the old value
    // would give 58. Set C is used by two sections and therefore counts twice.
    _userData->GameStageTotalAchievementElementCount = 50;
    GameStageManager* manager = Build();
    ASSERT_NE(manager->CurrentStageSet(), nullptr);
    EXPECT_EQ(manager->CurrentStageSet()->StageLevel(), 4);
    EXPECT_EQ(static_cast<int>(_userData->GameStageTotalAchievementElementCount), 2 + 3 + 3)
        << "reset, then every section's coins; the bound enemy does not count";
}

}  // namespace
