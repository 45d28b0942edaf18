#include <gtest/gtest.h>

#include <cmath>

#include "GameManagerTestSupport.h"
#include "core/DataStreamManager.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "stage/PatternObjectSet.h"

namespace {

using gamemanagertest::Frame;
using gamemanagertest::State;
using stagetest::ScreenWidth;

// Adds only an Escape key to the shared fixture; the key stands for the back key.
class GameManagerTest : public gamemanagertest::GameManagerFixture {
protected:
    void Key(engine::InputEvent::Kind kind) {
        engine::InputEvent event;
        event.kind = kind;
        event.key = engine::Key::Escape;
        engine::Input::Of(_engine).Queue(event);
    }
};

TEST_F(GameManagerTest, CreatesTheSelectedCharacterOffScreenAndPreparesThePlay) {
    // A leftover score from an earlier play, there to prove that the first frame resets it.
    _userData->GamePlayScore = 1234;
    MainMap();
    Build();
    ASSERT_NE(_character, nullptr);
    // Checked before any frame has run: waking the manager places the character, one screen width
    // left of the origin, while Initialize and the reset of the play values are checked after the
    // first frame.
    EXPECT_EQ(_character->GetTransform().Position(), (engine::Vector3{-ScreenWidth, 0.0f, GameManager::CharacterDepth}));
    Frames(1);
    EXPECT_EQ(_userData->GamePlayScore, 0) << "the play values were prepared";
    EXPECT_EQ(_manager->CurrentGameState(), State::GameInitialize);
    EXPECT_TRUE(_character->Called("Initialize"));
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), GameStageSet::GameStageSetMode::MAIN);
}

// The camera stops half a screen short of the set's right edge, so the view never shows past it.
// The character may go half a screen further than the camera on both sides, that is, up to the
// edges of the view.
TEST_F(GameManagerTest, TheStageSetsTheCameraLimitsAndTheCharactersMoveLimits) {
    MainMap();
    Build();
    Frames(1);
    PatternObjectSet* first = _stage->CurrentStageSet()->FirstPatternObjectSet();
    ASSERT_NE(first, nullptr);
    const float right =
        first->GetTransform().Position().x - first->PatternSetCenterPosition().x + first->PatternSetSize().x * 0.5f;
    const engine::Vector2 limits = _manager->CameraLimitsX(GameStageSet::GameStageSetMode::MAIN);
    EXPECT_FLOAT_EQ(limits.x, first->PatternSetOriginalPosition().x);
    EXPECT_FLOAT_EQ(limits.y, right - ScreenWidth * 0.5f);
    // The two pairs are ordered differently: the camera limits hold left in x and right in y, the
    // character's hold right in x and left in y.
    EXPECT_FLOAT_EQ(_character->limits.x, right);
    EXPECT_FLOAT_EQ(_character->limits.y, first->PatternSetOriginalPosition().x - ScreenWidth * 0.5f);
    EXPECT_FLOAT_EQ(_manager->GameStartCoordinateCorrectionX(), first->GetTransform().Position().x);
}

TEST_F(GameManagerTest, InitializeLastsTwoSecondsThenTheCharacterEntersAtTheStartMarker) {
    MainMap();
    Build();
    // 118 frames are 1.97 seconds and 122 are 2.03, so the two-second mark is bracketed with slack
    // for rounding in the summed frame times.
    Frames(118);
    EXPECT_EQ(_manager->CurrentGameState(), State::GameInitialize);
    Frames(4);
    EXPECT_EQ(_manager->CurrentGameState(), State::GameReady);
    Frames(1);
    EXPECT_TRUE(_character->Called("Ready 3 1")) << "the start marker's motion and facing";
    _character->Report(501);
    Frames(1);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
    _character->Report(501);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode) << "501 acts only in GameReady";
}

