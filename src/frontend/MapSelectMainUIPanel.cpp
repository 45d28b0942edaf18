/*
 * Runs the world map: shows one page of stages, slides to a neighbouring page and fills the
 * counter labels. InitMapSelectMainUIPanel must come first, since it builds the page list that the
 * lookups search; SetCurrentMapContainer then opens a newly earned stage and picks the page. An
 * arrow click goes through ChangePage, which notes the old and new pages and starts
 * MapChangeModule to move them over several frames. The last stage and its mark live in the user
 * data, where ApplyArrowRule reads them to decide which arrows are seen.
 */
#include "MapSelectMainUIPanel.h"

#include <algorithm>
#include <cstdio>

#include "MapSelectMainUIMapContainer.h"
#include "StageInfoInMapContainer.h"
#include "StageInfoPopUpContainer.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiWidget.h"
#include "gameplay_ui/PanelSupport.h"

using FX = AudioManager::FX_SOUND;

namespace {
constexpr int HealingPotionItem = 8801;
constexpr int GameMoneyItem = 1;
constexpr int GameCoinItem = 2;
// Below this the clock has never been set from the server.
constexpr int UnsynchronisedGap = -1399999999;
// Names the slides run under. IsSliding and ChangePage find a running slide by these strings, so
// one started under another name would be hidden from both.
constexpr const char* LeftRoutine = "MapLeftChangeModule";
constexpr const char* RightRoutine = "MapRightChangeModule";

template <typename T>
void ShowButton(const engine::Handle<T>& button, bool shown) {
    PanelSupport::SetShown(button, shown);
}
}  // namespace

// A full stock wins over an unset clock, so 5 potions of 5 give "MAX" even before the time is
// known. Otherwise 125 seconds give "2:05", 3600 give "60:00", as minutes are not split into
// hours, and a time already past is held at "0:00".
std::string MapSelectMainUIPanel::RechargeTimeText(int potions, int maxPotions, bool clockSet, int secondsLeft) {
    if (potions >= maxPotions) return "MAX";
    if (!clockSet) return "Load";
    const int left = std::max(0, secondsLeft);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", left / 60, left % 60);
    return text;
}

bool MapSelectMainUIPanel::IsSliding() const {
    return IsRoutineRunning(LeftRoutine) || IsRoutineRunning(RightRoutine);
}

// Call once, before SetCurrentMapContainer: each call subscribes to the pages and shifts the top
// widgets from where they already stand. Pages are kept as plain pointers, so they must live as
// long as the list is used.
void MapSelectMainUIPanel::InitMapSelectMainUIPanel(engine::Vector2 screenSize) {
    _screenSize = screenSize;
    _mapSelectMainUIMapContainerList.clear();
    for (const engine::Handle<MapSelectMainUIMapContainer>& link : _mapSelectMainUIMapContainerObjects) {
        MapSelectMainUIMapContainer* page = link.Get();
        if (page == nullptr) continue;
        page->MapSelectMainUIMapContainerEvent.Subscribe(this, &MapSelectMainUIPanel::MapSelectMainUIMapContainerEvent);
        page->InitMapSelectMainUIMapContainer();
        _mapSelectMainUIMapContainerList.push_back(page);
        page->GetGameObject().SetActive(false);
    }
    PanelSupport::SetText(_gameMoneyDisplayInfoLabel, "0");
    PanelSupport::SetText(_gameCoinDisplayInfoLabel, "0");
    // Half the screen height in interface pixels, less the layout's half height. A half height of
    // 284 gives 284 - 240 = 44 pixels up; one below 240 gives a negative rise and moves the
    // widgets down.
    const float rise = _screenSize.y * 0.5f * engine::UiRoot::PixelsPerUnit - LayoutHalfHeight;
    for (const engine::Handle<engine::UiWidget>& link : _topAnchoredWidgets) {
        engine::UiWidget* widget = link.Get();
        if (widget == nullptr) continue;
        engine::Vector3 at = widget->GetTransform().LocalPosition();
        at.y += rise;
        widget->GetTransform().SetLocalPosition(at);
    }
}

