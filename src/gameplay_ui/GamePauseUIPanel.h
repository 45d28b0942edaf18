#pragma once

// The pause pop-up: "Play" goes on (101); "Restart" and "Select Map" close the play, save it and,
// once the save has succeeded, report 301 or 201, each followed by 9002. Before saving it reports
// 9001 (busy indicator on). It animates on real time, as the game is at time scale 0 behind it.
//
// A button acts once per press: while its save runs, further presses do nothing. A failed save
// reports 9002 so that the busy indicator goes away, and the buttons may be pressed again; the play
// is folded into the save data only once, so a retry saves the same progress. "Play" no longer
// resumes a play that has been folded (its coins are already counted in the save data).

#include <functional>

#include "ResultUIPanel.h"
#include "engine/kernel/Event.h"

namespace engine {
class UiLabel;
}  // namespace engine

class GamePauseUIPanel : public ResultUIPanel {
public:
    static constexpr int CodePlay = 101;
    static constexpr int CodeSelectMap = 201;
    static constexpr int CodeRestart = 301;

    using GamePauseUIPanelDelegate = std::function<void(GamePauseUIPanel*, int)>;
    engine::Event<GamePauseUIPanel*, int> GamePauseUIPanelEvent;

    void InitGamePauseUIPanel();
    void GamePauseUIPanelAppearAction();
    void GamePauseUIPanelDisappearAction();
    void PopupUICommonBgSpriteAppearAction();
    void PopupUICommonBgSpriteTweenAlphaDone() {}
    void GamePauseUIMainWidgetAppearAction();
    void MainWidgetTweenScaleDone();
    void GamePauseUIMainWidgetDisappearAction();
    void OnClickPlayStageButton();
    void OnClickRestartStageButton();
    void OnClickSelectStageButton();

    static void Register(engine::ComponentRegistry& registry);

protected:
    void RaiseCode(int code) override { GamePauseUIPanelEvent.Raise(this, code); }

private:
    void LeaveStage(int leavingCode);

    engine::Handle<engine::UiSprite> _pauseIconSprite;
    engine::Handle<engine::UiButton> _playStageButton;
    engine::Handle<engine::UiLabel> _playStageButtonLabel;
    engine::Handle<engine::UiLabel> _restartStageButtonLabel;
    engine::Handle<engine::UiLabel> _selectStageButtonLabel;
    bool _playFolded = false;
};
