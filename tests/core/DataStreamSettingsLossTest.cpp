// A save outlives its settings file: the check value lives there, and a damaged or deleted
// settings file once made an intact save unusable on every launch.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DataStreamFixture.h"
#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;

// Launches of the game on one data folder, each with the real file and settings stores.
class SettingsLoss : public ::testing::Test {
protected:
    SettingsLoss() {
        std::string error;
        if (!AppConfig::LoadDevelopmentDefault(error)) ADD_FAILURE() << error;
    }
    ~SettingsLoss() override {
        engine::Platform::InstallFiles(&_fakes.Files());
        engine::Platform::InstallSettings(&_fakes.Settings());
    }

    // Opens the stores as a launch does.
    void Launch() {
        _settings.reset();
        _files = std::make_unique<engine::DiskFileStore>(_folder.Path());
        _settings = std::make_unique<engine::FileSettingsStore>(*_files);
        engine::Platform::InstallFiles(_files.get());
        engine::Platform::InstallSettings(_settings.get());
    }
    void SaveCoins(int coins) {
        Launch();
        Session game;
        if (game.Load() != Stream::LoadDone) game.UserData().MakeUserData();
        game.UserData().SetGameItem(2, coins);
        ASSERT_EQ(game.Save(), Stream::SaveDone);
    }
    std::filesystem::path SettingsFile() const { return _folder.Path() / engine::FileSettingsStore::kDefaultFileName; }
    void WriteSettingsFile(const std::string& text) const { std::ofstream(SettingsFile(), std::ios::trunc) << text; }

    support::FakePlatform _fakes;
    support::LogCapture _log;
    support::TempFolder _folder;
    std::unique_ptr<engine::DiskFileStore> _files;
    std::unique_ptr<engine::FileSettingsStore> _settings;
};

TEST_F(SettingsLoss, ASaveLoadsWhenItsSettingsFileIsDamagedOrDeletedAndItsCheckValueIsStoredAgain) {
    for (const char* damage : {"damaged", "deleted", "emptied of its keys"}) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(_folder.Path());
        // The last launch keeps a good copy of the settings it opened: an older check value.
        SaveCoins(100);
        Launch();
        ASSERT_TRUE(_settings->SetString("LangueCode", "Ko"));
        SaveCoins(200);
        const std::string damageName = damage;
        if (damageName == "damaged") WriteSettingsFile("{\"data1\": \"0123");
        if (damageName == "deleted") std::filesystem::remove(SettingsFile());
        if (damageName == "emptied of its keys") WriteSettingsFile("{}");

        Launch();
        Session next;
        ASSERT_EQ(next.Load(), Stream::LoadDone);
        EXPECT_EQ(next.UserData().GetGameItemCount(2), 200);
        const std::string json = JsonForm::Write(next.UserData().GetUserDataStruct());
        EXPECT_EQ(_settings->GetString(Stream::CheckValueKey), CheckValue::GetParameterCheckSum(json));
        // The other settings come back from the last good copy, where there is one.
        if (damageName != "emptied of its keys") {
            EXPECT_EQ(_settings->GetString("LangueCode"), "Ko");
        }
        Launch();
        Session after;
        EXPECT_EQ(after.Load(), Stream::LoadDone);
    }
}

TEST_F(SettingsLoss, AnIntactSettingsFileWhoseCheckValueDiffersStillRefusesTheSave) {
    SaveCoins(100);
    Launch();
    ASSERT_TRUE(_settings->SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum("{}")));
    Launch();
    Session next;
    EXPECT_EQ(next.Load(), Stream::LoadUnusable);
    // Nor does a damaged settings file make a save that does not read acceptable.
    std::ofstream(_folder.Path() / "vyx1.dat", std::ios::trunc)
        << LoadingPanel::Encrypt("[1]", Constant::DefalutIconName());
    WriteSettingsFile("not json");
    Launch();
    Session broken;
    EXPECT_EQ(broken.Load(), Stream::LoadUnusable);
}

}  // namespace
}  // namespace datastream_test
