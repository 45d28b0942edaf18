/*
 * Ties the world-map scene together: panels report codes, and this class decides which pop-up,
 * background, toast or label change follows. Awake subscribes to each panel before initialising
 * it; Start then reads the hand-over in the user data to choose the page and perhaps a first
 * pop-up. Opening a pop-up lays the frame background first, and its closed code completes the
 * closing and takes the background away or lowers it. The settings, stage and exchange panels
 * share one save queue owned here, so their saves wait for one another. A routine keeps the potion
 * display up to date.
 */
#include "MapSelectSceneUIManager.h"

#include <utility>

#include "ExchangeUIPanel.h"
#include "MapSelectMainUIPanel.h"
#include "MapSelectSaveQueue.h"
#include "SettingTexts.h"
#include "SettingUIPanel.h"
#include "StageInfoInMapContainer.h"
#include "StageInfoUIPanel.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "gameplay_ui/ExitUIPanel.h"
#include "gameplay_ui/IndicatorIconUIPanel.h"
#include "gameplay_ui/ItemPurchaseButton.h"
#include "gameplay_ui/PanelSupport.h"
#include "gameplay_ui/SelectItemInfoBallonContainer.h"
#include "gameplay_ui/SelectItemInfoPopUpPanel.h"
#include "gameplay_ui/ShopItemButton.h"
#include "gameplay_ui/ToastUIPanel.h"
#include "gameplay_ui/UIFrameBgPanel.h"

namespace {
// Codes of the item balloon and the purchase pop-up, read in their own handlers. The same number
// can mean something else elsewhere: 201 from the map panel is the settings button.
constexpr int BalloonClose = 301;
constexpr int BalloonDetail = 1001;
constexpr int PurchaseClosed = 201;
constexpr int PurchaseClosedAfterHealing = 202;
constexpr int PurchaseClosedAfterAmmunition = 203;
constexpr int Refresh = 9001;
}  // namespace

MapSelectSceneUIManager::MapSelectSceneUIManager() : _saves(std::make_unique<MapSelectSaveQueue>(*this)) {}
// Defined here, where the queue's type is complete, as the unique_ptr needs it to be when it
// deletes the queue.
MapSelectSceneUIManager::~MapSelectSceneUIManager() = default;

