/*
 * Sits between two pop-ups and the world map, listening to both and deciding which one is on
 * screen. InitStageInfoUIPanel comes first, because it makes the subscriptions and leaves the
 * panel hidden. A ready code from the stage pop-up then swaps in the item pop-up, and a start code
 * from that one leads to StartStage. Starting spends the chosen items, queues one last save and
 * closes the queue. The scene change waits in OnStageStartSaved, which runs when the save reports
 * back, or at once when the queue refuses it.
 */
#include "StageInfoUIPanel.h"

#include "MapSelectSaveQueue.h"
#include "StageInfoPopUpContainer.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UiLabel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/PanelSupport.h"

using BGM = AudioManager::BGM_SOUND;

namespace {
// Ties an item number to the UserDataManager flag it switches on, so StartStage can handle the
// buffs in one loop. A new buff needs only another row in the table.
struct Buff {
    int item;
    HeldBool UserDataManager::*flag;
};
constexpr Buff Buffs[] = {{UserDataManager::PowerUpItem, &UserDataManager::IsGamePlayPowerUP},
                          {UserDataManager::DefenseUpItem, &UserDataManager::IsGamePlayDefenseUP},
                          {UserDataManager::StaminaUpItem, &UserDataManager::IsGamePlayStaminaUP}};
constexpr int ItemUsed = 1;
// No save ran: the save queue had closed.
constexpr int NotSaved = 0;

void PlayMapMusic(BGM track) {
    Managers::Audio()->PlayBGMSound(track, true);
}
}  // namespace

// Both are defined here, where MapSelectSaveQueue is a complete type: the header only
// forward-declares it, and the unique_ptr member could not be destroyed there.
StageInfoUIPanel::StageInfoUIPanel() = default;
StageInfoUIPanel::~StageInfoUIPanel() = default;

// The controller's queue wins whenever one is set, and the panel does not own it. Otherwise a
// private queue is made at the first call and handed out again at later ones.
MapSelectSaveQueue& StageInfoUIPanel::Saves() {
    if (_saves != nullptr) return *_saves;
    if (!_ownSaves) _ownSaves = std::make_unique<MapSelectSaveQueue>(*this);
    return *_ownSaves;
}

void StageInfoUIPanel::InitStageInfoUIPanel() {
    if (StageInfoPopUpContainer* info = _stageInfoPopUpContainer.Get()) {
        info->StageInfoPopUpContainerEvent.Subscribe(this, &StageInfoUIPanel::StageInfoPopUpContainerEvent);
        info->InitStageInfoPopUpContainer();
    }
    if (ItemInfoPopUpContainer* items = _itemInfoPopUpContainer.Get()) {
        items->ItemInfoPopUpContainerEvent.Subscribe(this, &StageInfoUIPanel::ItemInfoPopUpContainerEvent);
        items->ItemInfoPopUpContainerShopItemButtonEvent.Subscribe(
            this, &StageInfoUIPanel::ItemInfoPopUpContainerShopItemButtonEvent);
        items->InitItemInfoPopUpContainer();
    }
    // Hidden until one of the two PopUp methods activates it.
    GetGameObject().SetActive(false);
}

void StageInfoUIPanel::PopUpStageInfoPopUpContainer() {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    PlayMapMusic(BGM::BGM_Map1);
    if (StageInfoPopUpContainer* info = _stageInfoPopUpContainer.Get()) {
        info->SetStageInfoPopUpContainer();
        info->PopUpAnimation();
    }
}

void StageInfoUIPanel::PopUpItemInfoPopUpContainer() {
    // Opened directly while the panel is hidden, the stage pop-up may not have been filled. It is
    // filled here because closing the item pop-up brings it back with PopUpNoAnimation. Arriving
    // through CodeReady, the panel is normally active already and this is skipped.
    if (!GetGameObject().ActiveSelf()) {
        if (StageInfoPopUpContainer* info = _stageInfoPopUpContainer.Get()) info->SetStageInfoPopUpContainer();
        GetGameObject().SetActive(true);
    }
    PlayMapMusic(BGM::BGM_Map2);
    PanelSupport::SetText(_gameStartButtonLabel, Constant::ButtonTitlePlayStageString(PanelSupport::Language()));
    if (ItemInfoPopUpContainer* items = _itemInfoPopUpContainer.Get()) {
        items->SetItemInfoPopUpContainer();
        items->PopUpAnimation();
    }
}

// Switches the whole panel off at once, unlike the two PopDown methods below, which only ask their
// pop-up to animate away.
void StageInfoUIPanel::PopDownDoneStageInfoPopUpContainer() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

void StageInfoUIPanel::PopDownStageInfoPopUpContainer() {
    if (StageInfoPopUpContainer* info = _stageInfoPopUpContainer.Get()) info->PopDownAnimation();
}

void StageInfoUIPanel::PopDownItemInfoPopUpContainer() {
    if (ItemInfoPopUpContainer* items = _itemInfoPopUpContainer.Get()) items->PopDownAnimation();
}

