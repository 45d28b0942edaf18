/*
 * Plays whole launches of the title scene on a headless engine and checks what the player meets:
 * the loading bar, the touch that leaves for the map, the data error alert and the quit dialog. A
 * test steps a TitleRun until a wanted line stands in its trace, then looks at the scene, the
 * panels and the fake settings. A relaunch is a second TitleRun in the same test, because the fake
 * platform belongs to the fixture and keeps the save between runs. Each run has a trace of its
 * own, so its counts leave out what an earlier run did.
 */
#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "core/DataStreamManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSprite.h"
#include "frontend/TitleManager.h"
#include "frontend/TitleSceneUIManager.h"
#include "gameplay_ui/AlertUIPanel.h"
#include "gameplay_ui/ExitUIPanel.h"

namespace {

using title_test::TitleRun;

class TitleManagerTest : public ::testing::Test {
protected:
    // A run from a fresh data folder up to the full bar: the starter data is made and saved.
    std::unique_ptr<TitleRun> RunToFullBar() {
        auto run = std::make_unique<TitleRun>();
        // EXPECT rather than ASSERT, because gtest's fatal macros need a function that returns
        // void.
        EXPECT_TRUE(run->RunUntil("bar 2001"));
        return run;
    }
    // A saved play left open, as when the game ended during a stage.
    void LeaveAnOpenPlay() {
        // Local to this helper, so its engine is gone before the caller starts the run that finds
        // the open play.
        std::unique_ptr<TitleRun> first = RunToFullBar();
        first->userData->IsGameCorrectDone = false;
        bool saved = false;
        // Each event overwrites the flag, so it ends true only if the last one was a SaveUserData
        // that reported SaveDone.
        first->dataStream->DataStreamManagerEvent.Subscribe([&](const std::string& mode, int state) {
            saved = mode == "SaveUserData" && state == DataStreamManager::SaveDone;
        });
        auto* holder = first->userData;
        holder->StartRoutine("SaveUserData", first->dataStream->SaveUserData(holder->GetUserDataStruct()));
        first->RunFrames(5);
        ASSERT_TRUE(saved);
    }
    bool SaveFileExists() { return platform.Files().Exists(std::string(DataStreamManager::SaveFileName)); }

    static TitleSceneUIManager* Ui() { return engine::SceneManager::FindObjectOfType<TitleSceneUIManager>(); }
    static AlertUIPanel* Alert() { return engine::SceneManager::FindObjectOfType<AlertUIPanel>(true); }
    // With true the search also returns a panel whose object is inactive; the back key test needs
    // that, as it looks the dialog up before it has opened.
    static ExitUIPanel* Exit() { return engine::SceneManager::FindObjectOfType<ExitUIPanel>(true); }

    // Outlives the runs made in a test body, so files, settings and the device identifier pass
    // from one launch to the next.
    support::FakePlatform platform;
    support::LogCapture log;
};

TEST_F(TitleManagerTest, AFirstLaunchMakesAndSavesTheStarterDataAndTheTouchGoesToTheMap) {
    TitleRun run;
    TitleSceneUIManager* ui = Ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->IsPrograssBarShown());
    ASSERT_TRUE(run.RunUntil("title 1001"));
    EXPECT_TRUE(ui->IsPrograssBarShown());
    EXPECT_TRUE(ui->IsIndicatorIconShown());
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    EXPECT_TRUE(run.Traced("storage 403 LoadUserData"));
    EXPECT_TRUE(run.Traced("storage 301 SaveUserData"));
    EXPECT_TRUE(SaveFileExists());
    EXPECT_FALSE(ui->IsPrograssBarShown());
    EXPECT_FALSE(ui->IsIndicatorIconShown());
    EXPECT_TRUE(ui->IsTouchScreenTextShown());
    EXPECT_FLOAT_EQ(ui->PrograssBarFillAmount(), 1.0f);

    run.Touch();
    // The match has to be exact: Traced also accepts longer lines, so "touch 10001 ignored" would
    // pass for an accepted touch.
    EXPECT_TRUE(run.TracedExactly("touch 10001"));
    run.RunFrames(1);
    EXPECT_EQ(run.SceneName(), "MapSelectScene");
    // A closed starter play saves nothing more and leaves no pause record.
    EXPECT_EQ(run.Count("storage 301"), 1);
    EXPECT_FALSE(platform.Settings().HasKey(DataStreamManager::PauseRecordKey));
    // The touch set the synchronised clock from the device's.
    EXPECT_EQ(run.userData->ServerTimeToLocalTimeGap.Get(), 0);
}