// A panel that is not linked is skipped. The camera comes first because the map panel needs the
// screen size to place its top widgets and to work out how far its pages slide.
void MapSelectSceneUIManager::Awake() {
    if (engine::Camera* camera = _UICamera.Get()) {
        // An orthographic size is half the view's height: size 1 with aspect 1.5 gives a screen of
        // 3 by 2 units.
        const float size = camera->orthographicSize;
        _screenSize = {2.0f * size * camera->Aspect(), 2.0f * size};
    }
    if (MapSelectMainUIPanel* map = _mapSelectMainUIPanel.Get()) {
        map->MapSelectMainUIPanelEvent.Subscribe(this, &MapSelectSceneUIManager::MapSelectMainUIPanelEvent);
        map->InitMapSelectMainUIPanel(_screenSize);
        map->SetGameMoneyNCoinDisplayInfo();
    }
    if (UIFrameBgPanel* frameBg = _UIFrameBgPanel.Get()) {
        // Events of the background, and below those of the indicator, toast and exit panels, are
        // received and dropped: nothing here depends on them.
        frameBg->UIFrameBgPanelEvent.Subscribe([](UIFrameBgPanel*, int) {});
        frameBg->InitUIFrameBgPanel();
    }
    if (SettingUIPanel* settings = _settingUIPanel.Get()) {
        settings->SettingUIPanelEvent.Subscribe(this, &MapSelectSceneUIManager::SettingUIPanelEvent);
        // The panel gets a plain pointer; the queue stays owned here and must outlast the panel's
        // use of it.
        settings->SetSaveQueue(_saves.get());
        settings->InitSettingUIPanel();
    }
    if (StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get()) {
        stageInfo->StageInfoUIPanelEvent.Subscribe(this, &MapSelectSceneUIManager::StageInfoUIPanelEvent);
        stageInfo->StageInfoUIPanelItemInfoPopUpContainerShopItemButtonEvent.Subscribe(
            this, &MapSelectSceneUIManager::StageInfoUIPanelItemInfoPopUpContainerShopItemButtonEvent);
        stageInfo->SetSaveQueue(_saves.get());
        stageInfo->InitStageInfoUIPanel();
    }
    if (SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get()) {
        purchase->SelectItemInfoPopUpPanelPopUpContainerEvent.Subscribe(
            this, &MapSelectSceneUIManager::SelectItemInfoPopUpPanelPopUpContainerEvent);
        purchase->SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonEvent.Subscribe(
            this, &MapSelectSceneUIManager::SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonEvent);
        purchase->SelectItemInfoPopUpPanelBallonContainerEvent.Subscribe(
            this, &MapSelectSceneUIManager::SelectItemInfoPopUpPanelBallonContainerEvent);
        purchase->InitSelectItemInfoPopUpPanel();
    }
    if (ExchangeUIPanel* exchange = _exchangeUIPanel.Get()) {
        exchange->ExchangeUIPanelEvent.Subscribe(this, &MapSelectSceneUIManager::ExchangeUIPanelEvent);
        exchange->SetSaveQueue(_saves.get());
        exchange->InitExchangeUIPanel();
    }
    if (IndicatorIconUIPanel* indicator = _indicatorIconUIPanel.Get()) {
        indicator->IndicatorIconUIPanelEvent.Subscribe([](IndicatorIconUIPanel*, int) {});
        indicator->InitIndicatorIconUIPanel();
    }
    if (ToastUIPanel* toast = _toastUIPanel.Get()) {
        toast->ToastUIPanelEvent.Subscribe([](ToastUIPanel*, int) {});
        toast->InitToastUIPanel();
    }
    if (ExitUIPanel* exit = _exitUIPanel.Get()) {
        exit->ExitUIPanelEvent.Subscribe([](ExitUIPanel*, int) {});
        exit->InitExitUIPanel();
    }
    Managers::Audio()->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Map1, true);
}

// The page is chosen first, with the stage selection as it was handed over, and the world-map case
// clears that selection afterwards. A next stage opens the stage pop-up and a restart opens the
// item pop-up; other values leave the bare map.
void MapSelectSceneUIManager::Start() {
    engine::Time::SetTimeScale(1.0f);
    UserDataManager* userData = Managers::UserData();
    const int handOver = userData->MapSelectSceneData;
    if (engine::Engine* host = GetEngine()) engine::EventTrace::Note(*host, "handover", handOver);
    if (MapSelectMainUIPanel* map = _mapSelectMainUIPanel.Get())
        map->SetCurrentMapContainer(handOver, userData->SelectStageLevel);
    StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get();
    if (handOver == HandOverNextStage && stageInfo != nullptr) {
        SetFrameBg(PopUpDepth);
        stageInfo->PopUpStageInfoPopUpContainer();
    } else if (handOver == HandOverRestart && stageInfo != nullptr) {
        SetFrameBg(PopUpDepth);
        stageInfo->PopUpItemInfoPopUpContainer();
    } else if (handOver == HandOverWorldMap) {
        userData->SelectStageLevel = 0;
    }
    // Used up here, so that a later entry without a new hand-over shows the plain map and opens no
    // pop-up.
    userData->MapSelectSceneData = HandOverNone;
    InitializeHealingPotionItem();
}

// Acts on the key's release, so holding Escape asks for the exit panel once.
void MapSelectSceneUIManager::Update() {
    engine::Engine* host = GetEngine();
    if (host == nullptr || !engine::Input::Of(*host).KeyReleased(engine::Key::Escape)) return;
    if (ExitUIPanel* exit = _exitUIPanel.Get()) exit->AppearExitUIPanel();
}

