#pragma once

// A dimming layer put under a pop-up at a chosen drawing depth, and back to its own depth after.
//
//     frameBg->SetUIFrameBgPanel(40000);  // just below the item purchase pop-up
//     frameBg->RemoveUIFrameBgPanel();

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiPanel;
class UiSprite;
}  // namespace engine

class UIFrameBgPanel : public engine::Component {
public:
    using UIFrameBgPanelDelegate = std::function<void(UIFrameBgPanel*, int)>;
    // Subscribed by owners; nothing raises it.
    engine::Event<UIFrameBgPanel*, int> UIFrameBgPanelEvent;

    void InitUIFrameBgPanel();
    void SetUIFrameBgPanel(int depthInfo);
    void RemoveUIFrameBgPanel();
    int BaseDepth() const { return _baseDepthInfo; }

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<engine::UiPanel> _thisUIPanel;
    int _baseDepthInfo = 0;
    engine::Handle<engine::UiSprite> _UIFrameBgSprite;
};