TEST_F(TitleManagerTest, ATouchBeforeTheBarIsFullDoesNothing) {
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("title 1001"));
    run.Touch();
    EXPECT_TRUE(run.Traced("touch 10001 ignored"));
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    EXPECT_EQ(run.SceneName(), "TitleScene");
    EXPECT_FALSE(run.TracedExactly("touch 10001"));
    // What was loaded is the player's own save, and it is the one on disk.
    EXPECT_EQ(run.Count("storage 301"), 1);
}

TEST_F(TitleManagerTest, ASaveFromAnotherDeviceShowsTheDataErrorAndItsOkQuits) {
    RunToFullBar();
    platform.Device().SetIdentifier("another-device");
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("alert 6 Data_Error"));
    // The load itself still answers 401, as for the player's own save; it is the changed
    // identifier that brings up the alert.
    EXPECT_TRUE(run.Traced("storage 401 LoadUserData"));
    ASSERT_NE(Alert(), nullptr);
    EXPECT_TRUE(Alert()->GetGameObject().ActiveSelf());
    // Over three seconds at sixty frames a second, to show that the bar does not fill behind the
    // alert.
    run.RunFrames(200);
    EXPECT_FALSE(run.Traced("bar 2001"));
    Alert()->OnClickAlertUIPanelOKButton();
    EXPECT_TRUE(run.Traced("alert 1004"));
    EXPECT_TRUE(platform.Device().QuitRequested());
}

TEST_F(TitleManagerTest, ADamagedSaveShowsTheDataError) {
    RunToFullBar();
    // Only the stored check value changes and the save file stays as written, so the load answers
    // 402 instead of 401.
    platform.Settings().SetString(DataStreamManager::CheckValueKey, "not the check value");
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("alert 6 Data_Error"));
    EXPECT_TRUE(run.Traced("storage 402 LoadUserData"));
}

TEST_F(TitleManagerTest, AFailedStarterSaveShowsTheDataError) {
    // Set before the run starts, so that the very first save is the one that fails.
    platform.Settings().RefuseWrites();
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("alert 6 Data_Error"));
    EXPECT_TRUE(run.Traced("storage 302 SaveUserData"));
    run.RunFrames(120);
    EXPECT_FALSE(run.Traced("bar 2001"));
}

TEST_F(TitleManagerTest, AnOpenPlayIsClosedAtTheTouchAndThePauseRecordGoesOnlyAfterTheSave) {
    LeaveAnOpenPlay();
    platform.Settings().SetString(DataStreamManager::PauseRecordKey, "left from the last play");
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    run.Touch();
    // Touch has already run two frames and the save has not reported yet; a record deleted this
    // early would be lost if the save then failed.
    EXPECT_TRUE(platform.Settings().HasKey(DataStreamManager::PauseRecordKey)) << "deleted before the save";
    EXPECT_TRUE(Ui()->IsIndicatorIconShown());
    ASSERT_TRUE(run.RunUntil("storage 301 SaveUserData"));
    // RunUntil stops after the frame that traced the 301, so the delete has to happen within that
    // same frame.
    EXPECT_FALSE(platform.Settings().HasKey(DataStreamManager::PauseRecordKey));
    run.RunFrames(1);
    EXPECT_EQ(run.SceneName(), "MapSelectScene");
    EXPECT_TRUE(run.userData->IsGameCorrectDone);
}

TEST_F(TitleManagerTest, ASecondTouchDuringTheClosingSaveDoesNothing) {
    LeaveAnOpenPlay();
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    run.Touch();
    // Each Touch takes two frames, and this one lands while the closing save is still under way.
    run.Touch();
    EXPECT_TRUE(run.Traced("touch 10001 ignored"));
    ASSERT_TRUE(run.RunUntil("storage 301 SaveUserData"));
    run.RunFrames(5);
    // The save that left the play open is in the earlier run's trace, so the single 301 here is
    // the closing save.
    EXPECT_EQ(run.Count("storage 301 SaveUserData"), 1);
}

