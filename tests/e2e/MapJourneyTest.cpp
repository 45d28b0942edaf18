#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "balance/GameMapTable.h"
#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "support/TempFolder.h"
#include "support/core/SaveFolderGame.h"

// The journey through the world map with the game binary, from a fresh data folder: the map on page
// 1 with stage 1 current and stage 2 locked, stage 1's information and items, the start, stage 1's
// recorded play to the clear, and the clear panel's buttons back to the map. The whole journey runs
// from the launch; its variants start on the map, where frames count from the map's start and the
// stage's recorded play is moved to the frame the game-play scene starts in.
namespace {

namespace fs = std::filesystem;

constexpr int CoinItem = 2;
// Screen points of a 1280 x 720 screen (y up) of the map and its pop-ups.
constexpr int StageOneX = 190, StageOneY = 143;
constexpr int StageTwoX = 370, StageTwoY = 195;

struct TraceLine {
    long frame = 0;
    std::string source;
    int code = 0;
    std::string scene;  // of a "scene" line
};

class MapJourneyTest : public ::testing::Test {
protected:
    static fs::path Source() { return fs::current_path() / "tests" / "e2e"; }

    // The map part: a tap on locked stage 2, then stage 1, its ready button and the item pop-up's
    // start button.
    static std::string MapPart() {
        std::ostringstream script;
        auto tap = [&script](long frame, int x, int y) {
            script << frame << " touch 0 began " << x << " " << y << "\n"
                   << frame + 2 << " touch 0 ended " << x << " " << y << "\n";
        };
        tap(10, StageTwoX, StageTwoY);
        tap(20, StageOneX, StageOneY);
        tap(50, 640, 135);
        tap(90, 640, 83);
        return script.str();
    }

    // Stage 1's recorded play, its frames moved by `offset`.
    static std::string StagePart(long offset) {
        std::ifstream in(Source() / "stages" / "stage01.txt");
        std::ostringstream moved;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            long frame = 0;
            if (!(fields >> frame)) continue;
            std::string rest;
            std::getline(fields, rest);
            moved << frame + offset << rest << "\n";
        }
        return moved.str();
    }

    // Runs the binary from the map over `script` for `frames` frames in data folder `name`.
    void Run(const std::string& name, const std::string& script, long frames) {
        const fs::path scriptFile = _folder.Path() / (name + ".txt");
        std::ofstream(scriptFile) << script;
        _data = _folder.Path() / name;
        _shot = _folder.Path() / (name + ".png");
        const fs::path trace = _folder.Path() / (name + ".trace");
        const std::string command = "'" TOLLVALE_BIN "' --headless --seed 1 --frames " + std::to_string(frames) +
                                    " --scene MapSelectScene --data-dir '" + _data.string() + "' --input '" +
                                    scriptFile.string() + "' --trace '" + trace.string() + "' --screenshot '" +
                                    _shot.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ReadTrace(trace);
    }
    void ReadTrace(const fs::path& trace) {
        _trace.clear();
        std::ifstream in(trace);
        std::string text;
        while (std::getline(in, text)) {
            std::istringstream fields(text);
            TraceLine line;
            if (!(fields >> line.frame >> line.source)) continue;
            if (line.source == "scene" ? static_cast<bool>(fields >> line.scene)
                                       : static_cast<bool>(fields >> line.code))
                _trace.push_back(line);
        }
    }
    // The place in the trace of the first line of that source and code (or scene) from place `from`
    // on; -1 when none. Frames start again with each scene a script follows, places do not.
    long Place(const std::string& source, int code, long from = 0, const std::string& scene = {}) const {
        for (long i = std::max(from, 0L); i < static_cast<long>(_trace.size()); ++i) {
            const TraceLine& line = _trace[static_cast<std::size_t>(i)];
            if (line.source == source && (source == "scene" ? line.scene == scene : line.code == code)) return i;
        }
        return -1;
    }
    long SceneAt(const std::string& scene, long from = 0) const { return Place("scene", 0, from, scene); }
    long FrameAt(long place) const { return place < 0 ? -1 : _trace[static_cast<std::size_t>(place)].frame; }
    long Find(const std::string& source, int code, long from = 0) const {
        auto at = std::find_if(_trace.begin(), _trace.end(), [&](const TraceLine& line) {
            return line.frame >= from && line.source == source && line.code == code;
        });
        return at == _trace.end() ? -1 : at->frame;
    }
    long Count(const std::string& source, int code, long from = 0, long to = 1L << 40) const {
        return std::count_if(_trace.begin(), _trace.end(), [&](const TraceLine& line) {
            return line.frame >= from && line.frame < to && line.source == source && line.code == code;
        });
    }

