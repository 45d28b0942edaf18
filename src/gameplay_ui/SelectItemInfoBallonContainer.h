#pragma once

// The information balloon of a selected buff slot: the item's name and description with a "More"
// button (1001) and a close button (301). The owner hides it.

#include <functional>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
}  // namespace engine

class ShopItemButton;

class SelectItemInfoBallonContainer : public engine::Component {
public:
    static constexpr int CodeDetail = 1001;
    static constexpr int CodeClose = 301;
    // The explanation is wrapped to the balloon's width less this much on either side.
    static constexpr float ExplanationMargin = 30.0f;

    using SelectItemInfoBallonContainerDelegate = std::function<void(SelectItemInfoBallonContainer*, int)>;
    engine::Event<SelectItemInfoBallonContainer*, int> SelectItemInfoBallonContainerEvent;

    HeldInt ItemIndexNumber;
    ShopItemButton* SelectShopItemButton() const { return _selectShopItemButton.Get(); }

    void InitSelectItemInfoBallonContainer() { GetGameObject().SetActive(false); }
    void SetSelectItemInfoBallonContainer(ShopItemButton* selectShopItemButton);
    void AppearSelectItemInfoBallonContainer();
    void DisappearSelectItemInfoBallonContainer() { GetGameObject().SetActive(false); }
    void OnClickSelectItemInfoBallonDetailButton();
    void OnClickSelectItemInfoBallonCloseButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<engine::UiLabel> _selectItemNameTextLabel;
    engine::Handle<engine::UiLabel> _selectItemExplanationTextLabel;
    engine::Handle<engine::UiLabel> _selectItemInfoDetailButtonLabel;
    engine::Handle<ShopItemButton> _selectShopItemButton;
};
