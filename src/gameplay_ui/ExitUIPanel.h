#pragma once

// The quit dialog: "Exit" quits at once (nothing is saved), "Cancel" and the close button hide it.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
}  // namespace engine

class ExitUIPanel : public engine::Component {
public:
    using ExitUIPanelDelegate = std::function<void(ExitUIPanel*, int)>;
    // Subscribed by owners; nothing raises it.
    engine::Event<ExitUIPanel*, int> ExitUIPanelEvent;

    void InitExitUIPanel();
    void SetExitUIPanel();
    void AppearExitUIPanel();
    void DisappearExitUIPanel();
    void OnClickExitUIPanelOKButton();
    void OnClickExitUIPanelCloseButton();
    void OnClickExitUIPanelCancelButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<engine::UiLabel> _exitMessageLabel;
    engine::Handle<engine::UiLabel> _exitUIPanelOKButtonLabel;
    engine::Handle<engine::UiLabel> _exitUIPanelCancelButtonLabel;
};
