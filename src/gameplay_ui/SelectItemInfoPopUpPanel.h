/*
 * Declares a component that stands between two child containers and its own subscribers. Handlers
 * for the children are private, while three public events pass on the same arguments with the
 * panel in front. Showing and hiding are separate calls for the pop-up and for the balloon, and
 * each of the two also has its own Done call.
 */
#pragma once

// The world map's holder of the item purchase pop-up and the buff balloon: it switches itself on
// while either is in use and relays their codes with itself as the first sender.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

// Forward declarations are enough here, since these types appear only as pointers and as Handle
// arguments. A source file that calls their members has to include their headers.
class ItemPurchaseButton;
class SelectItemInfoBallonContainer;
class SelectItemInfoPopUpContainer;
class ShopItemButton;

class SelectItemInfoPopUpPanel : public engine::Component {
public:
    using SelectItemInfoPopUpPanelPopUpContainerDelegate =
        std::function<void(SelectItemInfoPopUpPanel*, SelectItemInfoPopUpContainer*, int)>;
    using SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonDelegate =
        std::function<void(SelectItemInfoPopUpPanel*, SelectItemInfoPopUpContainer*, ItemPurchaseButton*, int)>;
    using SelectItemInfoPopUpPanelBallonContainerDelegate =
        std::function<void(SelectItemInfoPopUpPanel*, SelectItemInfoBallonContainer*, int)>;
    engine::Event<SelectItemInfoPopUpPanel*, SelectItemInfoPopUpContainer*, int>
        SelectItemInfoPopUpPanelPopUpContainerEvent;
    // Separate from the event above because it also names the ItemPurchaseButton concerned, so a
    // subscriber needs both events to hear everything about the pop-up.
    engine::Event<SelectItemInfoPopUpPanel*, SelectItemInfoPopUpContainer*, ItemPurchaseButton*, int>
        SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonEvent;
    engine::Event<SelectItemInfoPopUpPanel*, SelectItemInfoBallonContainer*, int>
        SelectItemInfoPopUpPanelBallonContainerEvent;

    void InitSelectItemInfoPopUpPanel();
    void PopUpSelectItemInfoPopUpContainer(ShopItemButton* selectShopItemButton);
    void PopDownSelectItemInfoPopUpContainer(int popDownType);
    void PopDownDoneSelectItemInfoPopUpContainer();
    void AppearSelectItemInfoBallonContainer(ShopItemButton* selectShopItemButton);
    void DisappearSelectItemInfoBallonContainer();
    void DisappearDoneSelectItemInfoBallonContainer();

    static void Register(engine::ComponentRegistry& registry);

private:
    // The parameters match the panel's public pop-up event less its first argument. The two
    // handlers below pair with their events in the same way.
    void SelectItemInfoPopUpContainerEvent(SelectItemInfoPopUpContainer* popUp, int state);
    void SelectItemInfoPopUpContainerItemPurchaseButtonEvent(SelectItemInfoPopUpContainer* popUp,
                                                             ItemPurchaseButton* option, int state);
    void SelectItemInfoBallonContainerEvent(SelectItemInfoBallonContainer* balloon, int state);

    engine::Handle<SelectItemInfoPopUpContainer> _selectItemInfoPopUpContainer;
    engine::Handle<SelectItemInfoBallonContainer> _selectItemInfoBallonContainer;
};