// False as well when the pop-up itself is active but sits under an inactive parent. The three
// reload methods rely on the null check made here when they go through the handle unchecked.
bool StageInfoUIPanel::IsItemInfoShown() const {
    ItemInfoPopUpContainer* items = _itemInfoPopUpContainer.Get();
    return items != nullptr && items->GetGameObject().ActiveInHierarchy();
}

void StageInfoUIPanel::ReloadCharacterHealthGaugeBarInfo() {
    if (IsItemInfoShown()) _itemInfoPopUpContainer->LoadCharacterHealthGaugeBarInfo();
}
void StageInfoUIPanel::ReloadCharacterBulletInfo() {
    if (IsItemInfoShown()) _itemInfoPopUpContainer->LoadCharacterBulletInfo();
}
void StageInfoUIPanel::LoadHealingPotionItemInfo() {
    if (IsItemInfoShown()) _itemInfoPopUpContainer->LoadHealingPotionItemInfo();
}

void StageInfoUIPanel::StageInfoPopUpContainerEvent(StageInfoPopUpContainer* popUp, int state) {
    if (state == StageInfoPopUpContainer::CodeReady) {
        popUp->PopDownNoAnimation();
        PopUpItemInfoPopUpContainer();
    } else if (state == StageInfoPopUpContainer::CodeClosed || state == CodeRefresh) {
        StageInfoUIPanelEvent.Raise(this, state);
    }
}

void StageInfoUIPanel::ItemInfoPopUpContainerEvent(ItemInfoPopUpContainer* /*popUp*/, int state) {
    switch (state) {
        case ItemInfoPopUpContainer::CodeStart:
            StartStage();
            break;
        // Back to the stage pop-up: this is settled inside the panel and the controller hears
        // nothing, whereas CodeClose below is passed on to it.
        case ItemInfoPopUpContainer::CodeClosed:
            if (StageInfoPopUpContainer* info = _stageInfoPopUpContainer.Get()) info->PopUpNoAnimation();
            PlayMapMusic(BGM::BGM_Map1);
            break;
        case ItemInfoPopUpContainer::CodeClose:
        case CodeRefresh:
            StageInfoUIPanelEvent.Raise(this, state);
            break;
        default:
            break;
    }
}

void StageInfoUIPanel::ItemInfoPopUpContainerShopItemButtonEvent(ItemInfoPopUpContainer* popUp, ShopItemButton* slot,
                                                                 int state) {
    StageInfoUIPanelItemInfoPopUpContainerShopItemButtonEvent.Raise(this, popUp, slot, state);
}

// Accepted once: the stage is being left, so a second press spends nothing and saves nothing.
void StageInfoUIPanel::StartStage() {
    UserDataManager* userData = Managers::UserData();
    if (_isStarting) return;
    _isStarting = true;
    PanelSupport::PlayFX(AudioManager::FX_SOUND::FX_GameStart);
    ItemInfoPopUpContainer* items = _itemInfoPopUpContainer.Get();
    for (const Buff& buff : Buffs) {
        // Cleared first, so a flag set for an earlier play cannot carry over when the item is not
        // chosen or SetUseGameItem reports anything but 1.
        userData->*buff.flag = false;
        // A buff counts only when one was really taken from the stock.
        if (items != nullptr && items->IsSelectShopItemButton(buff.item) &&
            userData->SetUseGameItem(buff.item, 1) == ItemUsed)
            userData->*buff.flag = true;
    }
    StageInfoUIPanelEvent.Raise(this, CodeIndicatorOn);
    StageInfoUIPanelEvent.Raise(this, CodeStarting);
    MapSelectSaveQueue& saves = Saves();
    const bool queued = saves.Enqueue(MapSelectSaveQueue::OpensPlay, [this](int state) { OnStageStartSaved(state); });
    // Closed only after the start's save has been handed in, since a closed queue turns saves
    // away.
    saves.Close();
    if (!queued) {
        // Nothing more is saved from a scene being left: the play starts from the values in memory.
        userData->IsGameCorrectDone = false;
        // A refused save does not call back, so the scene change is triggered by hand; otherwise
        // the player would stay on the map.
        OnStageStartSaved(NotSaved);
    }
}

// The stage starts whatever the save's result: the values in memory hold the spent buffs.
void StageInfoUIPanel::OnStageStartSaved(int /*state*/) {
    Managers::UserData()->MapSelectSceneData = 0;
    engine::SceneManager::LoadScene(MainGameSceneName);
    StageInfoUIPanelEvent.Raise(this, CodeIndicatorOff);
}

void StageInfoUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<StageInfoUIPanel>("StageInfoUIPanel")
        .Field("_stageInfoPopUpContainer", &StageInfoUIPanel::_stageInfoPopUpContainer)
        .Field("_itemInfoPopUpContainer", &StageInfoUIPanel::_itemInfoPopUpContainer)
        .Field("_gameStartButtonLabel", &StageInfoUIPanel::_gameStartButtonLabel);
}
