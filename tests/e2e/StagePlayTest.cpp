#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "support/TempFolder.h"
#include "support/core/SaveFolderGame.h"

// Stage 1 played by the game binary as the world map hands it over: a save that selects the
// stage, the game started in "MainGameScene" over the stand-in sets of tests/e2e/stage1, and a
// scripted player who runs, jumps, strikes, picks up, goes underground and back and clears the
// stage. The trace tells what happened and when; the save tells what was kept.
namespace {

namespace fs = std::filesystem;

constexpr int CoinItem = 2;

struct TraceLine {
    long frame = 0;
    std::string source;
    int code = 0;
};

std::vector<TraceLine> ReadTrace(const fs::path& file) {
    std::vector<TraceLine> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        TraceLine line;
        if (fields >> line.frame >> line.source >> line.code) lines.push_back(line);
    }
    return lines;
}

// Runs the binary; its exit code.
int RunGame(const std::string& arguments) {
    const std::string command = "'" TOLLVALE_BIN "' " + arguments;
    return std::system(command.c_str());
}

class StagePlayTest : public ::testing::Test {
protected:
    static fs::path Source() { return fs::current_path() / "tests" / "e2e"; }
    fs::path Data() const { return _folder.Path() / _dataName; }
    fs::path Trace() const { return _folder.Path() / "trace.txt"; }
    fs::path Overlay() const { return _folder.Path() / "assets"; }

