/*
 * Launches the game binary as a child process with a scripted input file, then checks the trace it
 * wrote and the save folder it left. Run writes the script, starts the binary and refills _trace;
 * a test then chains Find calls, feeding the index of one step into the search for the next, so
 * order is checked along with presence. Saves are opened in this process through SaveFolderGame
 * over the same data folder. That folder lasts for the whole test, so a second run starts from
 * what the first one saved unless the test deletes it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/core/SaveFolderGame.h"

// The game binary from its launch: the logo fades into the title, the title makes or loads the
// save and goes to the world map at a touch. Scripts name the
// title's frames through "@scene TitleScene"; the trace tells what happened, the data folder what
// was kept.
namespace {

namespace fs = std::filesystem;

// The id under which saves are made here. A run given another id loads such a save and ends in the
// data error instead of the map.
constexpr const char* Device = "title-test-device";
// The title's frames: the drop has landed by 130 and the bar is full by 200 on a first launch.
constexpr int AfterTheBar = 230;

struct TraceLine {
    long frame = 0;
    std::string text;  // what follows the frame
};

class TitleRunTest : public ::testing::Test {
protected:
    fs::path Data() const { return _folder.Path() / "data"; }
    fs::path Trace() const { return _folder.Path() / "trace.txt"; }

    // Runs the binary headless from the logo over a fresh folder unless one was made; its exit code.
    int Run(long frames, const std::string& script, const std::string& extra = "", const std::string& device = Device) {
        const fs::path input = _folder.Path() / "input.txt";
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the child opens it.
        std::ofstream(input) << script;
        // The assignment in front of the command sets the id for the child alone and overrides the
        // one from SetUp. The single quotes keep paths with spaces in one piece.
        const std::string command = "TV_DEVICE_ID='" + device + "' '" TOLLVALE_BIN "' --headless --seed 3 --frames " +
                                    std::to_string(frames) + " --data-dir '" + Data().string() + "' --input '" +
                                    input.string() + "' --trace '" + Trace().string() + "' " + extra;
        const int status = std::system(command.c_str());
        ReadTrace();
        // std::system returns a wait status, not an exit code: on Linux an exit code of 3 arrives
        // as 768. A child that did not exit normally becomes -1, so it still fails a comparison
        // with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void ReadTrace() {
        // A test may run the binary twice; without this the second run's lines would follow the
        // first's.
        _trace.clear();
        std::ifstream in(Trace());
        std::string text;
        while (std::getline(in, text)) {
            std::istringstream fields(text);
            TraceLine line;
            // Skipping the blanks first makes "12 scene LogoScene" frame 12 and text "scene
            // LogoScene". A line without a leading number, or with nothing after it, is dropped.
            if (fields >> line.frame && std::getline(fields >> std::ws, line.text)) _trace.push_back(line);
        }
    }
    // The position of the first line that is `text` (or starts with it and a space) at or after
    // `from`; -1 when none.
    long Find(const std::string& text, long from = 0) const {
        // Here from is an index into _trace, not a frame, because frame numbers restart when the
        // title begins. A -1 from a failed search is clamped to 0, so the next search starts at
        // the top; that is why the tests check each result and not just the last.
        for (long i = std::max(from, 0L); i < static_cast<long>(_trace.size()); ++i) {
            const std::string& line = _trace[static_cast<std::size_t>(i)].text;
            // The added space keeps "back 1" from matching "back 10", but "touch 10001" still
            // matches "touch 10001 ignored". Callers that must tell those two apart compare the
            // whole text.
            if (line == text || line.rfind(text + " ", 0) == 0) return i;
        }
        return -1;
    }
    // The release comes two frames after the press, and y counts upwards: 270 is 90 pixels below
    // the middle of a 720-pixel screen.
    static std::string Tap(int frame, int x, int y) {
        return std::to_string(frame) + " touch 0 began " + std::to_string(x) + " " + std::to_string(y) + "\n" +
               std::to_string(frame + 2) + " touch 0 ended " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    // A save of this device whose last play never ended, with the pause record it left.
    void WriteOpenPlay() {
        SaveFolderGame game(Data());
        ASSERT_EQ(game.Load(), DataStreamManager::LoadNoFile);
        game.UserData().MakeUserData();
        // This flag marks the play as still open; closing it at the touch must set it back to
        // true.
        game.UserData().IsGameCorrectDone = false;
        ASSERT_EQ(game.Save(), DataStreamManager::SaveDone);
        // The pause record is kept in the settings under its own key, so it is written separately
        // from the save.
        ASSERT_TRUE(game.DataStream().SavePauseUserData(game.UserData().GetPauseUserDataStruct()));
        ASSERT_TRUE(game.Settings().HasKey(DataStreamManager::PauseRecordKey));
    }

    // For code that runs in this process, such as the SaveFolderGame that writes a save before the
    // first run.
    void SetUp() override { setenv("TV_DEVICE_ID", Device, 1); }
    void TearDown() override { unsetenv("TV_DEVICE_ID"); }

    support::TempFolder _folder;
    std::vector<TraceLine> _trace;
};

TEST_F(TitleRunTest, TheLaunchGoesFromTheLogoThroughTheTitleToTheMapWithAStarterSave) {
    ASSERT_EQ(Run(700, "@scene TitleScene\n" + Tap(AfterTheBar, 640, 360)), 0);
    const long logo = Find("scene LogoScene");
    const long title = Find("scene TitleScene", logo);
    const long dropped = Find("title 1001", title);
    const long noSave = Find("storage 403 LoadUserData", dropped);
    const long saved = Find("storage 301 SaveUserData", noSave);
    const long full = Find("bar 2001", saved);
    const long movie = Find("movie", full);
    // Searched from the full bar, like the movie, so either of the two may come first.
    const long touched = Find("touch 10001", full);
    const long map = Find("scene MapSelectScene", touched);
    for (long at : {logo, title, dropped, noSave, saved, full, movie, touched, map}) {
        EXPECT_GE(at, 0) << "an expected step is missing from the trace";
    }
    ASSERT_GE(touched, 0);
    EXPECT_EQ(_trace[static_cast<std::size_t>(touched)].text, "touch 10001");
    EXPECT_EQ(_trace[static_cast<std::size_t>(title)].frame, 0) << "the title's lines count from its start";
    // The title takes the touch at the release: pressed at 230, seen at 232.
    EXPECT_EQ(_trace[static_cast<std::size_t>(touched)].frame, AfterTheBar + 2);

    SaveFolderGame game(Data());
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_TRUE(game.UserData().IsGameCorrectDone);
    EXPECT_EQ(game.UserData().DeviceUniqueIdentifier, Device);
    EXPECT_FALSE(game.Settings().HasKey(DataStreamManager::PauseRecordKey));
}

TEST_F(TitleRunTest, TouchesBeforeTheBarIsFullDoNothing) {
    ASSERT_EQ(Run(600, "@scene TitleScene\n" + Tap(60, 640, 360) + Tap(150, 640, 360)), 0);
    const long full = Find("bar 2001");
    ASSERT_GE(full, 0);
    EXPECT_GE(Find("touch 10001 ignored"), 0);
    // Starting one past the first match demands a second ignored line, one for each tap.
    EXPECT_GE(Find("touch 10001 ignored", Find("touch 10001 ignored") + 1), 0);
    // Compared whole, since Find would count the ignored touches too.
    EXPECT_EQ(std::count_if(_trace.begin(), _trace.end(), [](const TraceLine& l) { return l.text == "touch 10001"; }),
              0);
    EXPECT_EQ(Find("scene MapSelectScene"), -1);
}

TEST_F(TitleRunTest, ASaveFromAnotherDeviceShowsTheDataErrorAndItsOkEndsTheRun) {
    ASSERT_EQ(Run(500, ""), 0);
    ASSERT_GE(Find("bar 2001"), 0);
    // The alert's OK sits 60 interface pixels below the middle: 90 screen pixels at 1280x720.
    ASSERT_EQ(Run(100000, "@scene TitleScene\n" + Tap(200, 640, 270), "", "some-other-device"), 0);
    const long loaded = Find("storage 401 LoadUserData");
    const long alert = Find("alert 6 Data_Error", loaded);
    const long ok = Find("alert 1004", alert);
    ASSERT_GE(loaded, 0);
    ASSERT_GE(alert, 0);
    ASSERT_GE(ok, 0);
    EXPECT_EQ(Find("bar 2001"), -1);
    // Equal addresses mean the OK's line is the last one in the trace.
    EXPECT_EQ(&_trace.back(), &_trace[static_cast<std::size_t>(ok)]) << "the OK ended the run";
}

TEST_F(TitleRunTest, AnOpenPlayIsClosedAtTheTouchAndItsPauseRecordDeleted) {
    WriteOpenPlay();
    ASSERT_EQ(Run(700, "@scene TitleScene\n" + Tap(AfterTheBar, 640, 360)), 0);
    const long loaded = Find("storage 401 LoadUserData");
    const long touched = Find("touch 10001", loaded);
    // Searched from the touch, so a save written earlier does not count as the closing one.
    const long closed = Find("storage 301 SaveUserData", touched);
    const long map = Find("scene MapSelectScene", closed);
    for (long at : {loaded, touched, closed, map}) EXPECT_GE(at, 0) << "an expected step is missing";
    SaveFolderGame game(Data());
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_TRUE(game.UserData().IsGameCorrectDone);
    EXPECT_FALSE(game.Settings().HasKey(DataStreamManager::PauseRecordKey));
}

TEST_F(TitleRunTest, TheBackKeyOpensTheQuitDialogOnlyOnceTheBarIsFull) {
    const std::string back = "@scene TitleScene\n150 key Escape down\n152 key Escape up\n" +
                             std::to_string(AfterTheBar) + " key Escape down\n" + std::to_string(AfterTheBar + 2) +
                             " key Escape up\n";
    // The quit dialog's Exit button, 110 interface pixels left of the middle and 60 below.
    ASSERT_EQ(Run(100000, back + Tap(AfterTheBar + 30, 475, 270)), 0);
    const long ignored = Find("back 0");
    const long full = Find("bar 2001", ignored);
    const long opened = Find("back 1", full);
    ASSERT_GE(ignored, 0);
    ASSERT_GE(full, 0);
    ASSERT_GE(opened, 0);
    EXPECT_LT(_trace.back().frame, AfterTheBar + 40) << "Exit ended the run";
    EXPECT_EQ(Find("scene MapSelectScene"), -1);
}

TEST_F(TitleRunTest, StartingInTheTitleDoesItsDataStepsOnce) {
    ASSERT_EQ(Run(400, "", "--scene TitleScene"), 0);
    EXPECT_EQ(_trace.front().text, "scene TitleScene");
    EXPECT_GE(Find("storage 403 LoadUserData"), 0) << "nothing made a save before the title";
    EXPECT_GE(Find("bar 2001"), 0);
}

TEST_F(TitleRunTest, AScriptPartForTheTitleReplaysTheSameFromTheLogoAsFromTheTitle) {
    const std::string script = "@scene TitleScene\n" + Tap(AfterTheBar + 600, 640, 360);
    // Reads _trace when called, so it must be called before the next Run replaces the lines.
    auto movies = [this] {
        std::vector<std::string> lines;
        for (const TraceLine& line : _trace) {
            if (line.text.rfind("movie ", 0) == 0 || line.text == "touch 10001") {
                lines.push_back(std::to_string(line.frame) + " " + line.text);
            }
        }
        return lines;
    };
    ASSERT_EQ(Run(1200, script), 0);
    const std::vector<std::string> fromLogo = movies();
    // The second run must also begin without a save, or the title would load one instead of making
    // it.
    fs::remove_all(Data());
    ASSERT_EQ(Run(1000, script, "--scene TitleScene"), 0);
    const std::vector<std::string> fromTitle = movies();
    // Keeps two empty lists from passing as equal.
    ASSERT_GE(fromLogo.size(), 3u);
    EXPECT_EQ(fromLogo, fromTitle);
}

}  // namespace