    // The run to the clear: the frame the game-play scene starts in, then the frame of the clear.
    void PlayToTheClear() {
        Run("probe", MapPart(), 200);
        if (HasFatalFailure()) return;
        _stageStart = Find("state", 0);
        ASSERT_GT(_stageStart, 0) << "the start button did not load the stage";
        // The recorded play counts from frame 1 of the stage.
        _offset = _stageStart - 1;
        _script = MapPart() + StagePart(_offset);
        Run("clear", _script, _offset + 5096 + 600);
        if (HasFatalFailure()) return;
        _cleared = Find("state", 6);
        ASSERT_GT(_cleared, 0) << "stage 1 was not cleared";
        ASSERT_EQ(Find("state", 3), -1) << "the character died";
    }
    // The same run with the clear panel's mission card taken and then the button at (x, y), for
    // `after` frames more.
    void LeaveTheClearPanel(const std::string& name, int x, int y, const std::string& more = {}, long after = 300) {
        std::ostringstream presses;
        presses << _cleared + 300 << " touch 1 began 640 180\n"
                << _cleared + 303 << " touch 1 ended 640 180\n"
                << _cleared + 700 << " touch 1 began " << x << " " << y << "\n"
                << _cleared + 703 << " touch 1 ended " << x << " " << y << "\n"
                << more;
        Run(name, _script + presses.str(), _cleared + 703 + after);
    }

    // The colour at a point of the last screenshot (x, y from the bottom-left).
    SDL_Color Pixel(int x, int y) const {
        SDL_Color colour{0, 0, 0, 0};
        SDL_Surface* loaded = IMG_Load(_shot.string().c_str());
        if (loaded == nullptr) return colour;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (rgba == nullptr) return colour;
        const int row = rgba->h - 1 - y;
        const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch + x * 4;
        colour = {pixel[0], pixel[1], pixel[2], pixel[3]};
        SDL_FreeSurface(rgba);
        return colour;
    }

    static int StarterCoins() {
        support::TempFolder scratch;
        SaveFolderGame game(scratch.Path());
        game.UserData().MakeUserData();
        return game.UserData().GetGameItemCount(CoinItem);
    }

    support::TempFolder _folder;
    fs::path _data;
    fs::path _shot;
    std::vector<TraceLine> _trace;
    std::string _script;
    long _stageStart = 0;
    long _offset = 0;
    long _cleared = 0;
};

