/*
 * Feeds simulated fingers, keys and a parsed input script to a controller panel and checks the
 * integer codes it raises frame by frame. Input is given through the fixture before the Frame call
 * that acts on it, and Frame hands back that frame's codes in the order they came. Codes raised by
 * calling the panel directly are read from the fixture's own list, which the tests clear by hand.
 * Further tests cover camera size and panel placement for different screen shapes, the limits of a
 * swipe, and the buttons with the bullet count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ControllerPanelFixture.h"
#include "engine/input/InputScript.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "stage/KZRatioCamera.h"

namespace {

using Codes = std::vector<int>;
using engine::Key;
using engine::Vector2;

// A frame without a held direction raises this code, the 10 spoken of further down; a held
// direction raises its own code in its place.
constexpr int NoDirection = KZControllerPanel::NoDirectionState;
constexpr int Left = KZControllerPanel::LeftDirectionState;
constexpr int Right = KZControllerPanel::RightDirectionState;

// ---- Placement for the screen's shape ----

struct ScreenCase {
    int width;
    int height;
    // Expected size of both cameras: 1024 / 768 is 1.333, rounded to 1.33, which gives 1.2; 1080 /
    // 720 is 1.5, which gives 1.07; the wider shapes stay at 1.
    float cameraSize;
    Vector2 panelPosition;
};

class ControllerPlacementTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ControllerPlacementTest, TheRatioCameraSizesTheCamerasAndThePanelFollowsWithEveryButtonOnScreen) {
    const ScreenCase& screen = GetParam();
    stagetest::ControllerPanelFixture scene(screen.width, screen.height);
    ASSERT_TRUE(scene.Ready());
    EXPECT_FLOAT_EQ(scene.mainCamera->orthographicSize, screen.cameraSize);
    EXPECT_FLOAT_EQ(scene.uiCamera->orthographicSize, screen.cameraSize);

    // The hub hands the interface camera's size over before the first frame.
    scene.panel->RatioCameraReposition(scene.uiCamera->orthographicSize);
    // Read before a frame has run, so the move has to happen inside the RatioCameraReposition call
    // itself.
    engine::Vector3 placed = scene.panel->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(placed.x, screen.panelPosition.x);
    EXPECT_FLOAT_EQ(placed.y, screen.panelPosition.y);
    EXPECT_FLOAT_EQ(placed.z, 0.0f);

    // The sides' groups take their places at the first frame.
    scene.Frame();
    Vector2 view = scene.uiCamera->WorldViewSize();
    Vector2 middle = scene.uiCamera->GetTransform().Position().XY();
    // The view is centred on the camera, so half its size either way gives the visible rectangle
    // in world units. A part is wholly inside when both its min and max corners are.
    engine::UiRect shown{middle - view * 0.5f, middle + view * 0.5f};
    for (const char* part : {"LeftDirection", "RightDirection", "Attack1Button", "Attack2Button", "JumpButton",
                             "EnterButton", "BulletItemIcon"}) {
        engine::UiRect rect = scene.Part(part)->GetComponent<engine::UiWidget>()->WorldRect();
        EXPECT_TRUE(shown.Contains(rect.min) && shown.Contains(rect.max)) << part << " is off the screen";
    }
    // Each direction collider covers its picture.
    for (const char* part : {"LeftDirection", "RightDirection"}) {
        engine::BoxCollider* collider = scene.Part(part)->GetComponent<engine::BoxCollider>();
        engine::UiRect rect = scene.Part(part)->GetComponent<engine::UiWidget>()->WorldRect();
        engine::Bounds bounds = collider->WorldBounds();
        EXPECT_NEAR(bounds.Min().x, rect.min.x, 1e-4);
        EXPECT_NEAR(bounds.Max().y, rect.max.y, 1e-4);
        EXPECT_TRUE(collider->CompareTag(part));
    }
}

// 4:3 and 3:2 screens, then those that keep the scene's size (16:9, and 16:10 which rounds to 1.6).
INSTANTIATE_TEST_SUITE_P(
    Screens, ControllerPlacementTest,
    ::testing::Values(ScreenCase{1024, 768, 1.2f, {12.0f, -45.0f}}, ScreenCase{2048, 1536, 1.2f, {12.0f, -45.0f}},
                      ScreenCase{1080, 720, 1.07f, {12.0f, -15.0f}}, ScreenCase{960, 640, 1.07f, {12.0f, -15.0f}},
                      ScreenCase{1280, 720, 1.0f, {0.0f, 0.0f}}, ScreenCase{1920, 1080, 1.0f, {0.0f, 0.0f}},
                      ScreenCase{1280, 800, 1.0f, {0.0f, 0.0f}}));

TEST(KZRatioCameraTest, RoundsTheRatioToTwoDecimals) {
    float size = 0.0f;
    EXPECT_TRUE(KZRatioCamera::SizeForScreen(1334, 1000, size));  // 1.334
    EXPECT_FLOAT_EQ(size, 1.2f);
    EXPECT_TRUE(KZRatioCamera::SizeForScreen(1504, 1000, size));  // 1.504
    EXPECT_FLOAT_EQ(size, 1.07f);
    EXPECT_FALSE(KZRatioCamera::SizeForScreen(1340, 1000, size));  // 1.34
    EXPECT_FALSE(KZRatioCamera::SizeForScreen(1320, 1000, size));  // 1.32
    EXPECT_FALSE(KZRatioCamera::SizeForScreen(1024, 0, size));
}

// ---- Directions, touches and keys ----

class KZControllerPanelTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use the panel
    // and its parts without checking them again.
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }

    engine::UiColor ColorOf(const char* part) const {
        return scene.Part(part)->GetComponent<engine::UiSprite>()->color;
    }

    stagetest::ControllerPanelFixture scene;
};

TEST_F(KZControllerPanelTest, WithNothingPressedEveryFrameSaysNoDirection) {
    EXPECT_EQ(scene.Frame(), Codes{NoDirection});
    EXPECT_EQ(scene.Frame(), Codes{NoDirection});
    EXPECT_EQ(ColorOf("LeftDirection"), engine::UiColor::White());
    EXPECT_EQ(ColorOf("RightDirection"), engine::UiColor::White());
}

// Codes are counted per touch and not per button: with fingers 1 and 3 on the left and finger 2 on
// the right, one frame raises left, right, left.
TEST_F(KZControllerPanelTest, EachFingerOnADirectionCountsAndGreysItsPicture) {
    scene.Down(1, scene.ScreenAt("LeftDirection"));
    EXPECT_EQ(scene.Frame(), Codes{Left});
    EXPECT_EQ(ColorOf("LeftDirection"), (engine::UiColor{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(ColorOf("RightDirection"), engine::UiColor::White());

    scene.Down(2, scene.ScreenAt("RightDirection"));
    EXPECT_EQ(scene.Frame(), (Codes{Left, Right})) << "both held: both codes and no 10";
    EXPECT_EQ(scene.Frame(), (Codes{Left, Right})) << "held fingers keep counting";

    scene.Down(3, scene.ScreenAt("LeftDirection") + Vector2{20, 20});
    EXPECT_EQ(scene.Frame(), (Codes{Left, Right, Left})) << "once per touch, in finger order";

    scene.Up(1, scene.ScreenAt("LeftDirection"));
    scene.Up(2, scene.ScreenAt("RightDirection"));
    scene.Up(3, scene.ScreenAt("LeftDirection"));
    EXPECT_EQ(scene.Frame(), Codes{NoDirection}) << "an ending touch presses nothing";
    EXPECT_EQ(ColorOf("LeftDirection"), engine::UiColor::White());
}

TEST_F(KZControllerPanelTest, StageCollidersInFrontOfTheInterfaceAreNeverTakenForItsButtons) {
    // The ground lies nearer than the interface over the whole screen; only the interface's layer counts.
    ASSERT_FALSE(engine::PhysicsWorld::Of(scene.host)
                     .OverlapPoint(scene.uiCamera
                                       ->ScreenToWorldPoint(
                                           {scene.ScreenAt("LeftDirection").x, scene.ScreenAt("LeftDirection").y, 0})
                                       .XY())
                     .empty());
    scene.Down(1, scene.ScreenAt("LeftDirection"));
    EXPECT_EQ(scene.Frame(), Codes{Left});
    // The finger is not lifted: the button is looked up from where the finger is now, not kept
    // from where the touch began.
    scene.Move(1, scene.ScreenAt("RightDirection"));
    EXPECT_EQ(scene.Frame(), Codes{Right}) << "sliding over to the other button";
}

// A and D repeat for as long as they are held, like a finger on a direction. W and X fire once, on
// the frame of the press, and that frame still raises the no-direction code afterwards, because a
// swipe is not a direction. S raises nothing of its own.
TEST_F(KZControllerPanelTest, KeysActLikeTheButtonsAndSwipes) {
    struct KeyCase {
        Key key;
        Codes firstFrame;
        Codes heldFrame;
    };
    const KeyCase cases[] = {
        {Key::A, {Left}, {Left}},
        {Key::D, {Right}, {Right}},
        {Key::W, {KZControllerPanel::SwipeUpState, NoDirection}, {NoDirection}},
        {Key::X, {KZControllerPanel::SwipeDownState, NoDirection}, {NoDirection}},
        {Key::S, {NoDirection}, {NoDirection}},
    };
    for (const KeyCase& keyCase : cases) {
        SCOPED_TRACE(std::string(engine::KeyName(keyCase.key)));
        scene.Key(keyCase.key, true);
        EXPECT_EQ(scene.Frame(), keyCase.firstFrame);
        EXPECT_EQ(scene.Frame(), keyCase.heldFrame) << "held down";
        // Released and checked before the next key, so that a key which stays pressed shows up
        // here and not as a wrong code in the next case.
        scene.Key(keyCase.key, false);
        EXPECT_EQ(scene.Frame(), Codes{NoDirection});
    }

    // Both codes are raised, left first, yet only one picture is tinted: the key handled last
    // decides.
    scene.Key(Key::A, true);
    scene.Key(Key::D, true);
    EXPECT_EQ(scene.Frame(), (Codes{Left, Right}));
    EXPECT_EQ(ColorOf("LeftDirection"), engine::UiColor::White()) << "D came last";
    EXPECT_NE(ColorOf("RightDirection"), engine::UiColor::White());
}

TEST_F(KZControllerPanelTest, AScriptedRunDrivesItFrameByFrame) {
    // What a headless run's --input file does: hold D, jump by W, swipe down with a finger.
    std::string error;
    // Each line starts with the frame on which its event arrives, counted from 1. D goes down on 2
    // and up on 4, so right is raised on frames 2 and 3. The touch begins on 7 and ends on 9, 120
    // pixels lower and 10 to the side, so its swipe comes on frame 9.
    std::optional<engine::InputScript> script = engine::InputScript::Parse(R"(
        2 key D down
        4 key D up
        5 key W down
        6 key W up
        7 touch 0 began 640 420
        9 touch 0 ended 650 300
    )",
                                                                           "controller", error);
    ASSERT_TRUE(script.has_value()) << error;
    scene.input->SetScript(std::move(*script));
    std::vector<Codes> frames;
    for (int frame = 1; frame <= 10; ++frame) frames.push_back(scene.Frame());
    const std::vector<Codes> expected = {
        {NoDirection},
        {Right},
        {Right},
        {NoDirection},
        {KZControllerPanel::SwipeUpState, NoDirection},
        {NoDirection},
        {NoDirection},
        {NoDirection},
        {KZControllerPanel::SwipeDownState, NoDirection},
        {NoDirection},
    };
    EXPECT_EQ(frames, expected);
}

// A finger and a key on the same direction are two sources that are not merged, so a listener can
// get the same code twice in one frame.
TEST_F(KZControllerPanelTest, AFingerOnTheLeftButtonAndAKeyCountTwice) {
    scene.Down(1, scene.ScreenAt("LeftDirection"));
    scene.Key(Key::A, true);
    EXPECT_EQ(scene.Frame(), (Codes{Left, Left}));
}

// ---- Swipes ----

struct SwipeCase {
    const char* name;
    // The move must be longer than 50 pixels: 50 up fails and 50.5 passes. It must also be mainly
    // vertical, so {-80, -20} and the even {60, 60} fail although they are long enough.
    Vector2 move;  // screen pixels from start to end
    // Times frameSeconds this is the age of the touch at its end: 49 x 0.01 is 0.49 s and still a
    // swipe, while 4 x 0.125 is exactly 0.5 s and already too slow.
    int frames;    // frames from the touch's first frame to its last
    double frameSeconds;
    Codes expected;  // besides the frame's 10
};

class ControllerSwipeTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(ControllerSwipeTest, ATouchEndingQuicklyFarAndMostlyUpOrDownIsASwipe) {
    const SwipeCase& swipe = GetParam();
    stagetest::ControllerPanelFixture scene;
    ASSERT_TRUE(scene.Ready());
    Vector2 start{640, 420};  // open screen, on no button
    scene.Down(1, start);
    EXPECT_EQ(scene.Frame(swipe.frameSeconds), Codes{NoDirection});
    EXPECT_TRUE(scene.panel->IsSwipe());
    // Starts at 1 because the frame that lifts the finger belongs to the count: of 10 frames, nine
    // run here and the tenth handles the end.
    for (int frame = 1; frame < swipe.frames; ++frame) scene.Frame(swipe.frameSeconds);
    scene.Up(1, start + swipe.move);
    Codes expected = swipe.expected;
    // The swipe code comes before the frame's no-direction code; in a case without a swipe only
    // the latter is left.
    expected.push_back(NoDirection);
    EXPECT_EQ(scene.Frame(swipe.frameSeconds), expected);
    EXPECT_FALSE(scene.panel->IsSwipe()) << "an end always resets the tracking";
}

// The function at the end names each instance after its case, so a failure reads as Up or TooSlow
// and not as a number. The test library needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Swipes, ControllerSwipeTest,
    ::testing::Values(SwipeCase{"Up", {10, 60}, 49, 0.01, {KZControllerPanel::SwipeUpState}},
                      SwipeCase{"Down", {-10, -60}, 49, 0.01, {KZControllerPanel::SwipeDownState}},
                      SwipeCase{"TooSlow", {10, 60}, 4, 0.125, {}}, SwipeCase{"JustTooShort", {0, 50}, 10, 0.01, {}},
                      SwipeCase{"JustLongEnough", {0, 50.5f}, 10, 0.01, {KZControllerPanel::SwipeUpState}},
                      SwipeCase{"MostlySideways", {-80, -20}, 10, 0.01, {}},
                      SwipeCase{"Diagonal", {60, 60}, 10, 0.01, {}}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// A touch ages in game time: the 120 frames at time scale 0 add nothing, so the drop of 120 pixels
// from 420 to 300 still counts as quick.
TEST_F(KZControllerPanelTest, AGamePauseCountsAsNoTimeForASwipe) {
    scene.Down(1, {640, 420});
    scene.Frame();
    engine::Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 120; ++frame) scene.Frame();
    engine::Time::SetTimeScale(1.0f);
    scene.Frame();
    scene.Up(1, {640, 300});
    EXPECT_EQ(scene.Frame(), (Codes{KZControllerPanel::SwipeDownState, NoDirection}));
}

TEST_F(KZControllerPanelTest, OnlyTheTrackedFingerMakesASwipe) {
    // Finger 1 holds still low on the screen; finger 2 begins higher up and takes the tracking over.
    scene.Down(1, {640, 100});
    scene.Frame();
    scene.Down(2, {640, 420});
    scene.Frame();
    // Measured from finger 2's start this end would lie 420 - 100 = 320 pixels lower and pass for
    // a swipe down, so the ending finger has to be the tracked one.
    scene.Up(1, {640, 100});
    EXPECT_EQ(scene.Frame(), Codes{NoDirection}) << "finger 1 never moved: no swipe from finger 2's start";
    EXPECT_FALSE(scene.panel->IsSwipe()) << "any end still resets the tracking";

    // Finger 2 is still down, yet a new touch starts a new tracking. The swipe is the 80 pixels
    // from 420 to 500, and the stop at 440 on the way does not spoil it.
    scene.Down(3, {640, 420});
    scene.Frame();
    scene.Move(3, {640, 440});
    scene.Frame();
    scene.Up(3, {640, 500});
    EXPECT_EQ(scene.Frame(), (Codes{KZControllerPanel::SwipeUpState, NoDirection}));
}

TEST_F(KZControllerPanelTest, ACanceledTouchIsNoSwipe) {
    scene.Down(1, {640, 420});
    scene.Frame();
    // The same 120 pixels down make a swipe when the finger is lifted; a cancel raises nothing for
    // them but still clears the tracking.
    scene.Finger(engine::InputEvent::Kind::FingerCancel, 1, {640, 300});
    EXPECT_EQ(scene.Frame(), Codes{NoDirection});
    EXPECT_FALSE(scene.panel->IsSwipe());
}

// ---- Buttons and displays ----

TEST_F(KZControllerPanelTest, ButtonsTappedOnTheScreenRaiseTheirCodes) {
    EXPECT_FALSE(scene.Part("EnterButton")->ActiveSelf()) << "shown only at entrances";
    scene.panel->DisplayEnterButton(true);
    EXPECT_TRUE(scene.Part("EnterButton")->ActiveSelf());
    struct Tap {
        const char* part;
        int code;
    };
    // A tap raises its code on the frame of the release, not of the press, and ahead of that
    // frame's no-direction code. The enter button can be tapped here because it was switched on
    // above.
    for (Tap tap :
         {Tap{"Attack1Button", KZControllerPanel::Attack1State}, Tap{"Attack2Button", KZControllerPanel::Attack2State},
          Tap{"JumpButton", KZControllerPanel::JumpState}, Tap{"EnterButton", KZControllerPanel::EnterState}}) {
        SCOPED_TRACE(tap.part);
        Vector2 at = scene.ScreenAt(tap.part);
        scene.Down(1, at);
        EXPECT_EQ(scene.Frame(), Codes{NoDirection});
        scene.Up(1, at);
        EXPECT_EQ(scene.Frame(), (Codes{tap.code, NoDirection}));
    }
    scene.panel->DisplayEnterButton(false);
    EXPECT_FALSE(scene.Part("EnterButton")->ActiveSelf());
}

// The codes mark the change between having bullets and having none, not each call: a second 0
// raises nothing, 3 after 0 raises the enabled code, 5 after 3 changes the text alone, and -1
// counts as none.
TEST_F(KZControllerPanelTest, TheBulletCountSwitchesAttackTwoOnAndOffOnce) {
    auto* attack2 = scene.Part("Attack2Button")->GetComponent<engine::UiButton>();
    engine::GameObject* label = scene.Part("BulletItemLabel");
    EXPECT_TRUE(scene.panel->IsAttack2Able());

    scene.panel->DisplayBulletItemInfo(0);
    scene.panel->DisplayBulletItemInfo(0);
    EXPECT_EQ(scene.codes, Codes{KZControllerPanel::Attack2DisabledState}) << "raised once";
    EXPECT_FALSE(attack2->IsEnabled());
    EXPECT_FALSE(label->ActiveSelf());
    scene.codes.clear();
    // Called directly, past the disabled button, so the panel's own handler has to check for
    // bullets as well.
    scene.panel->OnClickAttack2Button();
    EXPECT_TRUE(scene.codes.empty()) << "no throw without bullets";
    Vector2 at = scene.ScreenAt("Attack2Button");
    scene.Down(1, at);
    scene.Frame();
    scene.Up(1, at);
    EXPECT_EQ(scene.Frame(), Codes{NoDirection}) << "a disabled button takes no tap";

    scene.codes.clear();
    scene.panel->DisplayBulletItemInfo(3);
    EXPECT_EQ(scene.codes, Codes{KZControllerPanel::Attack2EnabledState});
    EXPECT_TRUE(attack2->IsEnabled());
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(label->GetComponent<engine::UiLabel>()->Text(), "3");
    scene.codes.clear();
    scene.panel->DisplayBulletItemInfo(5);
    EXPECT_TRUE(scene.codes.empty()) << "only the text changes";
    EXPECT_EQ(label->GetComponent<engine::UiLabel>()->Text(), "5");
    scene.panel->DisplayBulletItemInfo(-1);
    EXPECT_EQ(scene.codes, Codes{KZControllerPanel::Attack2DisabledState});
    EXPECT_EQ(label->GetComponent<engine::UiLabel>()->Text(), "5") << "the text is left as it was";
}

// Attack 2 depends on both bubble mode and the bullet count. Leaving the mode gives attack 1 back
// either way, but attack 2 only while there are bullets, so the end of the mode cannot undo a
// count of 0.
TEST_F(KZControllerPanelTest, BubbleModeDisablesTheAttacksAndLeavesAnEmptyAttackTwoOff) {
    auto* attack1 = scene.Part("Attack1Button")->GetComponent<engine::UiButton>();
    auto* attack2 = scene.Part("Attack2Button")->GetComponent<engine::UiButton>();
    scene.panel->DisplayBubbleMode(true);
    EXPECT_FALSE(attack1->IsEnabled());
    EXPECT_FALSE(attack2->IsEnabled());
    scene.panel->DisplayBubbleMode(false);
    EXPECT_TRUE(attack1->IsEnabled());
    EXPECT_TRUE(attack2->IsEnabled());

    scene.panel->DisplayBulletItemInfo(0);
    scene.panel->DisplayBubbleMode(true);
    scene.panel->DisplayBubbleMode(false);
    EXPECT_TRUE(attack1->IsEnabled());
    EXPECT_FALSE(attack2->IsEnabled()) << "no bullets: attack 2 stays off";
}

TEST_F(KZControllerPanelTest, TheBulletCountPopsAndShrinksBackOnGameTime) {
    scene.panel->DisplayBulletItemInfo(4);
    scene.panel->StartEffectBulletItemInfo();
    engine::Transform& label = scene.Part("BulletItemLabel")->GetTransform();
    EXPECT_EQ(label.LocalScale(), (engine::Vector3{3.0f, 3.0f, 1.0f}));
    // Ten frames of 0.02 s are 0.2 s of game time, after which the scale must be exactly 1 and not
    // merely close to it.
    for (int frame = 0; frame < 10; ++frame) scene.Frame(0.02);
    EXPECT_EQ(label.LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

// One frame of 0.02 s is far short of the ten that the test above allows for the shrinking, so the
// label is hidden while still enlarged. Showing it again has to restore the scale, since no new
// pop is started to do it.
TEST_F(KZControllerPanelTest, ACountHiddenDuringItsPopComesBackAtItsRestingSize) {
    scene.panel->DisplayBulletItemInfo(1);
    scene.panel->StartEffectBulletItemInfo();
    scene.Frame(0.02);
    scene.panel->DisplayBulletItemInfo(0);  // thrown at once: hidden mid-pop
    scene.Frame(0.02);
    scene.panel->DisplayBulletItemInfo(2);  // a revive shows the count without the pop
    EXPECT_EQ(scene.Part("BulletItemLabel")->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(KZControllerPanelTest, WithoutAListenerItStillTintsAndTracks) {
    // An empty handler takes the place of the fixture's, so Frame gives back an empty list. The
    // tint and the swipe tracking must not depend on a listener.
    scene.panel->KZControllerPanelEvent.Subscribe(KZControllerPanel::KZControllerPanelDelegate::Handler());
    scene.Down(1, scene.ScreenAt("RightDirection"));
    EXPECT_TRUE(scene.Frame().empty());
    EXPECT_NE(ColorOf("RightDirection"), engine::UiColor::White());
    EXPECT_TRUE(scene.panel->IsSwipe());
}

}  // namespace
