#include <gtest/gtest.h>

#include "play/GameManagerCamera.h"

namespace {

using Mode = GameStageSet::GameStageSetMode;
using Layout = GameStageSet::StageSetCreateMode;

// A 12.8 x 7.2 view with its base at the origin and the given limits.
GameManagerCamera View(Mode mode, Layout layout, float startX, float endX) {
    GameManagerCamera view;
    view.mode = mode;
    view.layout = layout;
    view.startX = startX;
    view.endX = endX;
    view.baseOffset = {0.0f, 0.0f};
    view.screenSize = {12.8f, 7.2f};
    return view;
}

constexpr float Dt = 1.0f / 60.0f;

TEST(GameManagerCameraTest, FollowLeadsTheCharacterInItsFacingAndEasesByItsSpeed) {
    const GameManagerCamera view = View(Mode::MAIN, Layout::HORIZONTAL, 0.0f, 100.0f);
    const engine::Vector3 camera{10.0f, 0.0f, -10.0f};
    const engine::Vector3 character{12.0f, 0.0f, 0.0f};
    // Rate dt x (|speed| x 1.25 + 0.7) towards x + 0.65 facing right, x - 0.65 facing left.
    const float rate = Dt * (2.0f * 1.25f + 0.7f);
    EXPECT_FLOAT_EQ(view.Follow(camera, character, 1, false, -2.0f, Dt).x, 10.0f + (12.65f - 10.0f) * rate);
    EXPECT_FLOAT_EQ(view.Follow(camera, character, 2, false, 2.0f, Dt).x, 10.0f + (11.35f - 10.0f) * rate);
    // In bubble mode there is no lead and the rate is dt x 6.
    EXPECT_FLOAT_EQ(view.Follow(camera, character, 1, true, 2.0f, Dt).x, 10.0f + 2.0f * Dt * 6.0f);
    // A long frame lands on the target instead of overshooting it; z is kept.
    const engine::Vector3 landed = view.Follow(camera, character, 1, false, 0.0f, 5.0f);
    EXPECT_FLOAT_EQ(landed.x, 12.65f);
    EXPECT_FLOAT_EQ(landed.z, -10.0f);
}

TEST(GameManagerCameraTest, FollowHoldsXBetweenTheLimitsAndAtTheStartWhenTheSetIsNarrow) {
    const GameManagerCamera view = View(Mode::MAIN, Layout::HORIZONTAL, 0.0f, 20.0f);
    EXPECT_FLOAT_EQ(view.Follow({0.5f, 0, 0}, {-5.0f, 0, 0}, 2, false, 0.0f, 1.0f).x, 0.0f);
    EXPECT_FLOAT_EQ(view.Follow({19.5f, 0, 0}, {30.0f, 0, 0}, 1, false, 0.0f, 1.0f).x, 20.0f);
    const GameManagerCamera narrow = View(Mode::INNER, Layout::HORIZONTAL, 4.0f, 3.0f);
    EXPECT_FLOAT_EQ(narrow.Follow({0.0f, 0, 0}, {10.0f, 0, 0}, 1, false, 1.0f, Dt).x, 4.0f);
    EXPECT_FLOAT_EQ(narrow.Snap({0.0f, 0, 0}, {10.0f, 0, 0}, 1).x, 4.0f);
}

TEST(GameManagerCameraTest, FollowKeepsYOffTheFloorInTheMainAndUnderTheCeilingUnderground) {
    const GameManagerCamera main = View(Mode::MAIN, Layout::HORIZONTAL, 0.0f, 100.0f);
    EXPECT_FLOAT_EQ(main.Follow({5, 0.1f, 0}, {5, -3.0f, 0}, 1, false, 0.0f, 1.0f).y, 0.0f);
    EXPECT_FLOAT_EQ(main.Follow({5, 0.0f, 0}, {5, 2.0f, 0}, 1, false, 0.0f, Dt).y, 2.0f * Dt * 4.0f);
    // Vertical down: towards 0.25 below the character, at most a screen height above the base.
    const GameManagerCamera down = View(Mode::MAIN, Layout::VERTICAL_DOWN, 0.0f, 100.0f);
    EXPECT_FLOAT_EQ(down.Follow({5, 0.0f, 0}, {5, -4.0f, 0}, 1, false, 0.0f, 1.0f).y, -4.25f);
    EXPECT_FLOAT_EQ(down.Follow({5, 0.0f, 0}, {5, 20.0f, 0}, 1, false, 0.0f, 1.0f).y, 7.2f);
    // Underground: 0.25 above the character, never above base - screen height - 0.5.
    const GameManagerCamera under = View(Mode::UNDERGROUND, Layout::HORIZONTAL, 0.0f, 100.0f);
    EXPECT_FLOAT_EQ(under.Follow({5, -20.0f, 0}, {5, -12.0f, 0}, 1, false, 0.0f, 1.0f).y, -11.75f);
    EXPECT_FLOAT_EQ(under.Follow({5, -20.0f, 0}, {5, 0.0f, 0}, 1, false, 0.0f, 1.0f).y, -7.7f);
    // A set without a layout puts y at 0; a section change (NONE) moves nothing.
    EXPECT_FLOAT_EQ(View(Mode::MAIN, Layout::NONE, 0, 100).Follow({5, 3, 0}, {5, 3, 0}, 1, false, 0, Dt).y, 0.0f);
    const engine::Vector3 still =
        View(Mode::NONE, Layout::HORIZONTAL, 0, 100).Follow({5, 3, 1}, {50, 9, 0}, 1, false, 4, 1);
    EXPECT_EQ(still, (engine::Vector3{5, 3, 1}));
}

TEST(GameManagerCameraTest, SnapPlacesTheCameraAtOnceWithTheLeadWhateverTheBubble) {
    const GameManagerCamera main = View(Mode::MAIN, Layout::HORIZONTAL, 0.0f, 50.0f);
    EXPECT_EQ(main.Snap({0, 0, -10}, {10, 2, 0}, 1), (engine::Vector3{10.65f, 2, -10}));
    EXPECT_EQ(main.Snap({0, 0, -10}, {10, -2, 0}, 2), (engine::Vector3{9.35f, 0, -10}));
    EXPECT_FLOAT_EQ(main.Snap({0, 0, 0}, {60, 0, 0}, 1).x, 50.0f);
    EXPECT_FLOAT_EQ(main.Snap({0, 0, 0}, {-3, 0, 0}, 1).x, 0.0f);
    EXPECT_FLOAT_EQ(View(Mode::MAIN, Layout::NONE, 0, 50).Snap({0, 0, 0}, {5, -3, 0}, 1).y, -3.0f);
    const GameManagerCamera under = View(Mode::UNDERGROUND, Layout::VERTICAL_DOWN, 0.0f, 50.0f);
    EXPECT_FLOAT_EQ(under.Snap({0, 0, 0}, {5, -10, 0}, 1).y, -10.25f);
    EXPECT_FLOAT_EQ(under.Snap({0, 0, 0}, {5, 0, 0}, 1).y, -7.7f);
}

}  // namespace