// The whole journey from the launch, in one script that follows the scenes: the logo and the title
// (a touch once its bar is full), the map, stage 1's recorded play counted from the stage's start,
// the clear panel and the map again.
TEST_F(MapJourneyTest, FromTheLaunchThroughStageOneAndBackToTheMap) {
    constexpr long TitleBarFull = 230;
    const std::string journey = "@scene TitleScene\n" + std::to_string(TitleBarFull) + " touch 0 began 640 360\n" +
                                std::to_string(TitleBarFull + 2) + " touch 0 ended 640 360\n" +
                                "@scene MapSelectScene\n" + MapPart() + "@scene MainGameScene\n" + StagePart(0);
    auto launch = [&](const std::string& name, const std::string& script, long frames) {
        const fs::path input = _folder.Path() / (name + ".txt");
        std::ofstream(input) << script;
        _data = _folder.Path() / name;
        _shot = _folder.Path() / (name + ".png");
        const fs::path trace = _folder.Path() / (name + ".trace");
        const std::string command = "TV_DEVICE_ID=journey-device '" TOLLVALE_BIN "' --headless --seed 1 --frames " +
                                    std::to_string(frames) + " --data-dir '" + _data.string() + "' --input '" +
                                    input.string() + "' --trace '" + trace.string() + "' --screenshot '" +
                                    _shot.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ReadTrace(trace);
    };
    // The frames of the logo, the title and the map before the stage: generous, the run ends by count.
    constexpr long Before = 1200;
    launch("launch", journey, Before + 5096 + 600);
    if (HasFatalFailure()) return;
    const long title = SceneAt("TitleScene", SceneAt("LogoScene"));
    const long map = SceneAt("MapSelectScene", title);
    ASSERT_GT(title, 0);
    ASSERT_GT(map, title) << "the title's touch did not open the map";
    const long touched = Place("map", 1, map);
    ASSERT_GT(touched, map);
    EXPECT_EQ(FrameAt(touched), 22) << "locked stage 2 was taken, or stage 1 was not";
    const long stage = SceneAt("MainGameScene", touched);
    ASSERT_GT(stage, touched) << "the start did not load the stage";
    long saves = 0;
    for (long i = map; i < stage; ++i) saves += _trace[static_cast<std::size_t>(i)].source == "mapsave";
    EXPECT_EQ(saves, 1) << "the start saves once";
    const long cleared = Place("state", 6, stage);
    ASSERT_GT(cleared, stage) << "stage 1 was not cleared";
    EXPECT_EQ(Place("state", 3, stage), -1) << "the character died";
    {
        SaveFolderGame game(_data);
        ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
        EXPECT_FALSE(game.UserData().IsGameCorrectDone) << "the start opens the play";
    }
    const long clearFrame = FrameAt(cleared);

    std::ostringstream presses;
    presses << clearFrame + 300 << " touch 1 began 640 180\n"
            << clearFrame + 303 << " touch 1 ended 640 180\n"
            << clearFrame + 700 << " touch 1 began 805 130\n"
            << clearFrame + 703 << " touch 1 ended 805 130\n";
    launch("journey", journey + presses.str(), Before + clearFrame + 1000);
    if (HasFatalFailure()) return;
    const long again = SceneAt("MainGameScene", SceneAt("MapSelectScene"));
    ASSERT_GT(again, 0);
    EXPECT_EQ(FrameAt(Place("state", 6, again)), clearFrame) << "the second run went as the first";
    const long left = Place("success", 201, again);
    ASSERT_GT(left, again) << "the clear panel's world-map button was not taken";
    const long back = SceneAt("MapSelectScene", left);
    ASSERT_GT(back, left) << "the map did not come back";
    EXPECT_GT(Place("handover", 1, back), back);

    SaveFolderGame game(_data);
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    UserDataManager& save = game.UserData();
    EXPECT_TRUE(save.CheckCompleteStage(1));
    EXPECT_GT(save.GetStagePlayInfo(1).UserRecordInfo.UserBestScore.Get(), 0);
    ASSERT_TRUE(save.CheckExistStagePlayInfo(2));
    const int mission = save.GetStageMissionData(2).IndexNumber;
    const std::shared_ptr<std::vector<int>> offered = GameMapTable::BuildStageMapDataList()[1].StageMissionInfoList;
    ASSERT_TRUE(offered);
    EXPECT_NE(std::find(offered->begin(), offered->end(), mission), offered->end()) << "stage 2's mission is its own";
    EXPECT_EQ(save.LastStageLevel.Get(), 2);
    EXPECT_TRUE(save.IsGameCorrectDone) << "the play is closed";
    long taken = 0;
    for (long i = again; i < left; ++i) {
        const TraceLine& line = _trace[static_cast<std::size_t>(i)];
        taken += (line.source == "object" || line.source == "drop") && line.code == 502;
    }
    EXPECT_EQ(save.GetGameItemCount(CoinItem), StarterCoins() + taken + 10) << "the coins taken and the reward";
    const SDL_Color one = Pixel(StageOneX - 22, StageOneY - 8);
    const SDL_Color two = Pixel(StageTwoX - 30, StageTwoY - 8);
    EXPECT_GT(one.g, one.r) << "stage 1 is not shown completed";
    EXPECT_GT(two.r, 200) << "stage 2 is not shown current";
}