// Play() returns with one tick already counted, hence a clear time of 1. The next 61 frames last
// 1.02 seconds and hold exactly one more tick, which takes one second's drain and raises the clear
// time to 2.
TEST_F(GameManagerTest, PlayDrainsHealthOnceASecondAndCountsTheClearTimeByTicks) {
    Play();
    const float perSecond = _balance->HealthGaugeConsumptionPerSecond;
    ASSERT_GT(perSecond, 0.0f);
    const float start = Health();
    const float clear = _userData->GamePlayClearTime;
    EXPECT_FLOAT_EQ(clear, 1.0f) << "the first tick runs as the play begins";
    Frames(61);
    EXPECT_FLOAT_EQ(Health(), start - perSecond);
    EXPECT_FLOAT_EQ(_userData->GamePlayClearTime, 2.0f);
}

TEST_F(GameManagerTest, PauseStopsTimeAndResumingRestartsTheDrainWithATickAtOnce) {
    Play();
    const float before = Health();
    _manager->UIManagerGamePlayUIPanelEvent(nullptr, 10);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePause);
    // The pause state is set inside the call, but the time scale is checked only after frames have
    // run.
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // More than three seconds of frames, enough for several ticks if the drain ignored the pause.
    Frames(200);
    EXPECT_FLOAT_EQ(Health(), before) << "nothing drains while paused";
    _manager->UIManagerGamePauseUIPanelEvent(nullptr, 101);
    Frames(2);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // Only two frames have passed since the resume, so this one drain must come from the tick made
    // at once, not from a full second of play.
    EXPECT_FLOAT_EQ(Health(), before - _balance->HealthGaugeConsumptionPerSecond);
    // A second resume without a pause changes nothing.
    _manager->UIManagerGamePauseUIPanelEvent(nullptr, 101);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
}

// Covers a refusal in GameInitialize and a pause from GameReady, with the interrupted state kept
// in PausePreviousGameState.
TEST_F(GameManagerTest, TheBackKeyPausesOnlyInReadyAndPlay) {
    MainMap();
    Build();
    Frames(1);
    Key(engine::InputEvent::Kind::KeyUp);
    Frames(1);
    EXPECT_EQ(_manager->CurrentGameState(), State::GameInitialize);
    RunUntil(State::GameReady, 200);
    Key(engine::InputEvent::Kind::KeyDown);
    Frames(1);
    Key(engine::InputEvent::Kind::KeyUp);
    Frames(1);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePause);
    EXPECT_EQ(_manager->PausePreviousGameState(), State::GameReady);
}

TEST_F(GameManagerTest, AStarvedCharacterLeavesBubbleModeFirstAndDiesWhenItStandsOrRuns) {
    Play();
    // Less than one tick's drain of 1, so the next tick must stop at 0 and not go to -0.5.
    _userData->GamePlayCharacterHealthGauge = 0.5f;
    _character->bubble = true;
    _character->waitOrRun = false;
    Frames(61);
    EXPECT_FLOAT_EQ(Health(), 0.0f);
    Frames(62);
    EXPECT_TRUE(_character->Called("Down"));
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
    _character->bubble = false;
    _character->waitOrRun = true;
    Frames(3);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayerDead);
    EXPECT_EQ(_manager->PlayerDeadType(), GameManager::DeadTypes::Starvation);
    EXPECT_EQ(_character->CurrentCharacterState(), ShamanCommonCharacter::CharacterState::Dead1);
    // A starved death keeps the stage's late pass running; the failure panel slows time.
    const int late = _character->lateFrames;
    // 10001 reports that the death motion is over, which takes the manager from GamePlayerDead to
    // GameOver.
    _character->Report(10001);
    Frames(2);
    EXPECT_EQ(_manager->CurrentGameState(), State::GameOver);
    EXPECT_GT(_character->lateFrames, late);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
}

TEST_F(GameManagerTest, AnyOtherDeathFreezesTheLatePass) {
    Play();
    ShamanContactReport noObject;
    noObject.code = 301;
    _manager->ShamanCharacterGetObjectEvent(noObject);  // ignored: no object
    // No frame runs between emptying the gauge and the report, so the starvation check never sees
    // it and the death type stays 0.
    _userData->GamePlayCharacterHealthGauge = 0.0f;
    _character->Report(10001);  // the death motion is over
    Frames(2);
    ASSERT_EQ(_manager->CurrentGameState(), State::GameOver);
    EXPECT_EQ(_manager->PlayerDeadType(), 0);
    const int late = _character->lateFrames;
    Frames(5);
    EXPECT_EQ(_character->lateFrames, late);
}

