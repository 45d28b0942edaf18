/*
 * Drives the character through its scripted sequences, such as ready, map change, death and
 * revive, and checks position, alpha, state and the codes it reports. A test starts a sequence,
 * usually runs one frame so that it takes hold, then counts frames from there. Sixty frames make
 * one second, so a two second motion is expected after 120 more. States and Speeds gather what the
 * character reports and keep growing, so they must be cleared where an earlier entry could satisfy
 * a later check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CharacterTestSupport.h"
#include "character/ShamanCharacterCodes.h"

namespace charactertest {
namespace {

using Codes = ShamanCharacterCodes;

class ShamanSequencesTest : public CharacterStage {
protected:
    // Sequences take x and y from their target but keep this depth, which is why later position
    // checks expect 0.0015 whatever z was passed in.
    void SetUp() override { MakeCharacter({0.0f, 0.0f, 0.0015f}); }
    // Frames until the first code `code` (counted from now), or -1.
    int FramesUntilCode(int code, int limit = 400) {
        // Searches the whole of States, so a code left by an earlier sequence would satisfy the
        // condition straight away.
        return RunUntil([&] { return std::find(States.begin(), States.end(), code) != States.end(); }, limit);
    }
};

TEST_F(ShamanSequencesTest, TheReadyWaitEndsAfterTwoSecondsAndAnUnknownMotionWaitsTheSame) {
    for (int motion : {0, 2}) {
        SCOPED_TRACE(motion);
        // Without this, the second pass would find the ReadyDone of the first pass.
        States.clear();
        Character->SetCharacterStateReady(motion, 1, {0.0f, 0.0f, 0.0f});
        Run(1);
        EXPECT_EQ(CharacterState(), State::Ready);
        EXPECT_EQ(FramesUntilCode(Codes::ReadyDone), 120) << "two seconds of frames";
        // Comparing the whole list also proves that each code came once and that placing was
        // reported before the end.
        EXPECT_EQ(States, (std::vector<int>{Codes::Placed, Codes::ReadyDone}));
        Run(1);
        EXPECT_EQ(CharacterState(), State::Wait);
    }
}

TEST_F(ShamanSequencesTest, TheReadyRunArrivesInTheFrameTwoSecondsHavePassedThenWaits) {
    Character->SetCharacterStateReady(1, 1, {0.5f, 0.2f, 0.0f});
    const engine::Vector3 start = Position();
    // The run begins more than half a screen width to the left of x = 0.
    EXPECT_LT(start.x, -Character->ScreenSize().x * 0.5f);
    Run(1);
    EXPECT_EQ(Animator().CurrentClip()->name, "basic_run");
    Run(60);
    // The midpoint shows an even pace: a start at -2.5 would give (-2.5 + 0.5) * 0.5 = -1.
    EXPECT_NEAR(Position().x, (start.x + 0.5f) * 0.5f, 1e-3f) << "halfway after one second";
    EXPECT_EQ(FramesUntilCode(Codes::ReadyDone), 60);
    // Exact equality needs the last step to land on the target itself, not on a sum of frame steps
    // that only comes close.
    EXPECT_EQ(Position(), engine::Vector3(0.5f, 0.2f, 0.0015f));
    EXPECT_EQ(CharacterState(), State::Wait) << "the code comes first, then the wait";
}

TEST_F(ShamanSequencesTest, TheReadyFadeInEndsWhenTheSpriteIsOpaque) {
    Character->SetCharacterStateReady(3, 1, {0.0f, 0.0f, 0.0f});
    Run(1);
    EXPECT_EQ(CharacterSprite().Alpha(), 0.0f);
    // The fade is linear over 60 frames, so 30 give an alpha of 0.5 and the 30 counted below
    // finish it.
    Run(30);
    EXPECT_NEAR(CharacterSprite().Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(FramesUntilCode(Codes::ReadyDone), 30);
    EXPECT_EQ(CharacterSprite().Alpha(), 1.0f);
}

TEST_F(ShamanSequencesTest, PlaceAppearPlacesReportsAndWaitsOneSecond) {
    Character->AfterModeChangeCharacterSetting(false, 0, 2, {3.0f, 1.0f, 7.0f});
    Run(1);
    EXPECT_EQ(Position(), engine::Vector3(3.0f, 1.0f, 0.0015f)) << "the character keeps its depth";
    EXPECT_EQ(States, std::vector<int>{Codes::Placed});
    EXPECT_TRUE(CharacterSprite().FlipX()) << "the facing given is kept";
    EXPECT_EQ(RunUntil([&] { return CharacterState() == State::Wait; }), 60);
}

TEST_F(ShamanSequencesTest, ASequenceChangedFromOutsideStopsWithoutFinishing) {
    Character->AfterModeChangeCharacterSetting(false, 3, 1, {3.0f, 1.0f, 0.0f});
    // Stops part way, so that an alpha above zero proves the fade was running before the state is
    // changed.
    Run(20);
    const float alpha = CharacterSprite().Alpha();
    EXPECT_GT(alpha, 0.0f);
    Character->SetCharacterStateGameOver();
    // Long enough for a fade that kept running to raise alpha, or for its ending to replace
    // GameOver with another state.
    Run(120);
    EXPECT_EQ(CharacterState(), State::GameOver);
    EXPECT_FLOAT_EQ(CharacterSprite().Alpha(), alpha) << "the fade stops where it was";
}

TEST_F(ShamanSequencesTest, TheWalkInToTheMainMapBrakesToAStopAndAtTheLimitStopsAtOnce) {
    // The right limit comes first, then the left one.
    Character->CharacterMoveLimitedPositionX(10.0f, -10.0f);
    Character->AfterModeChangeCharacterSetting(true, 1, 1, {0.0f, 0.0f, 0.0f});
    Run(1);
    EXPECT_FALSE(CharacterSprite().Visible()) << "hidden for the first half second";
    Run(30);
    EXPECT_TRUE(CharacterSprite().Visible());
    EXPECT_FLOAT_EQ(Character->CharacterMoveSpeed(), Character->MaxCharacterMoveSpeed());
    // From 1.2 the brake of 2 per second takes 0.6 s.
    EXPECT_NEAR(RunUntil([&] { return CharacterState() == State::Wait; }), 37, 2);
    // Braking from 1.2 at 2 per second covers about 1.2 * 1.2 / (2 * 2) = 0.36, so 0.3 leaves room
    // for frame stepping.
    EXPECT_GT(Position().x, 0.3f);

    Run(1);  // the wait takes over; a new walk-in starts from there
    // The limit holds the edge of the sprite, so the centre stops half a width before it.
    const float limit = 10.0f - HalfWidth();
    Character->AfterModeChangeCharacterSetting(true, 1, 1, {limit, 0.0f, 0.0f});
    // The hidden half second uses about 30 of these frames and a normal brake would need some 36
    // more, so a wait this early can only come from the limit.
    Run(32);
    EXPECT_EQ(CharacterState(), State::Wait) << "the frame update stopped it at the limit";
    EXPECT_FLOAT_EQ(Position().x, limit);
}

TEST_F(ShamanSequencesTest, TheWalkInToAModeMapStartsOutsideTheMapAndWalksToTheTarget) {
    Character->CharacterMoveLimitedPositionX(4.0f, -4.0f);
    Character->AfterModeChangeCharacterSetting(false, 2, 1, {3.0f, 0.5f, 0.0f});
    Run(1);
    // The start lies three half widths beyond the furthest allowed centre: with a half width of
    // 0.2 that is 3.8 + 0.6 = 4.4.
    EXPECT_FLOAT_EQ(Position().x, 4.0f - HalfWidth() + 3.0f * HalfWidth());
    EXPECT_TRUE(CharacterSprite().FlipX());
    EXPECT_EQ(States, std::vector<int>{Codes::Placed});
    const float distance = Position().x - 3.0f;
    int frames = RunUntil([&] { return CharacterState() == State::Wait; });
    // From 4.4 to 3 the walk would take 1.4 / 0.5 = 2.8 seconds; two frames of tolerance cover the
    // start and the change of state.
    EXPECT_NEAR(frames * Frame, distance / 0.5f, 2.0f * Frame) << "half a unit per second";
}

TEST_F(ShamanSequencesTest, TheComeOutWalkGoesPastTheLimitAndDisappears) {
    Character->CharacterMoveLimitedPositionX(4.0f, -4.0f);
    Place({-3.0f, 0.0f, 0.0015f});
    Character->SetCharacterStateComeOutWalkLeft();
    Run(1);
    // Mirrors the walk-in on the left side: a half width of 0.2 gives -3.8 - 0.6 = -4.4.
    const float end = -4.0f + HalfWidth() - 3.0f * HalfWidth();
    RunUntil([&] { return !CharacterSprite().Visible(); });
    EXPECT_LE(Position().x, end);
    // One frame's walk is 0.5 * Frame, so the sprite must vanish in the first frame that reaches
    // the end.
    EXPECT_GT(Position().x, end - 0.5f * Frame - 1e-5f);
    const float x = Position().x;
    Run(30);
    EXPECT_FLOAT_EQ(Position().x, x) << "it waits there for the map change";
}

TEST_F(ShamanSequencesTest, TheEntranceFadeOutHidesTheCharacterAfterOneSecond) {
    Character->SetCharacterStateGoInEntranceFadeOut();
    Run(1);
    EXPECT_EQ(CharacterSprite().Alpha(), 1.0f);
    EXPECT_EQ(RunUntil([&] { return !CharacterSprite().Visible(); }), 60);
    EXPECT_EQ(CharacterSprite().Alpha(), 0.0f);
    Character->SetCharacterStateMomentEnter();
    // A speed set from outside must be back at zero two frames later, so no movement carries on in
    // this state.
    Character->SetCharacterMoveSpeed(1.0f);
    Run(2);
    EXPECT_EQ(Character->CharacterMoveSpeed(), 0.0f);
}

TEST_F(ShamanSequencesTest, TheDeathsReportTheirEndOnceAtTheirTimes) {
    struct Case {
        State state;
        int frames;
    } cases[] = {{State::Dead1, 90}, {State::Dead3, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // CountState below would otherwise include the report of the previous death.
        States.clear();
        Set(c.state);
        Run(1);
        EXPECT_EQ(FramesUntilCode(Codes::DeathMotionDone), c.frames);
        Run(120);
        EXPECT_EQ(CountState(Codes::DeathMotionDone), 1);
    }
    // The loop leaves the character in Dead3, so this reads the position of that death only.
    EXPECT_LE(Position().y, CameraObject->GetTransform().Position().y - Character->ScreenSize().y)
        << "the sinking death starts out of view";
}

TEST_F(ShamanSequencesTest, TheEnemyDeathHopsThenFallsAtMostFourPerSecondOutOfView) {
    Place({0.0f, 3.0f, 0.0015f});
    Character->SetCharacterStateDead2();
    Run(1);
    EXPECT_EQ(Position().z, -1.0f) << "drawn in front of everything";
    float fastest = 0.0f;
    float highest = Position().y;
    // The condition runs each frame and also records the extremes, which a check after the fall
    // could no longer see.
    ASSERT_GT(RunUntil([&] {
        fastest = std::min(fastest, Character->VerticalSpeed());
        highest = std::max(highest, Position().y);
        return CountState(Codes::DeathMotionDone) > 0;
    }), 0);
    EXPECT_GT(highest, 3.0f + 0.5f);
    // Allows one frame of acceleration past the cap: 4 + 9 / 60 = 4.15 downwards.
    EXPECT_GE(fastest, -4.0f - 9.0f * Frame);
    EXPECT_LE(Position().y, -Character->ScreenSize().y);
    Run(60);
    EXPECT_EQ(CountState(Codes::DeathMotionDone), 1);
}

TEST_F(ShamanSequencesTest, TheReviveReturnsToTheSavePointWithTheCameraLeading) {
    // The position given here becomes the save point; the character is then moved far away so that
    // its return shows.
    Character->SetCharacterStateReady(0, 2, {2.0f, 1.0f, 0.0f});
    Place({9.0f, 9.0f, 0.0015f});
    Character->SetCharacterStateRevive();
    Run(1);
    EXPECT_EQ(Position(), engine::Vector3(2.0f, 1.0f, 0.0015f));
    EXPECT_FALSE(CharacterSprite().FlipX());
    // The camera leads by 0.65 to the right of the character, 2 + 0.65 = 2.65.
    EXPECT_EQ(CameraObject->GetTransform().Position(), engine::Vector3(2.65f, 1.0f, -10.0f));
}

TEST_F(ShamanSequencesTest, TheStageEndWalksToTheEndPointInTwoSecondsAndRaisesNothing) {
    Character->SetCharacterMoveSpeed(1.0f);
    // Drops the report caused by setting the speed to 1, so the entries that follow belong to the
    // sequence.
    Speeds.clear();
    Character->SetCharacterStateGameSuccess(1, 1, {2.0f, 0.0f, 5.0f});
    Run(1);
    ASSERT_FALSE(Speeds.empty());
    EXPECT_EQ(Speeds.back(), 0.0f);
    Run(120);
    EXPECT_EQ(Position(), engine::Vector3(2.0f, 0.0f, 0.0015f));
    EXPECT_TRUE(States.empty());
}

TEST_F(ShamanSequencesTest, TheJumpOutOfTheUndergroundEasesUpUntilTheGameManagerEndsIt) {
    Place({1.0f, -3.0f, 0.0015f});
    Character->SetCharacterStateUndergroundJumpExit();
    Run(1);
    // Five seconds let the easing settle; the sequence holds there until the done action below is
    // called.
    Run(300);
    EXPECT_NEAR(Position().y, 0.4f * Character->ScreenSize().y, 1e-4f);
    EXPECT_EQ(Position().x, 1.0f);
    Character->UndergroundJumpExitDoneAction();
    Run(1);
    EXPECT_EQ(CharacterState(), State::HighDown);
}

}  // namespace
}  // namespace charactertest
