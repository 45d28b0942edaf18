#pragma once

// The one-button alert: its message comes from the alert type, and OK reports the type's code.
// The alert never closes itself on OK: the owner decides.
//
//     alert->AlertUIPanelEvent.Subscribe(this, &Title::OnAlert);
//     alert->InitAlertUIPanel();
//     alert->AppearAlertUIPanel(static_cast<int>(AlertUIPanel::AlertType::Data_Error));  // OK raises 1004

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiButton;
class UiLabel;
}  // namespace engine

class AlertUIPanel : public engine::Component {
public:
    enum class AlertType : int {
        None = 0,
        Update = 1,
        CRC_Error = 2,
        Connect_Fail = 3,
        Error1 = 4,
        Purchase_Error = 5,
        Data_Error = 6,
        Purchase_Cancel = 7,
        Purchase_System_Error = 8,
        Purchase_System_Recover = 9,
    };

    using AlertUIPanelDelegate = std::function<void(AlertUIPanel*, int)>;
    engine::Event<AlertUIPanel*, int> AlertUIPanelEvent;

    // The code OK raises for a type; 0 for the types that raise nothing.
    static int OkCode(int alertType);

    void InitAlertUIPanel();
    void AppearAlertUIPanel(int alertType);
    void SetAlertUIPanel();
    void DisappearAlertUIPanel();
    void OnClickAlertUIPanelOKButton();
    void OnClickAlertUIPanelCloseButton();
    void OnClickAlertUIPanelCancelButton();

    int CurrentAlertType() const { return _alertType; }

    static void Register(engine::ComponentRegistry& registry);

private:
    int _alertType = 0;
    engine::Handle<engine::UiLabel> _alertMessageLabel;
    engine::Handle<engine::UiLabel> _alertUIPanelOKButtonLabel;
    engine::Handle<engine::UiLabel> _alertUIPanelCancelButtonLabel;
    engine::Handle<engine::UiButton> _alertUIPanelOKButton;
    engine::Handle<engine::UiButton> _alertUIPanelCancelButton;
    engine::Handle<engine::UiButton> _alertUICloseButton;
};
