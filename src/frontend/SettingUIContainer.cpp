/*
 * Connects the volume buttons, the language arrows and the credits button of the settings to the
 * stored user data. InitSettingUIContainer subscribes to the buttons and hides the pop-up;
 * SetSettingUIContainer then shows the stored values and should run before each opening. A button
 * that switches on is saved straight from its event. _isFirst keeps the confirming sound quiet
 * from that set-up until the opening tween has finished.
 */
#include "SettingUIContainer.h"

#include <optional>
#include <string>

#include "SettingTexts.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"
#include "gameplay_ui/PanelSupport.h"
#include "stage/KZRadioButton.h"

using FX = AudioManager::FX_SOUND;

namespace {
const std::string English = "En";
const std::string Korean = "Ko";
const std::string Silent = "0";

// Fills the list with the buttons that exist, so the loops over it need no null check and it may
// be shorter than the linked row. The pointers are not owned and hold only while the scene's
// buttons live.
void Subscribe(SettingUIContainer* owner, const std::vector<engine::Handle<KZRadioButton>>& buttons,
               std::vector<KZRadioButton*>& list) {
    list.clear();
    for (const engine::Handle<KZRadioButton>& link : buttons) {
        KZRadioButton* button = link.Get();
        if (button == nullptr) continue;
        button->KZRadioButtonEvent.Subscribe(owner, &SettingUIContainer::KZRadioButtonEvent);
        button->InitKZRadioButton();
        list.push_back(button);
    }
}

// Switches on the first button of the row whose index is the stored step.
void ShowStep(const std::vector<KZRadioButton*>& row, const std::optional<std::string>& step) {
    // With no stored step the row is left as it is. A step is expected to be a number in text, as
    // KZRadioButtonEvent writes it: "2" becomes 2 and switches on the button with index 2. If no
    // index matches, nothing changes.
    if (!step) return;
    const int index = std::stoi(*step);
    for (KZRadioButton* button : row) {
        if (button->RadioButtonIndexNumber() != index) continue;
        button->SetToggleState(true);
        return;
    }
}
}  // namespace

void SettingUIContainer::InitSettingUIContainer() {
    Subscribe(this, _KZRadioBGMButtons, _KZRadioBGMButtonList);
    Subscribe(this, _KZRadioFXButtons, _KZRadioFXButtonList);
    PanelSupport::SetText(_settingUIContainerLanguageSelectLabel, "");
    InitPopUp();
}

void SettingUIContainer::SetSettingUIContainer() {
    UserDataManager* userData = Managers::UserData();
    _popUpState = StateIdle;
    // Set before the rows are switched, so events raised by showing the stored steps do not sound
    // like taps by the player.
    _isFirst = true;
    ShowStep(_KZRadioBGMButtonList, userData->GetBGMSoundVolumeType());
    ShowStep(_KZRadioFXButtonList, userData->GetFXSoundVolumeType());
    SetCaptions();
}

void SettingUIContainer::SetCaptions() {
    const std::string language = PanelSupport::Language();
    PanelSupport::SetText(_settingUIContainerLanguageSelectLabel,
                          Constant::SettingPopupViewSelectLanguageString(language));
    PanelSupport::SetText(_settingUIContainerTitleLabel, SettingTexts::SettingPopupViewTitleString(language));
    PanelSupport::SetText(_settingUIContainerBGMLabel, SettingTexts::SettingPopupViewBGMSoundString(language));
    PanelSupport::SetText(_settingUIContainerFXLabel, SettingTexts::SettingPopupViewFXSoundString(language));
    PanelSupport::SetText(_settingUIContainerLanguageLabel, SettingTexts::SettingPopupViewLanguageString(language));
    PanelSupport::SetText(_settingUIContainerCreditsButtonLabel,
                          SettingTexts::SettingPopupViewCreditsButtonString(language));
}

// Serves both directions of the tween. The end of an opening just lets the buttons sound from now
// on; the end of a closing hides the pop-up and then tells the listeners.
void SettingUIContainer::SettingUIContainerTweenScaleDone() {
    if (_popUpState == StateOpening) {
        _isFirst = false;
        return;
    }
    if (OnPopUpTweenDone()) SettingUIContainerEvent.Raise(this, CodeClosed);
}

