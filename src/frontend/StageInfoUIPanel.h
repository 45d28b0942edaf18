#pragma once

// Holds the stage-information pop-up and the pre-game item pop-up, relays their codes to the world
// map's controller and starts the stage: the chosen buffs are spent, the play is opened and saved,
// and "MainGameScene" is loaded. Codes raised: 201 the stage information has closed, 301 the item
// pop-up's close button, 9001 refresh the counts, 10001 / 10002 around the start's save (busy
// indicator), 20001 right after 10001.

#include <functional>
#include <memory>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
}  // namespace engine

class ItemInfoPopUpContainer;
class MapSelectSaveQueue;
class ShopItemButton;
class StageInfoPopUpContainer;

class StageInfoUIPanel : public engine::Component {
public:
    static constexpr int CodeClosed = 201;
    static constexpr int CodeItemClose = 301;
    static constexpr int CodeRefresh = 9001;
    static constexpr int CodeIndicatorOn = 10001;
    static constexpr int CodeIndicatorOff = 10002;
    static constexpr int CodeStarting = 20001;
    static constexpr const char* MainGameSceneName = "MainGameScene";

    using StageInfoUIPanelDelegate = std::function<void(StageInfoUIPanel*, int)>;
    using StageInfoUIPanelItemInfoPopUpContainerShopItemButtonDelegate =
        std::function<void(StageInfoUIPanel*, ItemInfoPopUpContainer*, ShopItemButton*, int)>;
    engine::Event<StageInfoUIPanel*, int> StageInfoUIPanelEvent;
    engine::Event<StageInfoUIPanel*, ItemInfoPopUpContainer*, ShopItemButton*, int>
        StageInfoUIPanelItemInfoPopUpContainerShopItemButtonEvent;

    StageInfoUIPanel();
    ~StageInfoUIPanel() override;

    // The map's saves go through the controller's queue; without one the panel keeps its own.
    void SetSaveQueue(MapSelectSaveQueue* saves) { _saves = saves; }
    StageInfoPopUpContainer* StageInfo() const { return _stageInfoPopUpContainer.Get(); }
    ItemInfoPopUpContainer* ItemInfo() const { return _itemInfoPopUpContainer.Get(); }
    bool IsStarting() const { return _isStarting; }

    void InitStageInfoUIPanel();
    void PopUpStageInfoPopUpContainer();
    void PopUpItemInfoPopUpContainer();
    void PopDownDoneStageInfoPopUpContainer();
    void PopDownStageInfoPopUpContainer();
    void PopDownItemInfoPopUpContainer();
    void ReloadCharacterHealthGaugeBarInfo();
    void ReloadCharacterBulletInfo();
    void LoadHealingPotionItemInfo();

    static void Register(engine::ComponentRegistry& registry);

private:
    void StageInfoPopUpContainerEvent(StageInfoPopUpContainer* popUp, int state);
    void ItemInfoPopUpContainerEvent(ItemInfoPopUpContainer* popUp, int state);
    void ItemInfoPopUpContainerShopItemButtonEvent(ItemInfoPopUpContainer* popUp, ShopItemButton* slot, int state);
    void StartStage();
    void OnStageStartSaved(int state);
    bool IsItemInfoShown() const;
    MapSelectSaveQueue& Saves();

    engine::Handle<StageInfoPopUpContainer> _stageInfoPopUpContainer;
    engine::Handle<ItemInfoPopUpContainer> _itemInfoPopUpContainer;
    engine::Handle<engine::UiLabel> _gameStartButtonLabel;
    MapSelectSaveQueue* _saves = nullptr;
    std::unique_ptr<MapSelectSaveQueue> _ownSaves;
    bool _isStarting = false;
};
