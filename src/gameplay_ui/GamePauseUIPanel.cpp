/*
 * Runs the pause menu on top of the pop-up helpers it inherits from ResultUIPanel. Opening fades
 * in the background and pops in the main container, and the buttons become usable when that pop-in
 * ends. Play only raises its code, while the two leaving buttons meet in LeaveStage, which folds
 * the play into the save data, saves and then reports. The flag _playFolded ties these paths
 * together: it limits the fold to one and keeps Play off afterwards.
 */
#include "GamePauseUIPanel.h"

#include <string>

#include "PanelSupport.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

using FX = AudioManager::FX_SOUND;

void GamePauseUIPanel::InitGamePauseUIPanel() {
    InitPopupUICommonBgSprite();
    PanelSupport::SetShown(_mainContainer, false);
}

void GamePauseUIPanel::GamePauseUIPanelAppearAction() {
    PopupUICommonBgSpriteAppearAction();
    GamePauseUIMainWidgetAppearAction();
}

void GamePauseUIPanel::GamePauseUIPanelDisappearAction() {
    PopupUICommonBgSpriteDisappearAction();
    GamePauseUIMainWidgetDisappearAction();
}

void GamePauseUIPanel::PopupUICommonBgSpriteAppearAction() {
    ShowBackground(0.0f, [this] { PopupUICommonBgSpriteTweenAlphaDone(); });
}

// The captions are set before the pop-in starts. The callback at the end of the pop-in is what
// enables the buttons.
void GamePauseUIPanel::GamePauseUIMainWidgetAppearAction() {
    const std::string language = PanelSupport::Language();
    PanelSupport::SetText(_playStageButtonLabel, Constant::ButtonTitlePlayStageString(language));
    PanelSupport::SetText(_restartStageButtonLabel, Constant::ButtonTitleRestartString(language));
    PanelSupport::SetText(_selectStageButtonLabel, Constant::ButtonTitleSelectMapString(language));
    PopIn(_mainContainer, 0.0f, "MainWidgetTweenScaleDone", [this] { MainWidgetTweenScaleDone(); });
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void GamePauseUIPanel::MainWidgetTweenScaleDone() {
    SetButtonsEnabled(_playStageButton, true);
    // Has to follow the general enabling above, which would otherwise bring Play back after a
    // fold.
    if (_playFolded) PanelSupport::SetButtonEnabled(_playStageButton, false);
}

// The buttons are disabled as well as hidden, so at the next opening they stay dead until
// MainWidgetTweenScaleDone.
void GamePauseUIPanel::GamePauseUIMainWidgetDisappearAction() {
    SetButtonsEnabled(_playStageButton, false);
    PanelSupport::SetShown(_mainContainer, false);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void GamePauseUIPanel::OnClickPlayStageButton() {
    // Tests the flag itself too, so a click that arrives in spite of the disabled button still
    // resumes nothing.
    if (IsSaving() || _playFolded) return;
    PanelSupport::PlayFX(FX::FX_GameStart);
    GamePauseUIPanelEvent.Raise(this, CodePlay);
}

void GamePauseUIPanel::OnClickRestartStageButton() {
    LeaveStage(CodeRestart);
}

void GamePauseUIPanel::OnClickSelectStageButton() {
    LeaveStage(CodeSelectMap);
}

// Pressing Restart raises 9001, folds, saves and, on success, raises 301. After a failed save a
// second press raises 9001 again but skips the fold, so the coins are not counted twice.
void GamePauseUIPanel::LeaveStage(int leavingCode) {
    if (IsSaving()) return;
    PanelSupport::PlayFX(FX::FX_Doong1);
    GamePauseUIPanelEvent.Raise(this, CodeBusyOn);
    if (!_playFolded) {
        PanelSupport::FoldLeftPlay();
        // Set before the save begins and not cleared anywhere in this class, so a failed save
        // leaves Play off.
        _playFolded = true;
        PanelSupport::SetButtonEnabled(_playStageButton, false);
    }
    // The lambda copies leavingCode, as the save may finish after this call has returned.
    SaveThenReport(true, [this, leavingCode] { GamePauseUIPanelEvent.Raise(this, leavingCode); });
}

void GamePauseUIPanel::Register(engine::ComponentRegistry& registry) {
    auto fields = registry.Register<GamePauseUIPanel>("GamePauseUIPanel");
    RegisterShared(fields);
    fields.Field("_pauseIconSprite", &GamePauseUIPanel::_pauseIconSprite)
        .Field("_playStageButton", &GamePauseUIPanel::_playStageButton)
        .Field("_playStageButtonLabel", &GamePauseUIPanel::_playStageButtonLabel)
        .Field("_restartStageButtonLabel", &GamePauseUIPanel::_restartStageButtonLabel)
        .Field("_selectStageButtonLabel", &GamePauseUIPanel::_selectStageButtonLabel)
        .Method("OnClickPlayStageButton", &GamePauseUIPanel::OnClickPlayStageButton)
        .Method("OnClickRestartStageButton", &GamePauseUIPanel::OnClickRestartStageButton)
        .Method("OnClickSelectStageButton", &GamePauseUIPanel::OnClickSelectStageButton)
        .Method("MainWidgetTweenScaleDone", &GamePauseUIPanel::MainWidgetTweenScaleDone)
        .Method("PopupUICommonBgSpriteTweenAlphaDone", &GamePauseUIPanel::PopupUICommonBgSpriteTweenAlphaDone);
}