// Follows one revive through its codes: 1004 is the press on the failure panel, 32 the closed
// curtain that resets the play, 41 the step that hands control back. The 7 coins are banked at the
// game over, so clearing the play's count afterwards does not lose them.
TEST_F(GameManagerTest, GameOverAddsThePlaysCoinsAndAReviveBringsThePlayBack) {
    Play();
    const int coinsBefore = _userData->GetGameItemCount(2);
    _userData->GamePlayCoinItemCount = 7;
    _userData->GamePlayScore = 900;
    _character->Report(10001);
    Frames(2);
    ASSERT_EQ(_manager->CurrentGameState(), State::GameOver);
    EXPECT_EQ(_userData->GetGameItemCount(2), coinsBefore + 7);

    _manager->UIManagerGameResultFailureUIPanelEvent(nullptr, 1004);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(_userData->GamePlayReviveCount, 1);
    _manager->UIManagerChangeMapPanelEvent(nullptr, 32);  // the revive curtain has closed
    Frames(2);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayerRevive);
    EXPECT_EQ(_userData->GamePlayCoinItemCount, 0);
    EXPECT_EQ(_userData->GamePlayScore, 0);
    EXPECT_FLOAT_EQ(Health(), 100.0f);
    EXPECT_EQ(_character->CurrentCharacterState(), ShamanCommonCharacter::CharacterState::Revive);
    EXPECT_EQ(_userData->GetGameItemCount(2), coinsBefore + 7) << "the failed attempt's coins stay banked";
    _manager->UIManagerChangeMapPanelEvent(nullptr, 41);
    Frames(1);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
    EXPECT_EQ(_character->CurrentCharacterState(), ShamanCommonCharacter::CharacterState::Wait);
}

// Both presses arrive before a frame runs, so the manager must refuse the second by its own record
// and not by a change of scene or state. The full revive that follows shows that the refusal lasts
// for one game over only.
TEST_F(GameManagerTest, ASecondRevivePressInTheSameGameOverDoesNothing) {
    Play();
    _character->Report(10001);
    Frames(2);
    ASSERT_EQ(_manager->CurrentGameState(), State::GameOver);
    _manager->UIManagerGameResultFailureUIPanelEvent(nullptr, 1004);
    _manager->UIManagerGameResultFailureUIPanelEvent(nullptr, 1004);
    Frames(1);
    EXPECT_EQ(_userData->GamePlayReviveCount, 1);

    // The next game over can be revived again.
    _manager->UIManagerChangeMapPanelEvent(nullptr, 32);
    Frames(2);
    _manager->UIManagerChangeMapPanelEvent(nullptr, 41);
    Frames(1);
    _character->Report(10001);
    Frames(2);
    ASSERT_EQ(_manager->CurrentGameState(), State::GameOver);
    _manager->UIManagerGameResultFailureUIPanelEvent(nullptr, 1004);
    // No frame is needed here: the press itself raises the count.
    EXPECT_EQ(_userData->GamePlayReviveCount, 2);
}

// The same code 1004 during play must neither count a revive nor leave GamePlayMode.
TEST_F(GameManagerTest, AReviveAskedOutsideAFailedPlayDoesNothing) {
    Play();
    _manager->UIManagerGameResultFailureUIPanelEvent(nullptr, 1004);
    Frames(1);
    EXPECT_EQ(_userData->GamePlayReviveCount, 0);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
}