TEST_F(TitleManagerTest, AFailedClosingSaveKeepsThePauseRecordAndShowsTheDataError) {
    LeaveAnOpenPlay();
    platform.Settings().SetString(DataStreamManager::PauseRecordKey, "left from the last play");
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    // Refused only from here on, so the load still succeeds and the closing save is what fails.
    platform.Settings().RefuseWrites();
    run.Touch();
    ASSERT_TRUE(run.RunUntil("alert 6 Data_Error"));
    EXPECT_TRUE(run.Traced("storage 302 SaveUserData"));
    EXPECT_TRUE(platform.Settings().HasKey(DataStreamManager::PauseRecordKey));
    run.RunFrames(5);
    EXPECT_EQ(run.SceneName(), "TitleScene");
}

TEST_F(TitleManagerTest, APauseRecordThatCannotBeDeletedIsLoggedAndTheMapStillLoads) {
    LeaveAnOpenPlay();
    platform.Settings().SetString(DataStreamManager::PauseRecordKey, "left from the last play");
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    // The closing save writes its check value; the delete after it is refused.
    platform.Settings().RefuseWritesAfter(1);
    run.Touch();
    ASSERT_TRUE(run.RunUntil("storage 301 SaveUserData"));
    run.RunFrames(1);
    EXPECT_EQ(run.SceneName(), "MapSelectScene");
    // A refused delete costs a log entry and no alert: the save has already gone through, so the
    // title moves on.
    EXPECT_TRUE(log.Contains("pause record could not be deleted"));
    EXPECT_TRUE(platform.Settings().HasKey(DataStreamManager::PauseRecordKey));
}

TEST_F(TitleManagerTest, APauseRecordOfBlanksIsNoOpenPlay) {
    RunToFullBar();
    // The key exists but holds only white space, which has to count as no record; otherwise the
    // touch would start a closing save.
    platform.Settings().SetString(DataStreamManager::PauseRecordKey, " \t \n");
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    run.Touch();
    run.RunFrames(1);
    EXPECT_EQ(run.SceneName(), "MapSelectScene");
    // Not even a starter save is expected, since this run loads the one that the first run made.
    EXPECT_FALSE(run.Traced("storage 301"));
}

TEST_F(TitleManagerTest, TheBackKeyOpensTheQuitDialogOnlyOnceTheBarIsFull) {
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("title 1001"));
    run.Back();
    // The number tells how the key was taken: 0 while the bar is still filling, 1 once it is full.
    EXPECT_TRUE(run.Traced("back 0"));
    ASSERT_NE(Exit(), nullptr);
    EXPECT_FALSE(Exit()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    run.Back();
    EXPECT_TRUE(run.Traced("back 1"));
    EXPECT_TRUE(Exit()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(platform.Device().QuitRequested());
}

TEST_F(TitleManagerTest, TheUpdateAlertOpensItsLinkOnlyWhenThereIsOne) {
    TitleRun run;
    run.RunFrames(1);
    TitleManager* title = engine::SceneManager::FindObjectOfType<TitleManager>();
    ASSERT_NE(title, nullptr);
    title->AlertUIPanelEvent(Alert(), 1001);
    EXPECT_TRUE(platform.Device().QuitRequested());
    EXPECT_TRUE(platform.Device().OpenedUrls().empty()) << "the shipped title has no download link";
    // Clears the quit that code 1001 asked for, so the checks below see only what their own codes
    // do.
    platform.Device().ClearQuit();
    title->AlertUIPanelEvent(Alert(), 2021);
    EXPECT_FALSE(platform.Device().QuitRequested());
    title->AlertUIPanelEvent(Alert(), 1011);
    EXPECT_FALSE(platform.Device().QuitRequested()) << "codes of other alerts do nothing";
}

TEST_F(TitleManagerTest, TheTouchTextIsKoreanOnlyForKorean) {
    for (const char* language : {"Ko", "En", "Ja", ""}) {
        SCOPED_TRACE(language);
        TitleRun run;
        run.userData->LanguageCode = language;
        Ui()->AppearTouchScreenTextSprite();
        auto* sprite = Ui()->GetGameObject().FindChild("TouchScreenText")->GetComponent<engine::UiSprite>();
        // Made a string so that the characters are compared, not two pointers. The empty code gets
        // the English text, as En and Ja do.
        EXPECT_EQ(sprite->SpriteName(), std::string(language) == "Ko" ? TitleSceneUIManager::TouchTextKorean
                                                                      : TitleSceneUIManager::TouchTextEnglish);
    }
}

}  // namespace
