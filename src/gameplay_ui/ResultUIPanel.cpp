/*
 * Supplies the steps from which a result panel builds its entrance and exit: background fade,
 * card, mission result, menu, and the save behind a button. The show steps activate their object,
 * start a tween and hand `done` to it, so a panel chains its sequence through these callbacks.
 * When a step's object is not linked it returns null and `done` is not run, so the caller has to
 * carry on itself.
 */
#include "ResultUIPanel.h"

#include "MissionResultContainer.h"
#include "PanelSupport.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

namespace {

constexpr float BackgroundAlpha = 0.5f;
constexpr engine::Vector3 MenuDrop{0.0f, -95.0f, 0.0f};
// The menu comes to rest 1.5 seconds after DropMenu: 0.5 of waiting and 1.0 of movement.
constexpr float MenuDelay = 0.5f;
constexpr float MenuSeconds = 1.0f;

}  // namespace

void ResultUIPanel::InitPopupUICommonBgSprite() {
    PanelSupport::SetShown(_popupUICommonBgSprite, false);
}

void ResultUIPanel::PopupUICommonBgSpriteDisappearAction() {
    engine::UiSprite* background = _popupUICommonBgSprite.Get();
    if (background == nullptr) return;
    // The alpha the fade drives: the background's own layer where it has one, so that the next
    // fade in starts from a visible sprite.
    if (auto* faded = background->GetGameObject().GetComponent<engine::UiElement>()) faded->SetAlpha(0.0f);
    background->GetGameObject().SetActive(false);
}

engine::TweenAlpha* ResultUIPanel::ShowBackground(float seconds, std::function<void()> done) {
    engine::UiSprite* background = _popupUICommonBgSprite.Get();
    if (background == nullptr) return nullptr;
    background->GetGameObject().SetActive(true);
    return PanelSupport::PlayAlpha(background->GetGameObject(), 0.0f, BackgroundAlpha, seconds, true, this,
                                   "PopupUICommonBgSpriteTweenAlphaDone", std::move(done));
}

engine::TweenScale* ResultUIPanel::PopIn(const engine::Handle<engine::UiWidget>& widget, float seconds,
                                         const char* doneName, std::function<void()> done) {
    engine::UiWidget* shown = widget.Get();
    if (shown == nullptr) return nullptr;
    shown->GetGameObject().SetActive(true);
    return PanelSupport::PlayScale(shown->GetGameObject(), {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, seconds, true, this,
                                   doneName, std::move(done));
}

engine::TweenPosition* ResultUIPanel::DropMenu(std::function<void()> done) {
    engine::UiWidget* menu = _menuContainer.Get();
    if (menu == nullptr) return nullptr;
    menu->GetGameObject().SetActive(true);
    engine::TweenPosition* drop =
        PanelSupport::PlayMove(menu->GetGameObject(), {0.0f, 0.0f, 0.0f}, MenuDrop, MenuSeconds, true, this,
                               "MenuWidgetTweenPositionDone", std::move(done));
    // The delay and the bounce are set on a tween that PlayMove has already prepared, so it is
    // rewound and played again to run with both from its start.
    if (drop == nullptr) return nullptr;
    drop->delay = MenuDelay;
    drop->method = engine::TweenMethod::BounceIn;
    drop->ResetToBeginning();
    drop->PlayForward();
    return drop;
}

void ResultUIPanel::PopUpMissionResult(const std::function<void()>& next) {
    MissionResultContainer* mission = _missionResultContainer.Get();
    if (mission == nullptr) {
        // `next` runs only on this path. With a mission container it is neither kept nor passed
        // on, so the caller cannot count on it to continue.
        next();
        return;
    }
    mission->SetMissionResultContainer();
    mission->PopUpAnimation();
}

void ResultUIPanel::HideMenu() {
    engine::UiWidget* menu = _menuContainer.Get();
    if (menu == nullptr) return;
    // The same origin DropMenu starts from, so the menu does not reappear at its dropped place.
    menu->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    menu->GetGameObject().SetActive(false);
}

void ResultUIPanel::SetButtonsEnabled(const engine::Handle<engine::UiButton>& first, bool enabled) {
    PanelSupport::SetButtonEnabled(first, enabled);
    PanelSupport::SetButtonEnabled(_restartStageButton, enabled);
    PanelSupport::SetButtonEnabled(_selectStageButton, enabled);
}

void ResultUIPanel::SaveThenReport(bool closesPlay, std::function<void()> onSaved) {
    // Set before the save starts: an answer arriving at once would otherwise clear the flag first
    // and leave it stuck at true.
    _isSaving = true;
    PanelSupport::SaveClosedPlay(
        *this,
        [this, onSaved = std::move(onSaved)](int state) {
            // Cleared before anything is reported, so that code reacting to `onSaved` or to 9002
            // already finds the panel free for another save.
            _isSaving = false;
            if (PanelSupport::GoesOnAfterSave(state, _failedSaves, [this](int code) { RaiseCode(code); })) onSaved();
            RaiseCode(CodeBusyOff);
        },
        closesPlay);
}
