/*
 * Fills the credits pop-up from the user data and turns its buttons and its closing tween into
 * codes on CreditsUIContainerEvent. State and animation come from the SettingPopUp base. A press
 * of the reward button just raises a code: no coins are given and IsThanksReward is not written
 * here, so that is left to a listener.
 */
#include "CreditsUIContainer.h"

#include "SettingTexts.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/PanelSupport.h"

bool CreditsUIContainer::RewardButtonShown() const {
    return PanelSupport::IsShown(_creditsRewardButton);
}

void CreditsUIContainer::InitCreditsUIContainer() {
    InitPopUp();
}

void CreditsUIContainer::SetCreditsUIContainer() {
    _popUpState = StateIdle;
    UserDataManager* userData = Managers::UserData();
    // Visibility is set once here; a reward taken later does not hide the button until this method
    // runs again.
    PanelSupport::SetShown(_creditsRewardButton, !userData->IsThanksReward.Get());
    const std::string language = userData->LanguageCode;
    PanelSupport::SetText(_creditsUIContainerTitleLabel, SettingTexts::CreditsPopupViewTitleString(language));
    PanelSupport::SetText(_creditsUIContainerMessageLabel, SettingTexts::CreditsPopupViewMessageString(language));
    PanelSupport::SetText(_creditsRewardButtonLabel, SettingTexts::CreditsPopupViewRewardButtonString(language));
    if (engine::UiSprite* logo = _creditsUIContainerLogoSprite.Get()) {
        // Any language code other than "Ko" gets the English picture, and an empty sprite name
        // leaves the sprite as it was.
        const std::string& name = language == "Ko" ? _logoSpriteNameKo : _logoSpriteNameEn;
        if (!name.empty()) logo->SetSpriteName(name);
    }
}

// The closed code waits until OnPopUpTweenDone returns true; otherwise the end of a tween raises
// nothing.
void CreditsUIContainer::CreditsUIContainerTweenScaleDone() {
    if (OnPopUpTweenDone()) CreditsUIContainerEvent.Raise(this, CodeClosed);
}

void CreditsUIContainer::OnClickCreditsUIContainerCloseButton() {
    PopDownAnimation();
}

void CreditsUIContainer::OnClickCreditsUIContainerRewardButton() {
    // The button may still be on screen after the reward is taken, so the flag is read again at
    // the press.
    if (Managers::UserData()->IsThanksReward.Get()) return;
    CreditsUIContainerEvent.Raise(this, CodeReward);
}

// The tween method's string must stay equal to what TweenDoneName returns.
void CreditsUIContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<CreditsUIContainer>("CreditsUIContainer")
        .Field("_creditsRewardButton", &CreditsUIContainer::_creditsRewardButton)
        .Field("_creditsRewardButtonLabel", &CreditsUIContainer::_creditsRewardButtonLabel)
        .Field("_creditsUIContainerTitleLabel", &CreditsUIContainer::_creditsUIContainerTitleLabel)
        .Field("_creditsUIContainerMessageLabel", &CreditsUIContainer::_creditsUIContainerMessageLabel)
        .Field("_creditsUIContainerLogoSprite", &CreditsUIContainer::_creditsUIContainerLogoSprite)
        .Field("_logoSpriteNameEn", &CreditsUIContainer::_logoSpriteNameEn)
        .Field("_logoSpriteNameKo", &CreditsUIContainer::_logoSpriteNameKo)
        .Method("CreditsUIContainerTweenScaleDone", &CreditsUIContainer::CreditsUIContainerTweenScaleDone)
        .Method("OnClickCreditsUIContainerCloseButton", &CreditsUIContainer::OnClickCreditsUIContainerCloseButton)
        .Method("OnClickCreditsUIContainerRewardButton", &CreditsUIContainer::OnClickCreditsUIContainerRewardButton);
}
