#pragma once

// The busy indicator shown around saves and requests. It does not count: one Disappear hides it
// however often it was shown.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class IndicatorIconContainer;

class IndicatorIconUIPanel : public engine::Component {
public:
    using IndicatorIconUIPanelDelegate = std::function<void(IndicatorIconUIPanel*, int)>;
    // Subscribed by owners; nothing raises it.
    engine::Event<IndicatorIconUIPanel*, int> IndicatorIconUIPanelEvent;

    void InitIndicatorIconUIPanel();
    void AppearIndicatorIconUIPanel();
    void DisappearIndicatorIconUIPanel();
    bool IsShown() const;

    static void Register(engine::ComponentRegistry& registry);

private:
    void IndicatorIconContainerEvent(IndicatorIconContainer*, int) {}

    engine::Handle<IndicatorIconContainer> _indicatorIconContainer;
};
