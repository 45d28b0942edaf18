#pragma once

// The busy indicator's icon and its "please wait" picture, which is drawn in each language; any
// motion of it is scene data.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiSprite;
}  // namespace engine

class IndicatorIconContainer : public engine::Component {
public:
    using IndicatorIconContainerDelegate = std::function<void(IndicatorIconContainer*, int)>;
    // Subscribed by its panel; nothing raises it.
    engine::Event<IndicatorIconContainer*, int> IndicatorIconContainerEvent;

    void InitIndicatorIconContainer() { GetGameObject().SetActive(false); }
    // Shows the icon with the picture of the current language.
    void AppearIndicatorIconContainer();
    void DisappearIndicatorIconContainer() { GetGameObject().SetActive(false); }

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<engine::UiSprite> _indicatorIconSprite;
    engine::Handle<engine::UiSprite> _indicatorIconTextSprite;
};
