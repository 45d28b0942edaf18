#pragma once

// The toast panel: shows its container with a message for a display time, optionally moved to
// one of the placements first, and hides itself when the fade has finished.
//
//     toast->AppearToastUIPanel(Constant::ToastMessageNotEnoughReviveString(language), 1.0f, 0);

#include <functional>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class ToastContainer;

class ToastUIPanel : public engine::Component {
public:
    using ToastUIPanelDelegate = std::function<void(ToastUIPanel*, int)>;
    // Subscribed by owners; nothing raises it.
    engine::Event<ToastUIPanel*, int> ToastUIPanelEvent;

    void InitToastUIPanel();
    void AppearToastUIPanel(std::string_view toastMessage, float displayTime);
    // Placement 0 is the centre, 1 and 2 higher up (y 140); any other keeps the last place.
    void AppearToastUIPanel(std::string_view toastMessage, float displayTime, int displayPositionType);
    void DisappearToastUIPanel();
    void ToastContainerEvent(ToastContainer* container, int state);

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<ToastContainer> _toastContainer;
};