    // The test's content, searched before the shipped assets.
    void MakeOverlay(const std::vector<fs::path>& folders) const {
        for (const fs::path& folder : folders) {
            fs::copy(folder, Overlay(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

    // A starter save whose selected stage is `stage`, with every stage up to it open.
    void WriteSave(int stage) {
        SaveFolderGame game(Data());
        ASSERT_EQ(game.Load(), DataStreamManager::LoadNoFile);
        game.UserData().MakeUserData();
        for (int level = 2; level <= stage; ++level) game.UserData().CreateStagePlayInfo(level);
        game.UserData().LastStageLevel = stage;
        game.UserData().SelectStageLevel = stage;
        ASSERT_FALSE(game.UserData().CheckCompleteStage(stage));
        _coinsBefore = game.UserData().GetGameItemCount(CoinItem);
        ASSERT_EQ(game.Save(), DataStreamManager::SaveDone);
    }

    // The last frame a script names.
    static long LastFrame(const fs::path& script) {
        long frames = 0;
        std::ifstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            long frame = 0;
            if (std::istringstream(line) >> frame) frames = std::max(frames, frame);
        }
        return frames;
    }

    // Plays the script in "MainGameScene" over the overlay; reads the trace. The run lasts the
    // script and `moreFrames` after it.
    void Play(const fs::path& script, const fs::path& shot, long moreFrames = 600) {
        ASSERT_EQ(RunGame("--headless --seed 1 --frames " + std::to_string(LastFrame(script) + moreFrames) +
                          " --scene MainGameScene --assets '" + Overlay().string() + "' --data-dir '" +
                          Data().string() + "' --input '" + script.string() + "' --trace '" + Trace().string() +
                          "' --screenshot '" + shot.string() + "'"),
                  0);
        _trace = ReadTrace(Trace());
        ASSERT_FALSE(_trace.empty());
    }

    // The first frame of an event of that source and code at or after `from`; -1 when none.
    long Find(const std::string& source, int code, long from = 0) const {
        auto at = std::find_if(_trace.begin(), _trace.end(), [&](const TraceLine& line) {
            return line.frame >= from && line.source == source && line.code == code;
        });
        return at == _trace.end() ? -1 : at->frame;
    }
    long Count(const std::string& source, int code) const {
        return std::count_if(_trace.begin(), _trace.end(),
                             [&](const TraceLine& line) { return line.source == source && line.code == code; });
    }

    support::TempFolder _folder;
    std::string _dataName = "data";
    std::vector<TraceLine> _trace;
    int _coinsBefore = 0;
};

TEST_F(StagePlayTest, StageOneIsPlayedFromTheStartMarkerThroughTheUndergroundToTheClear) {
    WriteSave(1);
    MakeOverlay({Source() / "stage1"});
    const fs::path shot = _folder.Path() / "map.png";
    Play(Source() / "stage1" / "play.txt", shot);
    if (HasFatalFailure()) return;

    // The run in order: playing, the jump over the pit, the key, the monkey struck down, the star,
    // down at the sign and the three steps of the change, back up the same way, the end point.
    const long playing = Find("state", 2);
    ASSERT_GE(playing, 0);
    const long jumped = Find("input", 61, playing);
    const long key = Find("object", 507, jumped);
    const long struck = Find("input", 51, key);
    const long killed = Find("enemy", 11001, struck);
    const long star = Find("object", 505, killed);
    const long down = Find("section", 31, star);
    const long underground = Find("section", 33, down);
    const long up = Find("section", 41, underground);
    const long back = Find("section", 43, up);
    const long end = Find("character", 20001, back);
    const long cleared = Find("state", 6, end);
    for (long frame : {jumped, key, struck, killed, star, down, underground, up, back, end, cleared}) {
        EXPECT_GE(frame, 0) << "an expected event is missing from the trace";
    }
    EXPECT_EQ(end, cleared) << "the end point ends the stage in the frame it is reached";
    EXPECT_EQ(Find("state", 3), -1) << "the character never died";
    EXPECT_EQ(Count("object", 502) + Count("drop", 502), 4) << "two coins on the way, one underground, one dropped";
    // The clear panel: its world-map button saved the clear and handed over to the map.
    EXPECT_GE(Find("success", 201, cleared), 0);
    EXPECT_TRUE(fs::exists(shot));

    SaveFolderGame game(Data());
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_TRUE(game.UserData().CheckCompleteStage(1));
    // The four coins taken and the mission's reward of 10 for completing the stage.
    EXPECT_EQ(game.UserData().GetGameItemCount(CoinItem), _coinsBefore + 4 + 10);
    const UserDataManager::StagePlayInfo record = game.UserData().GetStagePlayInfo(1);
    EXPECT_GT(static_cast<int>(record.UserRecordInfo.UserBestScore), 0);
    EXPECT_TRUE(game.UserData().CheckExistStagePlayInfo(2)) << "the next stage opened";
}

// Every stage has a recorded play, tests/e2e/stages/stageNN.txt, over the shipped stages: it must
// reach the end point without a death. The same run again, from the same save and seed, then
// presses through the clear panel (its mission card, then the world map), which must leave the
// stage complete in the save.
class RecordedStagePlay : public StagePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecordedStagePlay, ReachesTheEndPointAndTheSaveRecordsTheClear) {
    const int stage = GetParam();
    char name[16];
    std::snprintf(name, sizeof name, "stage%02d.txt", stage);
    const fs::path script = Source() / "stages" / name;
    if (!fs::exists(script)) GTEST_SKIP() << "no recorded play " << script;
    fs::create_directories(Overlay());
    WriteSave(stage);
    Play(script, _folder.Path() / "cleared.png", 1500);
    if (HasFatalFailure()) return;
    const long cleared = Find("state", 6);
    ASSERT_GE(cleared, 0) << "the stage was not cleared";
    EXPECT_EQ(Find("state", 3), -1) << "the character died";

    // The cards' buttons take their presses once the count-ups are done.
    const fs::path pressing = _folder.Path() / "pressing.txt";
    fs::copy_file(script, pressing);
    std::ofstream(pressing, std::ios::app) << "\n"
                                           << cleared + 300 << " touch 1 began 640 180\n"
                                           << cleared + 303 << " touch 1 ended 640 180\n"
                                           << cleared + 700 << " touch 1 began 805 130\n"
                                           << cleared + 703 << " touch 1 ended 805 130\n";
    _dataName = "data-pressing";
    WriteSave(stage);
    Play(pressing, _folder.Path() / "map.png", 300);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Find("state", 6), cleared) << "the second run went as the first";
    EXPECT_GE(Find("success", 201, cleared), 0) << "the clear panel's world-map button was not taken";
    SaveFolderGame game(Data());
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_TRUE(game.UserData().CheckCompleteStage(stage));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, RecordedStagePlay, ::testing::Range(1, 21));

}  // namespace