// A stage the player has completed the last offered one before: the next one opens, with a mission
// drawn from those its map offers. A stage that already has a record only moves the mark on, and the
// mark is cleared either way, so that it advances once and not on every visit.
void MapSelectMainUIPanel::UnlockOfferedStage() {
    // With last stage 10, the mark set and a limit of 50, stage 11 becomes the last one and the
    // mark goes. At the limit the method returns before touching the mark, so it stays set for
    // ApplyArrowRule to read.
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (!userData->IsLastStage || userData->LastStageLevel >= balance->LimitStageLevel) return;
    const int level = userData->LastStageLevel + 1;
    userData->LastStageLevel = level;
    userData->IsLastStage = false;
    if (userData->CheckExistStagePlayInfo(level)) return;
    userData->CreateStagePlayInfo(level);
    StageInfoPopUpContainer::DrawOfferedMission(level);
}

MapSelectMainUIMapContainer* MapSelectMainUIPanel::PageHolding(int stageLevel) const {
    for (MapSelectMainUIMapContainer* page : _mapSelectMainUIMapContainerList) {
        if (page->CheckExistStageLevelInMapContainer(stageLevel)) return page;
    }
    return nullptr;
}

MapSelectMainUIMapContainer* MapSelectMainUIPanel::PageNumbered(int mapIndexNumber) const {
    for (MapSelectMainUIMapContainer* page : _mapSelectMainUIMapContainerList) {
        if (page->MapIndexNumber == mapIndexNumber) return page;
    }
    return nullptr;
}

// Shows the page with its nodes refreshed and, when it holds the last stage, marks that stage
// current unless it is completed.
void MapSelectMainUIPanel::ShowCurrentPage(MapSelectMainUIMapContainer* page) {
    // The page shown before is not hidden here, nor is the new one placed: during a slide both
    // must be visible, so MapChangeModule hides the old page at the end and the callers set the
    // position.
    _currentMapSelectMainUIMapContainer = page;
    page->GetGameObject().SetActive(true);
    page->SetMapSelectMainUIMapContainer();
    UserDataManager* userData = Managers::UserData();
    const int last = userData->LastStageLevel;
    if (!page->CheckExistStageLevelInMapContainer(last)) return;
    if (userData->CheckCompleteStage(last)) {
        page->StopStageArrowAnimation();
    } else {
        page->SetMapSelectMainUILastMapContainer(last);
    }
}

void MapSelectMainUIPanel::SetCurrentMapContainer(int mapSelecSceneData, int selectStageLevel) {
    UserDataManager* userData = Managers::UserData();
    // Comes before the last stage is read, so that a stage opened now decides the page: going from
    // stage 10 to 11 shows the page that holds 11.
    UnlockOfferedStage();
    const int last = userData->LastStageLevel;
    MapSelectMainUIMapContainer* page = PageHolding(mapSelecSceneData != 0 ? selectStageLevel : last);
    // A stage no page holds: the page of the last stage, else the first page.
    if (page == nullptr) page = PageHolding(last);
    if (page == nullptr && !_mapSelectMainUIMapContainerList.empty()) page = _mapSelectMainUIMapContainerList.front();
    if (page == nullptr) return;
    page->GetTransform().SetLocalPosition({0.0f, PageY, 0.0f});
    ShowCurrentPage(page);
    ApplyArrowRule();
}

void MapSelectMainUIPanel::ApplyArrowRule() {
    MapSelectMainUIMapContainer* current = _currentMapSelectMainUIMapContainer.Get();
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (current == nullptr) return;
    // c is the shown page's number, m the map limit and p the count of pages; the first test that
    // holds decides. With c = 2 and m = p = 5, a last stage of 21 shows the right arrow, since 2 *
    // 10 < 21; with a last stage of 20 the arrow follows IsLastStage. Page 5 has no right arrow
    // whatever the progress.
    const int c = current->MapIndexNumber;
    const int m = balance->LimitMapNumber;
    const int p = static_cast<int>(_mapSelectMainUIMapContainerList.size());
    const int last = userData->LastStageLevel;
    bool right = false;
    bool left = true;
    if (c >= m) {
        right = false;
    } else if (c < 2) {
        right = true;
        left = false;
    } else if (c >= p) {
        right = false;
    } else if (c * StagesPerPage < last) {
        right = true;
    } else if (m < p) {
        right = false;
    } else {
        right = userData->IsLastStage;
    }
    ShowButton(_mapChangeRightArrowButton, right);
    ShowButton(_mapChangeLeftArrowButton, left);
}