void MapSelectSceneUIManager::InitializeHealingPotionItem() {
    StartRoutine("LoadHealingPotionItem", LoadHealingPotionItem());
}

// The first pass comes before any wait, so the labels do not stay blank for a whole interval. The
// stage panel loads first, and the map's label then reads the count as it stands after that. The
// count-down text moves at the pace of PotionRefreshSeconds, since nothing else here redraws it.
engine::Routine MapSelectSceneUIManager::LoadHealingPotionItem() {
    while (true) {
        if (StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get()) stageInfo->LoadHealingPotionItemInfo();
        if (MapSelectMainUIPanel* map = _mapSelectMainUIPanel.Get()) map->SetHealingPotionItemDisplayInfo();
        co_await engine::WaitSeconds(PotionRefreshSeconds);
    }
}

void MapSelectSceneUIManager::SetFrameBg(int depth) {
    if (UIFrameBgPanel* frameBg = _UIFrameBgPanel.Get()) frameBg->SetUIFrameBgPanel(depth);
}

void MapSelectSceneUIManager::RemoveFrameBg() {
    if (UIFrameBgPanel* frameBg = _UIFrameBgPanel.Get()) frameBg->RemoveUIFrameBgPanel();
}

// Covers rubies and coins; the potion count is left to the refresh routine.
void MapSelectSceneUIManager::RefreshCounts() {
    if (MapSelectMainUIPanel* map = _mapSelectMainUIPanel.Get()) map->SetGameMoneyNCoinDisplayInfo();
}

void MapSelectSceneUIManager::ShowToast(const std::string& text) {
    if (ToastUIPanel* toast = _toastUIPanel.Get()) toast->AppearToastUIPanel(text, ToastSeconds);
}

void MapSelectSceneUIManager::SetIndicator(bool shown) {
    IndicatorIconUIPanel* indicator = _indicatorIconUIPanel.Get();
    if (indicator == nullptr) return;
    if (shown) {
        indicator->AppearIndicatorIconUIPanel();
    } else {
        indicator->DisappearIndicatorIconUIPanel();
    }
}

// Opens the pop-up that a map code asks for. The background is laid once the panel is known to
// exist, since it is the panel's closed code that takes it away again; without a panel it would
// stay.
void MapSelectSceneUIManager::MapSelectMainUIPanelEvent(MapSelectMainUIPanel* /*panel*/,
                                                        MapSelectMainUIMapContainer* /*page*/,
                                                        StageInfoInMapContainer* stage, int state) {
    if (engine::Engine* host = GetEngine()) engine::EventTrace::Note(*host, "map", state);
    if (state == MapSelectMainUIPanel::CodeGameCoin) {
        if (ExchangeUIPanel* exchange = _exchangeUIPanel.Get()) {
            SetFrameBg(PopUpDepth);
            exchange->PopUpExchangeInfoContainer();
        }
        return;
    }
    if (state == MapSelectMainUIPanel::CodeSetting) {
        if (SettingUIPanel* settings = _settingUIPanel.Get()) {
            SetFrameBg(PopUpDepth);
            settings->PopUpSettingUIContainer();
        }
        return;
    }
    // The ruby button (101) does nothing.
    if (state != MapSelectMainUIPanel::CodeStageSelected || stage == nullptr) return;
    StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get();
    if (stageInfo == nullptr) return;
    SetFrameBg(PopUpDepth);
    // The pop-up call carries no stage, so the choice is put in the user data before it opens.
    Managers::UserData()->SelectStageLevel = stage->StageIndexNumber.Get();
    stageInfo->PopUpStageInfoPopUpContainer();
}

