#pragma once

// The world map's controller: wires every panel of the scene, routes the codes they raise (opening
// pop-ups over the frame background, refreshing counts, toasts and the busy indicator), turns the map
// to the page and pop-up the previous scene asked for, runs the pre-game shop's taps, refreshes the
// potion displays once a second and opens the quit dialog on the back key. The saves of the scene go
// through one queue, one at a time.

#include <memory>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class Camera;
class ComponentRegistry;
}  // namespace engine

class ExchangeUIPanel;
class ExitUIPanel;
class IndicatorIconUIPanel;
class ItemInfoPopUpContainer;
class ItemPurchaseButton;
class MapSelectMainUIMapContainer;
class MapSelectMainUIPanel;
class MapSelectSaveQueue;
class SelectItemInfoBallonContainer;
class SelectItemInfoPopUpContainer;
class SelectItemInfoPopUpPanel;
class SettingUIPanel;
class ShopItemButton;
class StageInfoInMapContainer;
class StageInfoUIPanel;
class ToastUIPanel;
class UIFrameBgPanel;

class MapSelectSceneUIManager : public engine::Component {
public:
    // Hand-over codes a stage leaves in UserDataManager::MapSelectSceneData.
    static constexpr int HandOverNone = 0;
    static constexpr int HandOverWorldMap = 1;
    static constexpr int HandOverRestart = 2;
    static constexpr int HandOverNextStage = 3;
    // Depths of the frame background: under a pop-up of the map, under the purchase pop-up.
    static constexpr int PopUpDepth = 20000;
    static constexpr int PurchaseDepth = 40000;
    static constexpr float ToastSeconds = 1.0f;
    static constexpr float PotionRefreshSeconds = 1.0f;

    MapSelectSceneUIManager();
    ~MapSelectSceneUIManager() override;

    engine::Vector2 ScreenSize() const { return _screenSize; }
    MapSelectSaveQueue& Saves() { return *_saves; }

    void MapSelectMainUIPanelEvent(MapSelectMainUIPanel* panel, MapSelectMainUIMapContainer* page,
                                   StageInfoInMapContainer* stage, int state);
    void SettingUIPanelEvent(SettingUIPanel* panel, int state);
    void StageInfoUIPanelEvent(StageInfoUIPanel* panel, int state);
    void StageInfoUIPanelItemInfoPopUpContainerShopItemButtonEvent(StageInfoUIPanel* panel,
                                                                   ItemInfoPopUpContainer* popUp, ShopItemButton* slot,
                                                                   int state);
    void SelectItemInfoPopUpPanelPopUpContainerEvent(SelectItemInfoPopUpPanel* panel,
                                                     SelectItemInfoPopUpContainer* popUp, int state);
    void SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonEvent(SelectItemInfoPopUpPanel* panel,
                                                                       SelectItemInfoPopUpContainer* popUp,
                                                                       ItemPurchaseButton* option, int state);
    void SelectItemInfoPopUpPanelBallonContainerEvent(SelectItemInfoPopUpPanel* panel,
                                                      SelectItemInfoBallonContainer* balloon, int state);
    void ExchangeUIPanelEvent(ExchangeUIPanel* panel, int state);
    void InitializeHealingPotionItem();

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadHealingPotionItem();
    void SetFrameBg(int depth);
    void RemoveFrameBg();
    void RefreshCounts();
    void ShowToast(const std::string& text);
    void SetIndicator(bool shown);
    void CloseBalloon();
    void OpenPurchase(ShopItemButton* slot);
    void OnShopTap(ShopItemButton* slot);
    void UseHealingPotion(ShopItemButton* slot, float health, float maxHealth);
    void Purchase(SelectItemInfoPopUpContainer* popUp, ItemPurchaseButton* option);
    // `toastWhenSaved` is shown once the save has succeeded; a failed save shows its own toast.
    void SaveOutsidePlay(std::string toastWhenSaved = {});

    engine::Handle<engine::Camera> _UICamera;
    engine::Vector2 _screenSize;
    engine::Handle<MapSelectMainUIPanel> _mapSelectMainUIPanel;
    engine::Handle<UIFrameBgPanel> _UIFrameBgPanel;
    engine::Handle<SettingUIPanel> _settingUIPanel;
    engine::Handle<StageInfoUIPanel> _stageInfoUIPanel;
    engine::Handle<SelectItemInfoPopUpPanel> _selectItemInfoPopUpPanel;
    engine::Handle<ExchangeUIPanel> _exchangeUIPanel;
    engine::Handle<IndicatorIconUIPanel> _indicatorIconUIPanel;
    engine::Handle<ToastUIPanel> _toastUIPanel;
    engine::Handle<ExitUIPanel> _exitUIPanel;
    std::unique_ptr<MapSelectSaveQueue> _saves;
    std::string _purchaseToast;  // the last purchase's toast, shown when its save has succeeded
};