// A page waits and leaves a whole screen's width away, in interface pixels.
float MapSelectMainUIPanel::SlideOffset() const {
    return _screenSize.x * 0.5f * 2.0f * engine::UiRoot::PixelsPerUnit;
}

// A step of -1 or 1 looks for the page numbered next to the current one. At either end, or when no
// page has that number, an alarm sounds and the arrows are worked out again, but nothing slides.
void MapSelectMainUIPanel::ChangePage(int step) {
    MapSelectMainUIMapContainer* current = _currentMapSelectMainUIMapContainer.Get();
    if (current == nullptr) return;
    const int c = current->MapIndexNumber;
    const int pages = static_cast<int>(_mapSelectMainUIMapContainerList.size());
    MapSelectMainUIMapContainer* next = nullptr;
    if (step < 0 ? c > 1 : c < pages) next = PageNumbered(c + step);
    if (next == nullptr) {
        PanelSupport::PlayFX(FX::FX_Alarm1);
        ApplyArrowRule();
        return;
    }
    const float offset = SlideOffset();
    // Noted before ShowCurrentPage replaces the current page; MapChangeModule reads both handles.
    _previousMapSelectMainUIMapContainer = current;
    // A slide cut short could have left it off centre, and the new slide starts from where it
    // stands.
    current->GetTransform().SetLocalPosition({0.0f, PageY, 0.0f});
    ShowCurrentPage(next);
    next->GetTransform().SetLocalPosition({step < 0 ? -offset : offset, PageY, 0.0f});
    const char* routine = step < 0 ? LeftRoutine : RightRoutine;
    StopRoutine(LeftRoutine);
    StopRoutine(RightRoutine);
    StartRoutine(routine, MapChangeModule(step));
}

// For a step of -1 the old page goes from 0 to +offset while the new one comes from -offset to 0;
// a step of 1 mirrors this. ChangePage must have set both pages and their starting places. The
// arrows are disabled until the slide ends.
engine::Routine MapSelectMainUIPanel::MapChangeModule(int step) {
    PanelSupport::PlayFX(FX::FX_Change2);
    ApplyArrowRule();
    SetArrowButtonsEnabled(false);
    const float offset = SlideOffset();
    MapSelectMainUIMapContainer* previous = _previousMapSelectMainUIMapContainer.Get();
    MapSelectMainUIMapContainer* current = _currentMapSelectMainUIMapContainer.Get();
    const engine::Vector3 previousFrom = previous->GetTransform().LocalPosition();
    const engine::Vector3 previousTo{step < 0 ? offset : -offset, PageY, 0.0f};
    const engine::Vector3 currentFrom = current->GetTransform().LocalPosition();
    const engine::Vector3 currentTo{0.0f, PageY, 0.0f};
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        // t grows by 3 a second, so a slide takes about a third of a second: at 0.05 a frame, some
        // 20 frames. Capping it at 1 keeps the last step from overshooting the target that the
        // exit test compares with.
        t = std::min(1.0f, t + engine::Time::DeltaTime() * SlideSpeed);
        previous->GetTransform().SetLocalPosition(engine::Vector3::Lerp(previousFrom, previousTo, t));
        current->GetTransform().SetLocalPosition(engine::Vector3::Lerp(currentFrom, currentTo, t));
        if (current->GetTransform().LocalPosition() == currentTo) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    previous->GetTransform().SetLocalPosition(previousTo);
    current->GetTransform().SetLocalPosition(currentTo);
    previous->GetGameObject().SetActive(false);
    SetArrowButtonsEnabled(true);
}

void MapSelectMainUIPanel::SetArrowButtonsEnabled(bool enabled) {
    PanelSupport::SetButtonEnabled(_mapChangeLeftArrowButton, enabled);
    PanelSupport::SetButtonEnabled(_mapChangeRightArrowButton, enabled);
}

void MapSelectMainUIPanel::SetGameMoneyNCoinDisplayInfo() {
    UserDataManager* userData = Managers::UserData();
    PanelSupport::SetText(_gameMoneyDisplayInfoLabel,
                          PanelSupport::CountText(userData->GetGameItemCount(GameMoneyItem)));
    PanelSupport::SetText(_gameCoinDisplayInfoLabel, PanelSupport::CountText(userData->GetGameItemCount(GameCoinItem)));
}

