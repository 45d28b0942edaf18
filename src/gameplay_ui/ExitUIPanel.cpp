/*
 * Shows and hides a confirmation dialog and quits the application when it is confirmed.
 * AppearExitUIPanel refreshes the texts and then switches the object on; the close and cancel
 * buttons share DisappearExitUIPanel, while the OK button goes straight to the device's quit call.
 * The dialog keeps no state of its own beyond the object's active flag.
 */
#include "ExitUIPanel.h"

#include <string>

#include "PanelSupport.h"
#include "core/Constant.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiLabel.h"

// Hides the dialog without the sound that DisappearExitUIPanel plays, so setting up the scene
// stays silent.
void ExitUIPanel::InitExitUIPanel() {
    GetGameObject().SetActive(false);
}

// The language is looked up on each call, so a change made since the last appearance is picked up.
void ExitUIPanel::SetExitUIPanel() {
    const std::string language = PanelSupport::Language();
    PanelSupport::SetText(_exitMessageLabel, Constant::ExitUIPanelExitMessageLabelString(language));
    PanelSupport::SetText(_exitUIPanelOKButtonLabel, Constant::ButtonTitleExitString(language));
    PanelSupport::SetText(_exitUIPanelCancelButtonLabel, Constant::ButtonTitleCancelString(language));
}

void ExitUIPanel::AppearExitUIPanel() {
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_Alarm1);
    // The texts are set before the object is switched on, so the dialog does not come up with old
    // ones.
    SetExitUIPanel();
    GetGameObject().SetActive(true);
}

void ExitUIPanel::DisappearExitUIPanel() {
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_Doong1);
    GetGameObject().SetActive(false);
}

void ExitUIPanel::OnClickExitUIPanelOKButton() {
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_Doong1);
    engine::Platform::ThisDevice().Quit();
}

void ExitUIPanel::OnClickExitUIPanelCloseButton() {
    DisappearExitUIPanel();
}

void ExitUIPanel::OnClickExitUIPanelCancelButton() {
    DisappearExitUIPanel();
}

void ExitUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<ExitUIPanel>("ExitUIPanel")
        .Field("_exitMessageLabel", &ExitUIPanel::_exitMessageLabel)
        .Field("_exitUIPanelOKButtonLabel", &ExitUIPanel::_exitUIPanelOKButtonLabel)
        .Field("_exitUIPanelCancelButtonLabel", &ExitUIPanel::_exitUIPanelCancelButtonLabel)
        .Method("OnClickExitUIPanelOKButton", &ExitUIPanel::OnClickExitUIPanelOKButton)
        .Method("OnClickExitUIPanelCloseButton", &ExitUIPanel::OnClickExitUIPanelCloseButton)
        .Method("OnClickExitUIPanelCancelButton", &ExitUIPanel::OnClickExitUIPanelCancelButton);
}
