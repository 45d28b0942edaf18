#pragma once

// What the pause, stage-clear and failure panels have in common: the dimmed background behind
// them, the card that scales in, the menu that drops in below it with its restart and select
// buttons, and the save behind a leaving button with the busy codes around it. Everything moves on
// real time, so the panels work while the game stands still behind them.
//
// A save runs once per press: while it runs, `IsSaving` is true and the panels ignore their
// buttons. A failed save is told (PanelSupport::CodeSaveFailed) and ends with 9002 like a good one,
// so the busy indicator goes away and the player may press again.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Handle.h"

namespace engine {
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UiButton;
class UiSprite;
class UiWidget;
}  // namespace engine

class MissionResultContainer;

class ResultUIPanel : public engine::Component {
public:
    static constexpr int CodeBusyOn = 9001;
    static constexpr int CodeBusyOff = 9002;

    void InitPopupUICommonBgSprite();
    void PopupUICommonBgSpriteDisappearAction();

    bool IsSaving() const { return _isSaving; }

protected:
    // Raises one of the panel's codes through the panel's own event.
    virtual void RaiseCode(int code) = 0;

    // Shows the background and fades it in to half opacity over `seconds`; `done` follows the fade.
    // Null, with nothing to follow, when the background has no alpha tween.
    engine::TweenAlpha* ShowBackground(float seconds, std::function<void()> done);
    // Shows `widget` and scales it in from nothing over `seconds`; `done`, named `doneName` among
    // the tween's callbacks, follows. Null when the widget has no scale tween.
    engine::TweenScale* PopIn(const engine::Handle<engine::UiWidget>& widget, float seconds, const char* doneName,
                              std::function<void()> done);
    // Shows the menu and drops it below the card (after half a second, in a second, bouncing);
    // `done` follows. Null when the menu has no position tween.
    engine::TweenPosition* DropMenu(std::function<void()> done);
    // Fills the stage mission's result and pops it up; without one, `next` follows at once.
    void PopUpMissionResult(const std::function<void()>& next);
    // Puts the menu back where it drops from and hides it.
    void HideMenu();
    void SetButtonsEnabled(const engine::Handle<engine::UiButton>& first, bool enabled);

    // Saves the play (marking it properly ended when `closesPlay`); once the save has answered,
    // `onSaved` when the panel goes on, and then 9002. Without the services nothing starts.
    void SaveThenReport(bool closesPlay, std::function<void()> onSaved);

    template <typename Panel>
    static void RegisterShared(engine::ComponentFields<Panel>& fields) {
        fields.Field("_popupUICommonBgSprite", &ResultUIPanel::_popupUICommonBgSprite)
            .Field("_mainContainer", &ResultUIPanel::_mainContainer)
            .Field("_restartStageButton", &ResultUIPanel::_restartStageButton)
            .Field("_selectStageButton", &ResultUIPanel::_selectStageButton);
    }

    engine::Handle<engine::UiSprite> _popupUICommonBgSprite;
    engine::Handle<engine::UiWidget> _mainContainer;
    engine::Handle<engine::UiWidget> _menuContainer;
    engine::Handle<engine::UiButton> _restartStageButton;
    engine::Handle<engine::UiButton> _selectStageButton;
    engine::Handle<MissionResultContainer> _missionResultContainer;

private:
    bool _isSaving = false;
    int _failedSaves = 0;  // in a row
};