void MapSelectMainUIPanel::SetHealingPotionItemDisplayInfo() {
    UserDataManager* userData = Managers::UserData();
    const int potions = userData->GetGameItemCount(HealingPotionItem);
    PanelSupport::SetText(_healingPotionItemDisplayInfoLabel, potions != 0 ? PanelSupport::CountText(potions) : "0");
    const int maxPotions = static_cast<int>(Managers::GameBalanceData()->HealingPotionItemMaxCount);
    const bool clockSet = userData->ServerTimeToLocalTimeGap >= UnsynchronisedGap;
    // Negative once the potion is due, which RechargeTimeText holds at zero. With the clock unset
    // it goes unused, as the text is then "MAX" or "Load".
    const int left = static_cast<int>(userData->HealingPotionItemRechargeNextTime) - userData->GetSyncServerTime();
    PanelSupport::SetText(_rechargeTimeDisplayInfoLabel, RechargeTimeText(potions, maxPotions, clockSet, left));
}

void MapSelectMainUIPanel::OnClickMapChangeLeftArrowButton() {
    ChangePage(-1);
}
void MapSelectMainUIPanel::OnClickMapChangeRightArrowButton() {
    ChangePage(1);
}
// Page and node are null for the three button codes, so a listener must look at the code before
// using them.
void MapSelectMainUIPanel::OnClickGameMoneyButton() {
    MapSelectMainUIPanelEvent.Raise(this, nullptr, nullptr, CodeGameMoney);
}
void MapSelectMainUIPanel::OnClickGameCoinButton() {
    MapSelectMainUIPanelEvent.Raise(this, nullptr, nullptr, CodeGameCoin);
}
void MapSelectMainUIPanel::OnClickGameSettingButton() {
    MapSelectMainUIPanelEvent.Raise(this, nullptr, nullptr, CodeSetting);
}

void MapSelectMainUIPanel::MapSelectMainUIMapContainerEvent(MapSelectMainUIMapContainer* page,
                                                            StageInfoInMapContainer* stage, int state) {
    if (state == CodeStageSelected) MapSelectMainUIPanelEvent.Raise(this, page, stage, CodeStageSelected);
}

// The strings are the names under which fields and click methods are bound, so changing one also
// means changing whatever refers to it.
void MapSelectMainUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<MapSelectMainUIPanel>("MapSelectMainUIPanel")
        .Field("_gameMoneyDisplayInfoLabel", &MapSelectMainUIPanel::_gameMoneyDisplayInfoLabel)
        .Field("_gameCoinDisplayInfoLabel", &MapSelectMainUIPanel::_gameCoinDisplayInfoLabel)
        .Field("_healingPotionItemDisplayInfoLabel", &MapSelectMainUIPanel::_healingPotionItemDisplayInfoLabel)
        .Field("_rechargeTimeDisplayInfoLabel", &MapSelectMainUIPanel::_rechargeTimeDisplayInfoLabel)
        .Field("_mapChangeRightArrowButton", &MapSelectMainUIPanel::_mapChangeRightArrowButton)
        .Field("_mapChangeLeftArrowButton", &MapSelectMainUIPanel::_mapChangeLeftArrowButton)
        .Field("_mapSelectMainUIMapContainerObjects", &MapSelectMainUIPanel::_mapSelectMainUIMapContainerObjects)
        .Field("_topAnchoredWidgets", &MapSelectMainUIPanel::_topAnchoredWidgets)
        .Method("OnClickMapChangeLeftArrowButton", &MapSelectMainUIPanel::OnClickMapChangeLeftArrowButton)
        .Method("OnClickMapChangeRightArrowButton", &MapSelectMainUIPanel::OnClickMapChangeRightArrowButton)
        .Method("OnClickGameMoneyButton", &MapSelectMainUIPanel::OnClickGameMoneyButton)
        .Method("OnClickGameCoinButton", &MapSelectMainUIPanel::OnClickGameCoinButton)
        .Method("OnClickGameSettingButton", &MapSelectMainUIPanel::OnClickGameSettingButton);
}