TEST_F(MapJourneyTest, TheNextStageButtonOpensStageTwosInformation) {
    PlayToTheClear();
    if (HasFatalFailure()) return;
    // Once the information is open, its close button closes it (and reports it closed).
    std::ostringstream close;
    close << _cleared + 900 << " touch 0 began 1007 623\n" << _cleared + 902 << " touch 0 ended 1007 623\n";
    LeaveTheClearPanel("next", 475, 130, close.str());
    if (HasFatalFailure()) return;
    const long left = Find("success", 101, _cleared);
    ASSERT_GT(left, 0) << "the clear panel's next-stage button was not taken";
    EXPECT_GT(Find("handover", 3, left), 0);
    EXPECT_GT(Find("stageinfo", 201, left), 0) << "stage 2's information was not open";
    SaveFolderGame game(_data);
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_EQ(game.UserData().SelectStageLevel.Get(), 2);
}

TEST_F(MapJourneyTest, RestartOpensStageOnesItemPopUp) {
    PlayToTheClear();
    if (HasFatalFailure()) return;
    // The item pop-up is open at once: its start button starts stage 1 again.
    std::ostringstream start;
    start << _cleared + 900 << " touch 0 began 640 83\n" << _cleared + 902 << " touch 0 ended 640 83\n";
    LeaveTheClearPanel("restart", 640, 130, start.str(), 400);
    if (HasFatalFailure()) return;
    const long left = Find("success", 301, _cleared);
    ASSERT_GT(left, 0) << "the clear panel's restart button was not taken";
    EXPECT_GT(Find("handover", 2, left), 0);
    const long started = Find("stageinfo", 10001, left);
    EXPECT_GT(started, 0) << "the item pop-up was not open";
    EXPECT_GT(Find("state", 0, started), 0) << "stage 1 did not start again";
}

// A play that starves: the character stands still from a save whose health is at the gauge's
// minimum, the failure panel's revive is declined, its mission card taken, and its world-map button
// goes back to the map with the stage as it was.
TEST_F(MapJourneyTest, TheFailurePanelsWorldMapButtonLeavesTheStageAsItWas) {
    const fs::path data = _folder.Path() / "failure";
    {
        SaveFolderGame game(data);
        ASSERT_EQ(game.Load(), DataStreamManager::LoadNoFile);
        game.UserData().MakeUserData();
        game.UserData().CharacterHealthGauge = 15.0f;
        ASSERT_EQ(game.Save(), DataStreamManager::SaveDone);
    }
    const fs::path probe = _folder.Path() / "probe-failure";
    fs::copy(data, probe, fs::copy_options::recursive);
    Run("probe-failure", MapPart(), 2400);
    if (HasFatalFailure()) return;
    const long over = Find("state", 4);
    ASSERT_GT(over, 0) << "the character did not starve";
    ASSERT_EQ(Find("state", 6), -1);

    std::ostringstream presses;
    auto tap = [&presses](long frame, int x, int y) {
        presses << frame << " touch 1 began " << x << " " << y << "\n"
                << frame + 3 << " touch 1 ended " << x << " " << y << "\n";
    };
    tap(over + 240, 790, 210);  // the revive declined
    tap(over + 540, 640, 180);  // the mission card
    tap(over + 940, 805, 128);  // the world map
    Run("failure", MapPart() + presses.str(), over + 1200);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Find("state", 4), over) << "the second run went as the first";
    const long left = Find("failure", 201, over);
    ASSERT_GT(left, 0) << "the failure panel's world-map button was not taken";
    EXPECT_GT(Find("handover", 1, left), 0) << "the map did not come back";
    SaveFolderGame game(_data);
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_FALSE(game.UserData().CheckCompleteStage(1));
    EXPECT_FALSE(game.UserData().CheckExistStagePlayInfo(2));
    EXPECT_EQ(game.UserData().LastStageLevel.Get(), 1);
    EXPECT_TRUE(game.UserData().IsGameCorrectDone) << "the play is closed";
}

}  // namespace
