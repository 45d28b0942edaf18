/*
 * Loads the real map scene with silent audio and drives its settings and credits pop-ups through
 * their handlers. The fixture installs the output and builds a set of services that includes
 * audio; Load then opens the scene and picks up the music voice, the panel and the map, and
 * OpenSettings raises the map's own event. Results are read where a player or a later start would
 * meet them: voices and volumes on the output, stored platform settings, captions, user data and
 * the toast. What must be in force when the scene starts, such as stored volumes, has to be set
 * before Load.
 */
#include <string>
#include <vector>

#include "MapSelectTestSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/AudioManager.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentOutput.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"
#include "frontend/CreditsUIContainer.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "frontend/SettingTexts.h"
#include "frontend/SettingUIContainer.h"
#include "frontend/SettingUIPanel.h"
#include "gameplay_ui/IndicatorIconUIPanel.h"
#include "gameplay_ui/ToastContainer.h"
#include "stage/KZRadioButton.h"
#include "support/core/ServiceHolder.h"

// The settings and credits of the shipped "MapSelectScene", opened from the map's settings button:
// volumes stored and heard at once, the language switched by either arrow, and the credits' reward
// given once, with the busy indicator off after every result of its save.
namespace {

using map_test::MapSelectTest;

// The samples are all zero, so the tests judge sound by the voices and volumes the output reports,
// never by content.
std::shared_ptr<const engine::AudioClip> Silence() {
    return engine::AudioClip::FromSamples("clip", 8000, std::vector<int16_t>(16000, 0));
}

// The output is made before the engine and goes after it, with the sounds still playing on it.
struct SilentSpeaker {
    engine::SilentOutput out;
};

// Bases are built in the order written and destroyed in reverse. SilentSpeaker must therefore stay
// first, or the output would go while the engine still uses it.
class SettingUIPanelTest : protected SilentSpeaker, public MapSelectTest {
protected:
    SettingUIPanelTest() {
        engine::SoundOutput::Install(host, &out);
        // The services again, with the audio service among them, so that the map plays its music.
        engine::GameObject* holder = engine::GameObject::Create("ManagersWithAudio");
        // The holder stays inactive until its components are added and the audio manager has its
        // clips, so that whatever runs on activation finds them in place.
        holder->SetActive(false);
        // Static because its address is handed to Managers: it outlives each fixture and is shared
        // by the tests of this class.
        static const GameBalanceDataManagerAccess access;
        holder->AddComponent<Managers>(&access);
        // dataStream, userData and balance are members of the base fixture. Pointing them at the
        // new services makes the inherited helpers and the tests work on the same objects as the
        // scene.
        dataStream = holder->AddComponent<DataStreamManager>();
        userData = holder->AddComponent<UserDataManager>();
        balance = holder->AddComponent<GameBalanceDataManager>();
        audio = holder->AddComponent<AudioManager>();
        audio->SetNumberOfGameAudioObject(4);
        // Silence() runs once here and the vector is filled with copies of its result, one entry
        // for each sound index, so no index the game asks for is out of range.
        audio->SetBGMClipList(std::vector<AudioManager::Clip>(AudioManager::BGMSoundCount, Silence()));
        audio->SetFXClipList(std::vector<AudioManager::Clip>(AudioManager::FXSoundCount, Silence()));
        holder->AddComponent<HealingPotionItemManager>();
        holder->SetActive(true);
        balance->MakeGameBalanceData();
        balance->MakeGameMapData();
        userData->MakeUserData();
        // Fixes the language whatever the new user data starts with, since the tests compare
        // captions with the English texts.
        userData->LanguageCode = "En";
    }