void SettingUIContainer::OnClickSettingUIContainerCloseButton() {
    // CodeClosed is not raised here but when the tween has finished, so listeners hear of it once
    // the pop-up is hidden.
    PopDownAnimation();
}

void SettingUIContainer::OnClickSettingUIContainerCreditsButton() {
    SettingUIContainerEvent.Raise(this, CodeCredits);
}

void SettingUIContainer::OnClickSettingUIContainerLanguageRightArrowButton() {
    SwitchLanguage();
}

// With two languages both arrows lead to the other one.
void SettingUIContainer::OnClickSettingUIContainerLanguageLeftArrowButton() {
    SwitchLanguage();
}

// Swaps the two known codes; any other code is left as it is, yet the captions and the event still
// follow.
void SettingUIContainer::SwitchLanguage() {
    UserDataManager* userData = Managers::UserData();
    if (userData->LanguageCode == English) {
        userData->SaveLangueCode(Korean);
    } else if (userData->LanguageCode == Korean) {
        userData->SaveLangueCode(English);
    }
    // Comes after the save, because SetCaptions asks for the current language. The event is last,
    // so listeners also find the new code in place.
    SetCaptions();
    PanelSupport::PlayFX(FX::FX_Bless1);
    SettingUIContainerEvent.Raise(this, CodeLanguageChanged);
}

void SettingUIContainer::KZRadioButtonEvent(KZRadioButton* button, int /*state*/) {
    UserDataManager* userData = Managers::UserData();
    engine::UiToggle* toggle = button != nullptr ? button->ThisToggle() : nullptr;
    // A button that has just gone off is ignored; otherwise the one losing the selection could
    // store its own step over the new one.
    if (toggle == nullptr || !toggle->Value()) return;
    const std::string step = std::to_string(button->RadioButtonIndexNumber());
    if (toggle->group == MusicGroup) {
        userData->SaveBGMSoundVolume(step);
        // The music is started again after the step is stored, so that the new volume is heard at
        // once.
        Managers::Audio()->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Map1, true);
        if (!_isFirst) PanelSupport::PlayFX(FX::FX_Bless1);
    } else if (toggle->group == EffectsGroup) {
        userData->SaveFXSoundVolume(step);
        // The step is saved first and then read back, so the sample sound plays at the new volume,
        // and step 0 stays silent.
        if (!_isFirst && userData->GetFXSoundVolumeType() != Silent) PanelSupport::PlayFX(FX::FX_Bless1);
    }
}

// The strings are the names used by the scene data, so renaming one breaks its link.
// "SettingUIContainerTweenScaleDone" must also match what TweenDoneName returns.
void SettingUIContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<SettingUIContainer>("SettingUIContainer")
        .Field("_KZRadioBGMButtons", &SettingUIContainer::_KZRadioBGMButtons)
        .Field("_KZRadioFXButtons", &SettingUIContainer::_KZRadioFXButtons)
        .Field("_settingUIContainerLanguageSelectLabel", &SettingUIContainer::_settingUIContainerLanguageSelectLabel)
        .Field("_settingUIContainerTitleLabel", &SettingUIContainer::_settingUIContainerTitleLabel)
        .Field("_settingUIContainerBGMLabel", &SettingUIContainer::_settingUIContainerBGMLabel)
        .Field("_settingUIContainerFXLabel", &SettingUIContainer::_settingUIContainerFXLabel)
        .Field("_settingUIContainerLanguageLabel", &SettingUIContainer::_settingUIContainerLanguageLabel)
        .Field("_settingUIContainerCreditsButtonLabel", &SettingUIContainer::_settingUIContainerCreditsButtonLabel)
        .Method("SettingUIContainerTweenScaleDone", &SettingUIContainer::SettingUIContainerTweenScaleDone)
        .Method("OnClickSettingUIContainerCloseButton", &SettingUIContainer::OnClickSettingUIContainerCloseButton)
        .Method("OnClickSettingUIContainerCreditsButton", &SettingUIContainer::OnClickSettingUIContainerCreditsButton)
        .Method("OnClickSettingUIContainerLanguageRightArrowButton",
                &SettingUIContainer::OnClickSettingUIContainerLanguageRightArrowButton)
        .Method("OnClickSettingUIContainerLanguageLeftArrowButton",
                &SettingUIContainer::OnClickSettingUIContainerLanguageLeftArrowButton);
}
