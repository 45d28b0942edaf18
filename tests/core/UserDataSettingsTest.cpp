/*
 * Checks the language and the two sound volumes, which live in the settings store and not in the
 * user data record. Awake or the single Initialize calls read them from the store, and the Save
 * calls write the key and set memory. A volume is stored as a step text, "0" to "3", but held in
 * memory as a float, so the two forms can drift apart when a text is unknown or a write is
 * refused.
 */
#include <optional>
#include <string>

#include "UserDataFixture.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace userdata_test {
namespace {

using UserDataSettings = UserDataTest;

TEST_F(UserDataSettings, FirstRunWritesDefaultsChosenByDeviceLanguage) {
    struct Case {
        const char* deviceLanguage;
        const char* code;
    };
    // Korean has its own code here, while French and an empty device language fall back to "En".
    for (Case c : {Case{"Korean", "Ko"}, Case{"English", "En"}, Case{"French", "En"}, Case{"", "En"}}) {
        SCOPED_TRACE(c.deviceLanguage);
        // The store outlives each round, so the defaults written by one case would be read as
        // stored settings by the next.
        for (const char* key : {"LangueCode", "BGMVOLUME", "FXVOLUME"}) Settings().DeleteKey(key);
        Device().SetLanguage(c.deviceLanguage);
        UserDataManager data;
        data.Awake();
        EXPECT_EQ(data.LanguageCode, c.code);
        EXPECT_EQ(Settings().GetString("LangueCode"), c.code);
        EXPECT_EQ(Settings().GetString("BGMVOLUME"), "2");
        EXPECT_EQ(Settings().GetString("FXVOLUME"), "2");
        EXPECT_EQ(data.BGMSoundVolume, 0.7f);
        EXPECT_EQ(data.FXSoundVolume, 0.7f);
    }
}

// AddComponent alone must run the reading step; the test makes no call to Awake.
TEST_F(UserDataSettings, CreationStepOfTheComponentReadsTheSettings) {
    Device().SetLanguage("Korean");
    // Only the effects volume is stored, so it reads as 0.4 while the music takes the default step
    // "2", which is 0.7.
    Settings().SetString("FXVOLUME", "1");
    engine::Engine host;
    auto* data = engine::GameObject::Create("Managers")->AddComponent<UserDataManager>();
    EXPECT_EQ(data->LanguageCode, "Ko");
    EXPECT_EQ(data->BGMSoundVolume, 0.7f);
    EXPECT_EQ(data->FXSoundVolume, 0.4f);
    EXPECT_EQ(data->AppVersionInfo, "1.00.00");
    EXPECT_EQ(data->MapSelectSceneData, 0);
    // Creation reads settings only. No user data is made, so an item lookup gives -1.
    EXPECT_EQ(data->GetGameItemCount(2), -1);
}

TEST_F(UserDataSettings, StoredLanguageIsKeptOnlyWhenTheTextsKnowIt) {
    struct Case {
        const char* stored;
        const char* deviceLanguage;
        const char* code;
    };
    // A known code wins over the device language. An unknown or empty one is replaced in memory
    // and in the store: "xx" on a German device becomes "En".
    for (Case c : {Case{"Ja", "English", "Ja"}, Case{"Hant", "Korean", "Hant"}, Case{"En", "Korean", "En"},
                   Case{"ko", "Korean", "Ko"}, Case{"xx", "German", "En"}, Case{"", "Korean", "Ko"}}) {
        SCOPED_TRACE(c.stored);
        Settings().SetString("LangueCode", c.stored);
        Device().SetLanguage(c.deviceLanguage);
        UserDataManager data;
        data.InitializeSetLangueCode();
        EXPECT_EQ(data.LanguageCode, c.code);
        EXPECT_EQ(Settings().GetString("LangueCode"), c.code);
    }
}

TEST_F(UserDataSettings, StoredVolumeStepsMapToVolumesAndAreNotRewritten) {
    struct Case {
        const char* stored;
        float volume;
        const char* step;
    };
    // The unknown step "7" plays at full volume and reports step "3", yet its key keeps "7",
    // because reading does not write back.
    for (Case c : {Case{"0", 0.0f, "0"}, Case{"1", 0.4f, "1"}, Case{"2", 0.7f, "2"}, Case{"3", 1.0f, "3"},
                   Case{"7", 1.0f, "3"}}) {
        SCOPED_TRACE(c.stored);
        Settings().SetString("BGMVOLUME", c.stored);
        Settings().SetString("FXVOLUME", c.stored);
        UserDataManager data;
        data.InitializeSetBGMSoundVolume();
        data.InitializeSetFXSoundVolume();
        EXPECT_EQ(data.BGMSoundVolume, c.volume);
        EXPECT_EQ(data.FXSoundVolume, c.volume);
        EXPECT_EQ(data.GetBGMSoundVolumeType(), c.step);
        EXPECT_EQ(data.GetFXSoundVolumeType(), c.step);
        EXPECT_EQ(Settings().GetString("BGMVOLUME"), c.stored);
        EXPECT_EQ(Settings().GetString("FXVOLUME"), c.stored);
    }
}

TEST_F(UserDataSettings, SavingWritesTheKeyThenSetsMemory) {
    Data.SaveFXSoundVolume("0");
    EXPECT_EQ(Data.FXSoundVolume, 0.0f);
    EXPECT_EQ(Data.GetFXSoundVolumeType(), "0");
    Data.SaveBGMSoundVolume("9");
    EXPECT_EQ(Settings().GetString("BGMVOLUME"), "9");
    EXPECT_EQ(Data.BGMSoundVolume, 1.0f);
    Data.SaveLangueCode("Ko");
    EXPECT_EQ(Settings().GetString("LangueCode"), "Ko");
    EXPECT_EQ(Data.LanguageCode, "Ko");

    // The step is worked out from the volume in memory. No step stands for 0.5, so there is no
    // answer, and this is not logged as an error.
    Data.BGMSoundVolume = 0.5f;
    EXPECT_EQ(Data.GetBGMSoundVolumeType(), std::nullopt);
    EXPECT_TRUE(Log.Errors().empty());
}

// A refused write must not undo the player's choice for this session: the volume changes, the key
// stays absent, and one error names both the key and the store's reason.
TEST_F(UserDataSettings, RefusedWriteIsLoggedAndMemoryStillChanges) {
    Settings().RefuseWrites();
    Data.SaveBGMSoundVolume("1");
    EXPECT_EQ(Data.BGMSoundVolume, 0.4f);
    EXPECT_FALSE(Settings().HasKey("BGMVOLUME"));
    ASSERT_EQ(Log.Errors().size(), 1u);
    EXPECT_TRUE(Log.Contains("BGMVOLUME"));
    EXPECT_TRUE(Log.Contains(support::MemorySettingsStore::kRefusalText));
}

}  // namespace
}  // namespace userdata_test
