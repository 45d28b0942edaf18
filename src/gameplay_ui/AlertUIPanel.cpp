/*
 * Shows an alert whose text and OK code both come from one table, keyed by the alert type.
 * AppearAlertUIPanel stores the type, fills the widgets and switches the object on; a press of OK
 * looks the stored type up again and raises its code. The owner answers that event and hides the
 * panel through DisappearAlertUIPanel.
 */
#include "AlertUIPanel.h"

#include <string>
#include <string_view>

#include "PanelSupport.h"
#include "core/Constant.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

namespace {

struct AlertText {
    int type;
    // Kept as a function, not a text, so that the message is made in the language in use when the
    // alert is shown.
    std::string (*message)(std::string_view);
    // Must not be 0, which OkCode returns for a type without a row.
    int okCode;
};

// Data_Error (6) raises 1004 and Purchase_Error (5) 1011: the codes were given out in that order.
constexpr AlertText AlertTexts[] = {
    {1, &Constant::AlertUIPanelUpdateMessageLabelString, 1001},
    {2, &Constant::AlertUIPanelCRCErrorMessageLabelString, 1002},
    {3, &Constant::AlertUIPanelConnectFailMessageLabelString, 1003},
    {5, &Constant::AlertUIPanelPurchaseErrorMessageLabelString, 1011},
    {6, &Constant::AlertUIPanelDataErrorMessageLabelString, 1004},
    {7, &Constant::AlertUIPanelPurchaseCancelMessageLabelString, 1021},
    {8, &Constant::AlertUIPanelPurchaseSystemErrorMessageLabelString, 2011},
    {9, &Constant::AlertUIPanelPurchaseSystemRecoverMessageLabelString, 2021},
};

// Gives null for a type without a row, such as 0 or 4, so callers must check.
const AlertText* FindAlert(int type) {
    for (const AlertText& alert : AlertTexts) {
        if (alert.type == type) return &alert;
    }
    return nullptr;
}

}  // namespace

int AlertUIPanel::OkCode(int alertType) {
    const AlertText* alert = FindAlert(alertType);
    return alert != nullptr ? alert->okCode : 0;
}

void AlertUIPanel::InitAlertUIPanel() {
    GetGameObject().SetActive(false);
}

void AlertUIPanel::AppearAlertUIPanel(int alertType) {
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_Alarm1);
    // Stored first because SetAlertUIPanel reads it; the object is switched on last, so the panel
    // does not appear with the previous alert's text.
    _alertType = alertType;
    SetAlertUIPanel();
    GetGameObject().SetActive(true);
}

void AlertUIPanel::SetAlertUIPanel() {
    const AlertText* alert = FindAlert(_alertType);
    // A type without a row leaves the widgets as they were.
    if (alert == nullptr) return;
    const std::string language = PanelSupport::Language();
    PanelSupport::SetShown(_alertUICloseButton, false);
    PanelSupport::SetShown(_alertUIPanelCancelButton, false);
    PanelSupport::SetShown(_alertUIPanelCancelButtonLabel, false);
    PanelSupport::SetText(_alertMessageLabel, alert->message(language));
    PanelSupport::SetText(_alertUIPanelOKButtonLabel, Constant::ButtonTitleOkString(language));
    // The button and its label are placed separately, so a change to one position needs the same
    // change to the other.
    if (engine::UiButton* ok = _alertUIPanelOKButton.Get()) ok->GetTransform().SetLocalPosition({0.0f, -60.0f, 0.0f});
    if (engine::UiLabel* okLabel = _alertUIPanelOKButtonLabel.Get()) {
        okLabel->GetTransform().SetLocalPosition({0.0f, -60.0f, 0.0f});
    }
}

// Leaves _alertType alone, so CurrentAlertType still gives the last alert after the panel is
// hidden.
void AlertUIPanel::DisappearAlertUIPanel() {
    GetGameObject().SetActive(false);
}

void AlertUIPanel::OnClickAlertUIPanelOKButton() {
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_Doong1);
    // Data_Error (6) raises 1004 here, while type 4 raises nothing and the press only makes its
    // sound.
    if (const int code = OkCode(_alertType); code != 0) AlertUIPanelEvent.Raise(this, code);
}

// Hides the panel without raising an event, so the owner is not told.
void AlertUIPanel::OnClickAlertUIPanelCloseButton() {
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_Doong1);
    DisappearAlertUIPanel();
}

void AlertUIPanel::OnClickAlertUIPanelCancelButton() {
    OnClickAlertUIPanelCloseButton();
}

void AlertUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<AlertUIPanel>("AlertUIPanel")
        .Field("_alertMessageLabel", &AlertUIPanel::_alertMessageLabel)
        .Field("_alertUIPanelOKButtonLabel", &AlertUIPanel::_alertUIPanelOKButtonLabel)
        .Field("_alertUIPanelCancelButtonLabel", &AlertUIPanel::_alertUIPanelCancelButtonLabel)
        .Field("_alertUIPanelOKButton", &AlertUIPanel::_alertUIPanelOKButton)
        .Field("_alertUIPanelCancelButton", &AlertUIPanel::_alertUIPanelCancelButton)
        .Field("_alertUICloseButton", &AlertUIPanel::_alertUICloseButton)
        .Method("OnClickAlertUIPanelOKButton", &AlertUIPanel::OnClickAlertUIPanelOKButton)
        .Method("OnClickAlertUIPanelCloseButton", &AlertUIPanel::OnClickAlertUIPanelCloseButton)
        .Method("OnClickAlertUIPanelCancelButton", &AlertUIPanel::OnClickAlertUIPanelCancelButton);
}
