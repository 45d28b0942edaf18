#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/platform/SettingsStore.h"
#include "support/TempFolder.h"
#include "support/core/SaveFolderGame.h"

// The settings and the credits with the game binary, kept across a relaunch: volumes and language
// in the settings store, the credits' 500 coins in the save, paid once however often the game is
// started again.
namespace {

namespace fs = std::filesystem;

constexpr int CoinItem = 2;
// Screen points of a 1280 x 720 screen (y up; 1.5 pixels to the interface's unit): the map's
// settings button, then the pop-ups' controls around the screen's centre.
constexpr int SettingsX = 1142, SettingsY = 667;
constexpr int MusicStep1X = 700, MusicRowY = 510;
constexpr int EffectStep3X = 970, EffectRowY = 375;
constexpr int LanguageRightX = 970, LanguageY = 232;
constexpr int CreditsX = 640, CreditsY = 128;
constexpr int RewardX = 640, RewardY = 135;

class SettingsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _data = _folder.Path() / "data";
        // Save data from before the reward existed: the reward is still to be taken.
        SaveFolderGame game(_data);
        game.UserData().MakeUserData();
        game.UserData().IsThanksReward = false;
        game.UserData().SetGameItem(CoinItem, 40);
        ASSERT_EQ(game.Save(), DataStreamManager::SaveDone);
    }

    static void Tap(std::ostringstream& script, long frame, int x, int y) {
        script << frame << " touch 0 began " << x << " " << y << "\n"
               << frame + 2 << " touch 0 ended " << x << " " << y << "\n";
    }
    void Run(const std::string& name, const std::string& script, long frames) {
        const fs::path scriptFile = _folder.Path() / (name + ".txt");
        std::ofstream(scriptFile) << script;
        const std::string command = "'" TOLLVALE_BIN "' --headless --seed 1 --frames " + std::to_string(frames) +
                                    " --scene MapSelectScene --data-dir '" + _data.string() + "' --input '" +
                                    scriptFile.string() + "' --screenshot '" +
                                    (_folder.Path() / (name + ".png")).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // Settings -> music step 1, effect step 3, the other language -> credits -> the reward.
    static std::string Everything() {
        std::ostringstream script;
        Tap(script, 20, SettingsX, SettingsY);
        Tap(script, 60, MusicStep1X, MusicRowY);
        Tap(script, 70, EffectStep3X, EffectRowY);
        Tap(script, 80, LanguageRightX, LanguageY);
        Tap(script, 90, CreditsX, CreditsY);
        Tap(script, 130, RewardX, RewardY);
        Tap(script, 134, RewardX, RewardY);
        return script.str();
    }

    support::TempFolder _folder;
    fs::path _data;
};

TEST_F(SettingsRunTest, VolumesLanguageAndTheRewardAreKeptAcrossARelaunch) {
    Run("first", Everything(), 240);
    if (HasFatalFailure()) return;
    {
        SaveFolderGame game(_data);
        EXPECT_EQ(game.Settings().GetString("BGMVOLUME"), "1");
        EXPECT_EQ(game.Settings().GetString("FXVOLUME"), "3");
        EXPECT_EQ(game.Settings().GetString("LangueCode"), "Ko");
        ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
        EXPECT_EQ(game.UserData().GetGameItemCount(CoinItem), 540);
        EXPECT_TRUE(game.UserData().IsThanksReward.Get());
    }
    // Started again, the same presses: the volumes and the language are where they were, and the
    // reward is not paid a second time.
    Run("second", Everything(), 240);
    if (HasFatalFailure()) return;
    SaveFolderGame game(_data);
    EXPECT_EQ(game.Settings().GetString("BGMVOLUME"), "1");
    EXPECT_EQ(game.Settings().GetString("LangueCode"), "En") << "the arrow switched back";
    ASSERT_EQ(game.Load(), DataStreamManager::LoadDone);
    EXPECT_EQ(game.UserData().GetGameItemCount(CoinItem), 540);
}

}  // namespace