void MapSelectSceneUIManager::SettingUIPanelEvent(SettingUIPanel* panel, int state) {
    if (engine::Engine* host = GetEngine()) engine::EventTrace::Note(*host, "settings", state);
    switch (state) {
        // The panel finishes its own closing, then the background goes; the stage and exchange
        // pop-ups follow the same order.
        case SettingUIPanel::CodeClosed:
            panel->PopDownDoneSettingUIContainer();
            RemoveFrameBg();
            break;
        case SettingUIPanel::CodeRewardSaved:
            ShowToast(Constant::ToastMessageThanksRewardString(PanelSupport::Language()));
            break;
        case SettingUIPanel::CodeRewardSaveFailed:
            ShowToast(SettingTexts::ToastMessageSaveFailString(PanelSupport::Language()));
            break;
        case SettingUIPanel::CodeRefresh:
            RefreshCounts();
            break;
        case SettingUIPanel::CodeIndicatorOn:
            SetIndicator(true);
            break;
        case SettingUIPanel::CodeIndicatorOff:
            SetIndicator(false);
            break;
        default:
            break;
    }
}

void MapSelectSceneUIManager::StageInfoUIPanelEvent(StageInfoUIPanel* panel, int state) {
    if (engine::Engine* host = GetEngine()) engine::EventTrace::Note(*host, "stageinfo", state);
    switch (state) {
        case StageInfoUIPanel::CodeClosed:
            RefreshCounts();
            panel->PopDownDoneStageInfoPopUpContainer();
            RemoveFrameBg();
            break;
        // Just the balloon goes: the background is left in place, since the panel has not reported
        // that it closed.
        case StageInfoUIPanel::CodeItemClose:
            CloseBalloon();
            if (SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get())
                purchase->DisappearDoneSelectItemInfoBallonContainer();
            break;
        case StageInfoUIPanel::CodeRefresh:
            RefreshCounts();
            break;
        case StageInfoUIPanel::CodeIndicatorOn:
            SetIndicator(true);
            break;
        case StageInfoUIPanel::CodeIndicatorOff:
            SetIndicator(false);
            break;
        default:
            break;
    }
}

// A selected slot brings up the balloon and a deselected one ends it. A tap that selects nothing
// is a third case, passed with its slot to OnShopTap.
void MapSelectSceneUIManager::StageInfoUIPanelItemInfoPopUpContainerShopItemButtonEvent(
    StageInfoUIPanel* /*panel*/, ItemInfoPopUpContainer* /*popUp*/, ShopItemButton* slot, int state) {
    SelectItemInfoPopUpPanel* purchase = _selectItemInfoPopUpPanel.Get();
    if (state == ShopItemButton::CodeSelected) {
        if (purchase != nullptr) purchase->AppearSelectItemInfoBallonContainer(slot);
    } else if (state == ShopItemButton::CodeDeselected) {
        CloseBalloon();
        if (purchase != nullptr) purchase->DisappearDoneSelectItemInfoBallonContainer();
    } else if (state == ShopItemButton::CodeNothingSelected) {
        OnShopTap(slot);
    }
}

// The three closing codes recount, finish the closing and ask for a save; 202 also reloads the
// health gauge and 203 the bullets, so that the stage panel shows the changed value. Refresh just
// recounts and leaves the pop-up open.
void MapSelectSceneUIManager::SelectItemInfoPopUpPanelPopUpContainerEvent(SelectItemInfoPopUpPanel* panel,
                                                                          SelectItemInfoPopUpContainer* /*popUp*/,
                                                                          int state) {
    if (state == Refresh) {
        RefreshCounts();
        return;
    }
    if (state != PurchaseClosed && state != PurchaseClosedAfterHealing && state != PurchaseClosedAfterAmmunition)
        return;
    RefreshCounts();
    panel->PopDownDoneSelectItemInfoPopUpContainer();
    if (StageInfoUIPanel* stageInfo = _stageInfoUIPanel.Get()) {
        if (state == PurchaseClosedAfterHealing) stageInfo->ReloadCharacterHealthGaugeBarInfo();
        if (state == PurchaseClosedAfterAmmunition) stageInfo->ReloadCharacterBulletInfo();
    }
    // The balloon's detail step raised the background to PurchaseDepth. The stage panel's pop-up
    // is still open under the purchase, so the background goes back to PopUpDepth instead of being
    // removed.
    SetFrameBg(PopUpDepth);
    // Taking the text out also empties the member, so a toast goes with one closing and is not
    // repeated by the next.
    SaveOutsidePlay(std::exchange(_purchaseToast, std::string()));
}