    // The ASSERTs leave only this function, so a caller has to check HasFatalFailure before it
    // uses panel or map. A test may load more than once: the trace is then kept from the first
    // time, and music, panel and map are fetched anew.
    void Load() {
        if (trace == nullptr) KeepTrace();
        const std::optional<engine::DataError> error = host.LoadSceneNow("MapSelectScene");
        ASSERT_FALSE(error) << error->Text();
        RunFrames(2);
        // Taken before any pop-up opens, while the newest voice is still the map's music; a later
        // call would pick up the sound of the pop-up.
        music = out.LastVoice();
        panel = engine::SceneManager::FindObjectOfType<SettingUIPanel>(true);
        map = engine::SceneManager::FindObjectOfType<MapSelectMainUIPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(panel->Settings(), nullptr);
        ASSERT_NE(panel->Credits(), nullptr);
    }
    // Raises the event the map sends for its settings button, then runs enough frames for the
    // pop-up to finish opening.
    void OpenSettings() {
        map->MapSelectMainUIPanelEvent.Raise(map, nullptr, nullptr, MapSelectMainUIPanel::CodeSetting);
        RunFrames(20);
    }
    // Looks at the whole chain of parents, so a pop-up counts as hidden when the panel around it
    // is switched off.
    bool Shown(engine::Component* component) const { return component->GetGameObject().ActiveInHierarchy(); }
    // Finds a button by its own index number, not by its place in the row, and gives null when no
    // button has it.
    KZRadioButton* Button(const std::vector<KZRadioButton*>& row, int index) {
        for (KZRadioButton* button : row)
            if (button->RadioButtonIndexNumber() == index) return button;
        return nullptr;
    }
    void Choose(KZRadioButton* button) {
        ASSERT_NE(button, nullptr);
        button->ThisToggle()->OnClick();
        RunFrames(1);
    }
    // The path starts at the panel. A missing object gives an empty string, so a comparison with a
    // real caption also proves that the object exists; an object that is found must carry a label.
    std::string Text(const std::string& path) {
        engine::GameObject* object = Find(panel->GetGameObject(), path);
        return object != nullptr ? object->GetComponent<engine::UiLabel>()->Text() : std::string();
    }
    // The search passes true so that a switched-off indicator is found too; having none at all
    // counts as not busy.
    bool Busy() {
        auto* indicator = engine::SceneManager::FindObjectOfType<IndicatorIconUIPanel>(true);
        return indicator != nullptr && indicator->GetGameObject().ActiveInHierarchy();
    }