TEST_F(GameManagerTest, ClearingTheStageCountsItsMissionsAndBanksThePlay) {
    // Stage 1's mission: clear without a revive.
    _userData->SetStageMissionDataList(_stageLevel, 1, false, 711, 1, 2, 100, 0, false);
    Play();
    const int coinsBefore = _userData->GetGameItemCount(2);
    _userData->GamePlayCoinItemCount = 4;
    _userData->SetGamePlayCollections(1);
    // 20001 reports the end point reached. No revive was used in this play, so the mission is met.
    _character->Report(20001);
    Frames(2);
    ASSERT_EQ(_manager->CurrentGameState(), State::GameSuccess);
    EXPECT_TRUE(_character->Called("GameSuccess 1 1")) << "the end marker's motion";
    EXPECT_TRUE(_userData->GetStageMissionData(_stageLevel).IsAttain);
    EXPECT_EQ(_userData->GetGameItemCount(2), coinsBefore + 4);
    // Unlike the failure panel, which slows time to 0.1, a clear leaves it at full speed.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// 6 of 8 elements give 75. 11 of 8 would give 137.5 and is capped at 100, and a total of 0 gives
// 0.
TEST_F(GameManagerTest, TheAchievementRateIsTakenAgainstTheStagesElements) {
    Play();
    _userData->GameStageTotalAchievementElementCount = 8;
    _userData->GameStageAchievementElementCount = 6;
    EXPECT_DOUBLE_EQ(_manager->AchievementRate(), 75.0);
    _userData->GameStageAchievementElementCount = 11;
    EXPECT_DOUBLE_EQ(_manager->AchievementRate(), 100.0) << "never more than all";
    _userData->GameStageTotalAchievementElementCount = 0;
    EXPECT_DOUBLE_EQ(_manager->AchievementRate(), 0.0) << "no elements: nothing achieved, no division by zero";
}

TEST_F(GameManagerTest, TheResultPanelsHandOverToTheWorldMap) {
    // A bare scene is enough, as the test needs only something to load under that name.
    _assets.Scene("MapSelectScene", R"({"objects": [{"name": "Map"}]})");
    struct Case {
        int code;
        int handOver;
    };
    for (Case c : {Case{101, 3}, Case{201, 1}, Case{301, 2}}) {
        SCOPED_TRACE(c.code);
        _userData->MapSelectSceneData = 0;
        // The last case ended by loading another scene, so the old manager must not be used again;
        // Build sets a new one. The hand-over value is zeroed for the same reason, so that it can
        // only come from this case's panel code.
        _manager = nullptr;
        MainMap();
        Build();
        _manager->UIManagerGameResultSuccessUIPanelEvent(nullptr, c.code);
        EXPECT_EQ(_userData->MapSelectSceneData, c.handOver);
        Frames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MapSelectScene");
    }
}

TEST_F(GameManagerTest, GoingToTheBackgroundStoresThePauseRecordAndComingBackPauses) {
    Play();
    _userData->IsGameCorrectDone = false;
    _userData->GamePlayBulletItemCount = 6;
    // The record must be in storage as soon as the app goes to the background; the pause itself is
    // checked on return, with no frame between.
    _engine.SendApplicationPause(true);
    EXPECT_TRUE(_fakes.Settings().HasKey("data3"));
    _engine.SendApplicationPause(false);
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePause);
}

TEST_F(GameManagerTest, TheCameraFollowsOnlyInPlayAndSnapsWhenTheCharacterIsPlaced) {
    Play();
    engine::Transform& camera = _camera->GetTransform();
    const engine::Vector2 limits = _manager->CameraLimitsX(GameStageSet::GameStageSetMode::MAIN);
    _character->GetTransform().SetPosition({limits.x + 5.0f, 1.0f, 0.0015f});
    _character->Report(301);
    // 301 puts the camera on the character at once, 0.65 ahead of it: 5 + 0.65 = 5.65 past the
    // left limit.
    EXPECT_FLOAT_EQ(camera.Position().x, limits.x + 5.65f);
    EXPECT_FLOAT_EQ(camera.Position().y, 1.0f);
    _character->GetTransform().SetPosition({limits.x + 8.0f, 1.0f, 0.0015f});
    Frames(1);
    // The character has moved 3 further, but one frame of following brings the camera only part of
    // the way from 5.65 to 8.65.
    EXPECT_GT(camera.Position().x, limits.x + 5.65f);
    EXPECT_LT(camera.Position().x, limits.x + 8.65f);
    _manager->UIManagerGamePlayUIPanelEvent(nullptr, 10);
    Frames(1);
    // Sampled one frame after the pause; three more frames must leave the camera exactly there.
    const float paused = camera.Position().x;
    Frames(3);
    EXPECT_FLOAT_EQ(camera.Position().x, paused);
}

}  // namespace
