#pragma once

// The world map: its pages (one shown at a time, slid in by the arrows), the ruby, coin and
// settings buttons and the labels of rubies, coins, potions and the potion count-down. Codes: 1 a
// playable stage touched (with its page and node), 101 ruby, 102 coin, 201 settings.

#include <functional>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class ComponentRegistry;
class UiButton;
class UiLabel;
class UiWidget;
}  // namespace engine

class MapSelectMainUIMapContainer;
class StageInfoInMapContainer;

class MapSelectMainUIPanel : public engine::Component {
public:
    static constexpr int CodeStageSelected = 1;
    static constexpr int CodeGameMoney = 101;
    static constexpr int CodeGameCoin = 102;
    static constexpr int CodeSetting = 201;
    static constexpr int StagesPerPage = 10;
    static constexpr float PageY = 5.0f;
    static constexpr float SlideSpeed = 3.0f;
    // The layout's screen height in interface pixels; a taller screen moves the top row up.
    static constexpr float LayoutHalfHeight = 240.0f;

    using MapSelectMainUIPanelDelegate =
        std::function<void(MapSelectMainUIPanel*, MapSelectMainUIMapContainer*, StageInfoInMapContainer*, int)>;
    engine::Event<MapSelectMainUIPanel*, MapSelectMainUIMapContainer*, StageInfoInMapContainer*, int>
        MapSelectMainUIPanelEvent;

    // The count-down to the next potion: "MAX", "Load" while the clock is not set, else m:ss.
    static std::string RechargeTimeText(int potions, int maxPotions, bool clockSet, int secondsLeft);

    MapSelectMainUIMapContainer* CurrentMapContainer() const { return _currentMapSelectMainUIMapContainer.Get(); }
    const std::vector<MapSelectMainUIMapContainer*>& MapContainers() const { return _mapSelectMainUIMapContainerList; }
    bool IsSliding() const;

    void InitMapSelectMainUIPanel(engine::Vector2 screenSize);
    void SetCurrentMapContainer(int mapSelecSceneData, int selectStageLevel);
    void SetGameMoneyNCoinDisplayInfo();
    void SetHealingPotionItemDisplayInfo();
    void OnClickMapChangeLeftArrowButton();
    void OnClickMapChangeRightArrowButton();
    void OnClickGameMoneyButton();
    void OnClickGameCoinButton();
    void OnClickGameSettingButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    void MapSelectMainUIMapContainerEvent(MapSelectMainUIMapContainer* page, StageInfoInMapContainer* stage, int state);
    void UnlockOfferedStage();
    MapSelectMainUIMapContainer* PageHolding(int stageLevel) const;
    MapSelectMainUIMapContainer* PageNumbered(int mapIndexNumber) const;
    void ShowCurrentPage(MapSelectMainUIMapContainer* page);
    void ApplyArrowRule();
    float SlideOffset() const;
    void ChangePage(int step);
    engine::Routine MapChangeModule(int step);
    void SetArrowButtonsEnabled(bool enabled);

    engine::Vector2 _screenSize;
    engine::Handle<engine::UiLabel> _gameMoneyDisplayInfoLabel;
    engine::Handle<engine::UiLabel> _gameCoinDisplayInfoLabel;
    engine::Handle<engine::UiLabel> _healingPotionItemDisplayInfoLabel;
    engine::Handle<engine::UiLabel> _rechargeTimeDisplayInfoLabel;
    engine::Handle<engine::UiButton> _mapChangeRightArrowButton;
    engine::Handle<engine::UiButton> _mapChangeLeftArrowButton;
    std::vector<engine::Handle<MapSelectMainUIMapContainer>> _mapSelectMainUIMapContainerObjects;
    std::vector<MapSelectMainUIMapContainer*> _mapSelectMainUIMapContainerList;
    engine::Handle<MapSelectMainUIMapContainer> _currentMapSelectMainUIMapContainer;
    engine::Handle<MapSelectMainUIMapContainer> _previousMapSelectMainUIMapContainer;
    // The counters and the settings button keep their distance from the screen's top edge.
    std::vector<engine::Handle<engine::UiWidget>> _topAnchoredWidgets;
};