    AudioManager* audio = nullptr;
    engine::SoundOutput::Voice music = 0;
    SettingUIPanel* panel = nullptr;
    MapSelectMainUIPanel* map = nullptr;
};

// Setting the toggles to the stored steps must not act like a press, which would play the effect
// sound or store a value again. The two rows get different steps, 2 and 0, so that mixing them up
// would show.
TEST_F(SettingUIPanelTest, OpeningShowsTheStoredVolumesWithoutASound) {
    userData->SaveBGMSoundVolume("2");
    userData->SaveFXSoundVolume("0");
    Load();
    if (HasFatalFailure()) return;
    OpenSettings();
    SettingUIContainer* settings = panel->Settings();
    EXPECT_TRUE(Shown(settings));
    EXPECT_TRUE(Button(settings->BGMButtons(), 2)->ThisToggle()->Value());
    EXPECT_TRUE(Button(settings->FXButtons(), 0)->ThisToggle()->Value());
    EXPECT_EQ(out.VoiceCount(), 2u) << "the music and the pop-up's own sound; nothing from the rows";
    EXPECT_EQ(platform.Settings().GetString("BGMVOLUME"), "2");
}

// Each step is stored at once and the playing music takes it; an effect step plays the blessing
// at its new volume, except for silence.
TEST_F(SettingUIPanelTest, AVolumeIsStoredAndHeardAtOnce) {
    userData->SaveBGMSoundVolume("3");
    userData->SaveFXSoundVolume("3");
    Load();
    if (HasFatalFailure()) return;
    OpenSettings();
    // The music at step 3 is the base for the ratio below, which cancels any factor common to both
    // volumes. It must be above 0 because it is the divisor.
    const float loudest = out.VolumeOf(music);
    ASSERT_GT(loudest, 0.0f);
    SettingUIContainer* settings = panel->Settings();
    Choose(Button(settings->BGMButtons(), 1));
    EXPECT_EQ(platform.Settings().GetString("BGMVOLUME"), "1");
    // Step 1 plays at 0.4 of the volume of step 3.
    EXPECT_NEAR(out.VolumeOf(music) / loudest, 0.4f, 1e-4);
    Choose(Button(settings->BGMButtons(), 0));
    EXPECT_EQ(out.VolumeOf(music), 0.0f);

    // A new sound changes LastVoice. Step 0 must leave it as it is, and step 2 must replace it
    // with a voice that can be heard.
    const auto before = out.LastVoice();
    Choose(Button(settings->FXButtons(), 0));
    EXPECT_EQ(platform.Settings().GetString("FXVOLUME"), "0");
    EXPECT_EQ(out.LastVoice(), before) << "silence plays nothing";
    Choose(Button(settings->FXButtons(), 2));
    EXPECT_EQ(platform.Settings().GetString("FXVOLUME"), "2");
    EXPECT_NE(out.LastVoice(), before);
    EXPECT_GT(out.VolumeOf(out.LastVoice()), 0.0f);
}

// Both arrows lead to the other language and every caption of the pop-up follows at once; a
// language the switch does not know is kept.
TEST_F(SettingUIPanelTest, EitherArrowSwitchesTheLanguageAndTheCaptionsFollow) {
    Load();
    if (HasFatalFailure()) return;
    OpenSettings();
    SettingUIContainer* settings = panel->Settings();
    EXPECT_EQ(Text("SettingUIContainer/LanguageName"), "English");
    settings->OnClickSettingUIContainerLanguageRightArrowButton();
    EXPECT_EQ(userData->LanguageCode, "Ko");
    EXPECT_EQ(platform.Settings().GetString("LangueCode"), "Ko");
    EXPECT_EQ(Text("SettingUIContainer/LanguageName"), "한국어");
    EXPECT_EQ(Text("SettingUIContainer/Title"), SettingTexts::SettingPopupViewTitleString("Ko"));
    EXPECT_EQ(Text("SettingUIContainer/BgmCaption"), SettingTexts::SettingPopupViewBGMSoundString("Ko"));
    settings->OnClickSettingUIContainerLanguageLeftArrowButton();
    EXPECT_EQ(userData->LanguageCode, "En");
    EXPECT_EQ(Text("SettingUIContainer/LanguageName"), "English");
    settings->OnClickSettingUIContainerLanguageLeftArrowButton();
    EXPECT_EQ(userData->LanguageCode, "Ko") << "the left arrow works like the right one";

    // The code is set behind the pop-up's back. The press leaves "Ja" alone but still redraws the
    // captions, so the name changes from Korean to Japanese.
    userData->LanguageCode = "Ja";
    settings->OnClickSettingUIContainerLanguageRightArrowButton();
    EXPECT_EQ(userData->LanguageCode, "Ja");
    EXPECT_EQ(Text("SettingUIContainer/LanguageName"), "日本語");
}

// Settings -> credits -> close -> settings again at once -> close -> the map.
TEST_F(SettingUIPanelTest, TheCreditsComeAndGoOverTheSettings) {
    Load();
    if (HasFatalFailure()) return;
    OpenSettings();
    panel->Settings()->OnClickSettingUIContainerCreditsButton();
    RunFrames(20);
    EXPECT_FALSE(Shown(panel->Settings()));
    EXPECT_TRUE(Shown(panel->Credits()));
    EXPECT_EQ(Text("CreditsUIContainer/Title"), SettingTexts::CreditsPopupViewTitleString("En"));
    panel->Credits()->OnClickCreditsUIContainerCloseButton();
    RunFrames(20);
    EXPECT_FALSE(Shown(panel->Credits()));
    EXPECT_TRUE(Shown(panel->Settings()));
    panel->Settings()->OnClickSettingUIContainerCloseButton();
    RunFrames(20);
    EXPECT_FALSE(Shown(panel));
    // Two pop-ups were closed but one close is reported: leaving the credits returns to the
    // settings and does not count as closing the panel.
    EXPECT_EQ(TraceCount("settings", SettingUIPanel::CodeClosed), 1);
}

// The reward: 500 coins once, however often it is pressed while it saves; a failed save still takes
// the busy indicator away and says so.
TEST_F(SettingUIPanelTest, TheRewardIsGivenOnceAndTheIndicatorAlwaysGoesOff) {
    // Both results of the save run through the same steps. User data is made afresh and the scene
    // loaded again, so the second pass does not start with the reward already taken.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed save" : "saved");
        userData->MakeUserData();
        userData->LanguageCode = "En";
        userData->IsThanksReward = false;
        // Item 2 holds the coins: 100 + 500 gives the 600 expected below, while a reward given
        // twice would give 1100.
        userData->SetGameItem(2, 100);
        Load();
        if (HasFatalFailure()) return;
        OpenSettings();
        panel->Settings()->OnClickSettingUIContainerCreditsButton();
        RunFrames(20);
        CreditsUIContainer* credits = panel->Credits();
        ASSERT_TRUE(credits->RewardButtonShown());
        // Armed right before the press, so that the failure meets the save of the reward and not
        // an earlier write.
        if (fails) platform.Files().FailNextWrite();
        credits->OnClickCreditsUIContainerRewardButton();
        EXPECT_TRUE(Busy());
        // Pressed again within the same frame, and once more a frame later, to cover both moments
        // at which a second reward could slip in.
        credits->OnClickCreditsUIContainerRewardButton();
        RunFrames(1);
        credits->OnClickCreditsUIContainerRewardButton();
        RunFrames(10);
        // These hold in both passes: a failed save does not take back the coins or the reward flag
        // in memory, and the button stays hidden.
        EXPECT_EQ(userData->GetGameItemCount(2), 600);
        EXPECT_TRUE(userData->IsThanksReward.Get());
        EXPECT_FALSE(Busy());
        EXPECT_FALSE(credits->RewardButtonShown());
        EXPECT_EQ(Toast(), fails ? SettingTexts::ToastMessageSaveFailString("En")
                                 : Constant::ToastMessageThanksRewardString("En"));
    }
}

}  // namespace
