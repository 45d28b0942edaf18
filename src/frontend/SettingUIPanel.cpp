/*
 * Moves control between the settings and the credits pop-up and turns their events into the codes
 * its own listener hears. InitSettingUIPanel has to run first, since it makes the subscriptions
 * everything else depends on. The credits' reward takes the longer path: TakeReward changes the
 * user data and asks for a save, and OnRewardSaved ends it for success and failure alike.
 */
#include "SettingUIPanel.h"

#include "CreditsUIContainer.h"
#include "MapSelectSaveQueue.h"
#include "SettingUIContainer.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "gameplay_ui/PanelSupport.h"

using FX = AudioManager::FX_SOUND;

namespace {
constexpr int CoinItem = 2;
}

void SettingUIPanel::Raise(int code) {
    SettingUIPanelEvent.Raise(this, code);
}

// Each container is subscribed to before its own init runs, so a code raised during that init
// already reaches the panel. The panel ends up inactive, and the two pop-up methods wake it.
void SettingUIPanel::InitSettingUIPanel() {
    if (SettingUIContainer* settings = _settingUIContainer.Get()) {
        settings->SettingUIContainerEvent.Subscribe(this, &SettingUIPanel::SettingUIContainerEvent);
        settings->InitSettingUIContainer();
    }
    if (CreditsUIContainer* credits = _creditsUIContainer.Get()) {
        credits->CreditsUIContainerEvent.Subscribe(this, &SettingUIPanel::CreditsUIContainerEvent);
        credits->InitCreditsUIContainer();
    }
    GetGameObject().SetActive(false);
}

void SettingUIPanel::PopUpSettingUIContainer() {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    if (SettingUIContainer* settings = _settingUIContainer.Get()) {
        settings->SetSettingUIContainer();
        settings->PopUpAnimation();
    }
}

// Only starts the animation and leaves the panel active. Hiding the panel is a separate step,
// PopDownDoneSettingUIContainer, left to the caller.
void SettingUIPanel::PopDownSettingUIContainer() {
    if (SettingUIContainer* settings = _settingUIContainer.Get()) settings->PopDownAnimation();
}

void SettingUIPanel::PopDownDoneSettingUIContainer() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void SettingUIPanel::PopUpCreditsUIContainer() {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    if (CreditsUIContainer* credits = _creditsUIContainer.Get()) {
        credits->SetCreditsUIContainer();
        credits->PopUpAnimation();
    }
}

void SettingUIPanel::PopDownCreditsUIContainer() {
    if (CreditsUIContainer* credits = _creditsUIContainer.Get()) credits->PopDownAnimation();
}

void SettingUIPanel::SettingUIContainerEvent(SettingUIContainer* container, int state) {
    if (state == SettingUIContainer::CodeCredits) {
        // The settings go at once, without their closing animation, and the panel stays active
        // because the credits open on it.
        if (container != nullptr) container->PopDownNoAnimation();
        PopUpCreditsUIContainer();
    } else if (state == SettingUIContainer::CodeClosed) {
        Raise(CodeClosed);
    } else if (state == SettingUIContainer::CodeLanguageChanged) {
        Raise(CodeLanguageChanged);
    }
}

void SettingUIPanel::CreditsUIContainerEvent(CreditsUIContainer* /*container*/, int state) {
    if (state == CreditsUIContainer::CodeReward) {
        TakeReward();
    } else if (state == CreditsUIContainer::CodeClosed) {
        // Closing the credits leads back to the settings, so no CodeClosed goes out here; that
        // code is kept for the settings' own close.
        if (SettingUIContainer* settings = _settingUIContainer.Get()) settings->PopUpNoAnimation();
        Managers::Audio()->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Map1, true);
    }
}

// The flag is set before anything else, so a second press while the save runs takes nothing.
void SettingUIPanel::TakeReward() {
    UserDataManager* userData = Managers::UserData();
    if (userData->IsThanksReward.Get()) return;
    userData->IsThanksReward = true;
    // The coins are added before the save is requested, so they are already in the user data when
    // it runs.
    userData->SetGainGameItem(CoinItem, RewardCoins);
    PanelSupport::PlayFX(FX::FX_Bless1);
    Raise(CodeIndicatorOn);
    // The callback holds a plain this, so the panel has to live until the save has reported.
    const auto done = [this](int state) { OnRewardSaved(state); };
    if (_saves == nullptr) {
        PanelSupport::SaveClosedPlay(*this, done);
    } else if (!_saves->Enqueue(MapSelectSaveQueue::ClosesPlay, done)) {
        // A refused request is answered here as a failed save, so the indicator switched on above
        // is switched off again.
        OnRewardSaved(DataStreamManager::SaveFailed);
    }
}

// Any state other than SaveDone counts as a failure. The credits and the labels are refreshed in
// both cases, because the coins are in memory either way, and the indicator goes off last.
void SettingUIPanel::OnRewardSaved(int state) {
    if (CreditsUIContainer* credits = _creditsUIContainer.Get()) credits->SetCreditsUIContainer();
    Raise(CodeRefresh);
    Raise(state == DataStreamManager::SaveDone ? CodeRewardSaved : CodeRewardSaveFailed);
    Raise(CodeIndicatorOff);
}

void SettingUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<SettingUIPanel>("SettingUIPanel")
        .Field("_settingUIContainer", &SettingUIPanel::_settingUIContainer)
        .Field("_creditsUIContainer", &SettingUIPanel::_creditsUIContainer);
}
