#include "GamePauseUIPanel.h"

#include <string>

#include "PanelSupport.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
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

void GamePauseUIPanel::InitPopupUICommonBgSprite() {
    PanelSupport::SetShown(_popupUICommonBgSprite, false);
}

void GamePauseUIPanel::PopupUICommonBgSpriteAppearAction() {
    engine::UiSprite* background = _popupUICommonBgSprite.Get();
    if (background == nullptr) return;
    background->GetGameObject().SetActive(true);
    PanelSupport::PlayAlpha(background->GetGameObject(), 0.0f, 0.5f, 0.0f, true, this,
                            "PopupUICommonBgSpriteTweenAlphaDone", [this] { PopupUICommonBgSpriteTweenAlphaDone(); });
}

void GamePauseUIPanel::PopupUICommonBgSpriteDisappearAction() {
    engine::UiSprite* background = _popupUICommonBgSprite.Get();
    if (background == nullptr) return;
    background->SetAlpha(0.0f);
    background->GetGameObject().SetActive(false);
}

void GamePauseUIPanel::GamePauseUIMainWidgetAppearAction() {
    if (Managers::UserData() != nullptr) {
        const std::string language = PanelSupport::Language();
        PanelSupport::SetText(_playStageButtonLabel, Constant::ButtonTitlePlayStageString(language));
        PanelSupport::SetText(_restartStageButtonLabel, Constant::ButtonTitleRestartString(language));
        PanelSupport::SetText(_selectStageButtonLabel, Constant::ButtonTitleSelectMapString(language));
    }
    if (engine::UiWidget* menu = _mainContainer.Get()) {
        menu->GetGameObject().SetActive(true);
        PanelSupport::PlayScale(menu->GetGameObject(), {0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, true, this,
                                "MainWidgetTweenScaleDone", [this] { MainWidgetTweenScaleDone(); });
    }
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void GamePauseUIPanel::MainWidgetTweenScaleDone() {
    SetButtonsEnabled(true);
    if (_playFolded) PanelSupport::SetButtonEnabled(_playStageButton, false);
}

void GamePauseUIPanel::GamePauseUIMainWidgetDisappearAction() {
    SetButtonsEnabled(false);
    PanelSupport::SetShown(_mainContainer, false);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void GamePauseUIPanel::SetButtonsEnabled(bool enabled) {
    PanelSupport::SetButtonEnabled(_playStageButton, enabled);
    PanelSupport::SetButtonEnabled(_restartStageButton, enabled);
    PanelSupport::SetButtonEnabled(_selectStageButton, enabled);
}

void GamePauseUIPanel::OnClickPlayStageButton() {
    if (_isSaving || _playFolded) return;
    PanelSupport::PlayFX(FX::FX_GameStart);
    GamePauseUIPanelEvent.Raise(this, CodePlay);
}

void GamePauseUIPanel::OnClickRestartStageButton() {
    LeaveStage(CodeRestart);
}

void GamePauseUIPanel::OnClickSelectStageButton() {
    LeaveStage(CodeSelectMap);
}

void GamePauseUIPanel::LeaveStage(int leavingCode) {
    if (_isSaving) return;
    PanelSupport::PlayFX(FX::FX_Doong1);
    GamePauseUIPanelEvent.Raise(this, CodeBusyOn);
    if (!_playFolded && Managers::UserData() != nullptr) {
        PanelSupport::FoldLeftPlay();
        _playFolded = true;
        PanelSupport::SetButtonEnabled(_playStageButton, false);
    }
    _isSaving = PanelSupport::SaveClosedPlay(*this, [this, leavingCode](int state) { OnSaved(leavingCode, state); });
}

void GamePauseUIPanel::OnSaved(int leavingCode, int state) {
    _isSaving = false;
    if (PanelSupport::GoesOnAfterSave(state, _failedSaves, [this](int code) { GamePauseUIPanelEvent.Raise(this, code); })) {
        GamePauseUIPanelEvent.Raise(this, leavingCode);
    }
    GamePauseUIPanelEvent.Raise(this, CodeBusyOff);
}

void GamePauseUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<GamePauseUIPanel>("GamePauseUIPanel")
        .Field("_popupUICommonBgSprite", &GamePauseUIPanel::_popupUICommonBgSprite)
        .Field("_mainContainer", &GamePauseUIPanel::_mainContainer)
        .Field("_pauseIconSprite", &GamePauseUIPanel::_pauseIconSprite)
        .Field("_playStageButton", &GamePauseUIPanel::_playStageButton)
        .Field("_restartStageButton", &GamePauseUIPanel::_restartStageButton)
        .Field("_selectStageButton", &GamePauseUIPanel::_selectStageButton)
        .Field("_playStageButtonLabel", &GamePauseUIPanel::_playStageButtonLabel)
        .Field("_restartStageButtonLabel", &GamePauseUIPanel::_restartStageButtonLabel)
        .Field("_selectStageButtonLabel", &GamePauseUIPanel::_selectStageButtonLabel)
        .Method("OnClickPlayStageButton", &GamePauseUIPanel::OnClickPlayStageButton)
        .Method("OnClickRestartStageButton", &GamePauseUIPanel::OnClickRestartStageButton)
        .Method("OnClickSelectStageButton", &GamePauseUIPanel::OnClickSelectStageButton)
        .Method("MainWidgetTweenScaleDone", &GamePauseUIPanel::MainWidgetTweenScaleDone)
        .Method("PopupUICommonBgSpriteTweenAlphaDone", &GamePauseUIPanel::PopupUICommonBgSpriteTweenAlphaDone);
}