void MapSelectSceneUIManager::SelectItemInfoPopUpPanelPopUpContainerItemPurchaseButtonEvent(
    SelectItemInfoPopUpPanel* /*panel*/, SelectItemInfoPopUpContainer* popUp, ItemPurchaseButton* option, int state) {
    if (state == ItemPurchaseButton::CodePressed) Purchase(popUp, option);
}

void MapSelectSceneUIManager::SelectItemInfoPopUpPanelBallonContainerEvent(SelectItemInfoPopUpPanel* panel,
                                                                           SelectItemInfoBallonContainer* balloon,
                                                                           int state) {
    if (state == BalloonClose) {
        panel->DisappearSelectItemInfoBallonContainer();
        panel->DisappearDoneSelectItemInfoBallonContainer();
    } else if (state == BalloonDetail) {
        // Hiding must leave the balloon's selected button in place, as the next call still reads
        // it to open the purchase pop-up. The background then moves to PurchaseDepth for this
        // second pop-up.
        panel->DisappearSelectItemInfoBallonContainer();
        panel->PopUpSelectItemInfoPopUpContainer(balloon->SelectShopItemButton());
        SetFrameBg(PurchaseDepth);
    } else if (state == Refresh) {
        RefreshCounts();
    }
}

// The exchange has two pop-ups, each with its own closed code and its own closing call, so the
// code must be matched to the right call. The background goes in both cases.
void MapSelectSceneUIManager::ExchangeUIPanelEvent(ExchangeUIPanel* panel, int state) {
    switch (state) {
        case ExchangeUIPanel::InfoClosedCode:
            panel->PopDownDoneExchangeInfoContainer();
            RemoveFrameBg();
            return;
        case ExchangeUIPanel::MainClosedCode:
            panel->PopDownDoneExchangeMainContainer();
            RemoveFrameBg();
            return;
        case ExchangeUIPanel::CoinsChangedCode:
            RefreshCounts();
            return;
        // One branch serves both ends of a request: the comparison is true for the start, which
        // shows the indicator, and false for the reply, which hides it.
        case ExchangeUIPanel::RequestStartedCode:
        case ExchangeUIPanel::ReplyArrivedCode:
            SetIndicator(state == ExchangeUIPanel::RequestStartedCode);
            return;
        // The remaining codes are tried as messages: ToastText gives a text for those that have
        // one, and a code without one passes silently.
        default:
            if (auto text = ExchangeUIPanel::ToastText(state, PanelSupport::Language())) ShowToast(*text);
            return;
    }
}

// Each string is the name a panel link is bound by. A handle can still yield null, which is why
// the methods above test each panel before using it.
void MapSelectSceneUIManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<MapSelectSceneUIManager>("MapSelectSceneUIManager")
        .Field("_UICamera", &MapSelectSceneUIManager::_UICamera)
        .Field("_mapSelectMainUIPanel", &MapSelectSceneUIManager::_mapSelectMainUIPanel)
        .Field("_UIFrameBgPanel", &MapSelectSceneUIManager::_UIFrameBgPanel)
        .Field("_settingUIPanel", &MapSelectSceneUIManager::_settingUIPanel)
        .Field("_stageInfoUIPanel", &MapSelectSceneUIManager::_stageInfoUIPanel)
        .Field("_selectItemInfoPopUpPanel", &MapSelectSceneUIManager::_selectItemInfoPopUpPanel)
        .Field("_exchangeUIPanel", &MapSelectSceneUIManager::_exchangeUIPanel)
        .Field("_indicatorIconUIPanel", &MapSelectSceneUIManager::_indicatorIconUIPanel)
        .Field("_toastUIPanel", &MapSelectSceneUIManager::_toastUIPanel)
        .Field("_exitUIPanel", &MapSelectSceneUIManager::_exitUIPanel);
}
