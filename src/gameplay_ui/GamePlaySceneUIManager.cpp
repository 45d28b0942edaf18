/*
 * Connects the scene's panels to a single component that the rest of the game talks to. Awake
 * measures the interface camera's view, then subscribes to each panel's event and puts the pop-ups
 * into their hidden starting state; Start passes the camera size to the two panels that adapt to
 * it. After that, requests go down through the forwarding methods and codes come up through the
 * relay handlers. Each panel is reached through a handle that is tested on every use, so a request
 * to an absent panel does nothing and reports nothing.
 */
#include "GamePlaySceneUIManager.h"

#include "ChangeMapPanel.h"
#include "GamePauseUIPanel.h"
#include "GamePlayUIPanel.h"
#include "GameResultFailureUIPanel.h"
#include "GameResultSuccessUIPanel.h"
#include "IndicatorIconUIPanel.h"
#include "ToastUIPanel.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/KZControllerPanel.h"

void GamePlaySceneUIManager::Awake() {
    // The view is measured once, here. orthographicSize is half the visible height, so a size of 5
    // with an aspect of 0.5625 gives a _screenSize of 5.625 by 10 world units. A later change of
    // the camera's size or position does not reach these two fields, which MatchScreenSizeWidth
    // relies on.
    if (engine::Camera* camera = _UICamera.Get()) {
        const float size = camera->orthographicSize;
        _screenSize = {2.0f * size * camera->Aspect(), 2.0f * size};
        const engine::Vector3 at = camera->GetTransform().Position();
        _baseOffsetTransform = {at.x, at.y};
    }
    // The panels are set up independently of each other: a missing one is skipped and the rest are
    // still connected.
    InitKZControllerPanel();
    InitGamePlayUIPanel();
    InitChangeMapPanel();
    InitScreenSizeWidthBgSprite();
    InitGameResultFailureUIPanel();
    InitGameResultSuccessUIPanel();
    InitGamePauseUIPanel();
    InitIndicatorIconUIPanel();
    InitToastUIPanel();
}

void GamePlaySceneUIManager::Start() {
    engine::Camera* camera = _UICamera.Get();
    // Without a camera there is no size to hand on, so both panels keep their layout.
    if (camera == nullptr) return;
    if (KZControllerPanel* controller = _KZControllerPanel.Get())
        controller->RatioCameraReposition(camera->orthographicSize);
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->RatioCameraReposition(camera->orthographicSize);
}

// In this and the following Init methods the same name stands for two things: on the panel it is
// the event, on this class it is the handler that relays it.
void GamePlaySceneUIManager::InitKZControllerPanel() {
    if (KZControllerPanel* controller = _KZControllerPanel.Get()) {
        controller->KZControllerPanelEvent.Subscribe(this, &GamePlaySceneUIManager::KZControllerPanelEvent);
    }
}

void GamePlaySceneUIManager::InitGamePlayUIPanel() {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) {
        hud->GamePlayUIPanelEvent.Subscribe(this, &GamePlaySceneUIManager::GamePlayUIPanelEvent);
    }
}

void GamePlaySceneUIManager::InitChangeMapPanel() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) {
        curtain->ChangeMapPanelEvent.Subscribe(this, &GamePlaySceneUIManager::ChangeMapPanelEvent);
    }
}

// The strip stays hidden until MatchScreenSizeWidth is called with isVisible true.
void GamePlaySceneUIManager::InitScreenSizeWidthBgSprite() {
    if (engine::UiSprite* strip = _screenSizeWidthBgSprite.Get()) strip->GetGameObject().SetActive(false);
}

// Subscribes, prepares, then switches off. With the subscription first, a code raised during the
// preparation would already be relayed, and the preparation runs before the object is made
// inactive. The success and pause panels follow the same order.
void GamePlaySceneUIManager::InitGameResultFailureUIPanel() {
    if (GameResultFailureUIPanel* failure = _gameResultFailureUIPanel.Get()) {
        failure->GameResultFailureUIPanelEvent.Subscribe(this, &GamePlaySceneUIManager::GameResultFailureUIPanelEvent);
        failure->InitGameResultFailureUIPanel();
        failure->GetGameObject().SetActive(false);
    }
}

void GamePlaySceneUIManager::InitGameResultSuccessUIPanel() {
    if (GameResultSuccessUIPanel* success = _gameResultSuccessUIPanel.Get()) {
        success->GameResultSuccessUIPanelEvent.Subscribe(this, &GamePlaySceneUIManager::GameResultSuccessUIPanelEvent);
        success->InitGameResultSuccessUIPanel();
        success->GetGameObject().SetActive(false);
    }
}

void GamePlaySceneUIManager::InitGamePauseUIPanel() {
    if (GamePauseUIPanel* pause = _gamePauseUIPanel.Get()) {
        pause->GamePauseUIPanelEvent.Subscribe(this, &GamePlaySceneUIManager::GamePauseUIPanelEvent);
        pause->InitGamePauseUIPanel();
        pause->GetGameObject().SetActive(false);
    }
}

// Unlike the result and pause panels, the indicator is not switched off here. Its visibility is
// left to its own Init, Appear and Disappear methods, and the toast is treated the same way.
void GamePlaySceneUIManager::InitIndicatorIconUIPanel() {
    if (IndicatorIconUIPanel* indicator = _indicatorIconUIPanel.Get()) {
        indicator->IndicatorIconUIPanelEvent.Subscribe(this, &GamePlaySceneUIManager::IndicatorIconUIPanelEvent);
        indicator->InitIndicatorIconUIPanel();
    }
}

void GamePlaySceneUIManager::InitToastUIPanel() {
    if (ToastUIPanel* toast = _toastUIPanel.Get()) {
        toast->ToastUIPanelEvent.Subscribe(this, &GamePlaySceneUIManager::ToastUIPanelEvent);
        toast->InitToastUIPanel();
    }
}

// Second half of the way up. A press on Play, for example, raises 101 on the pause panel's event,
// reaches GamePauseUIPanelEvent below and leaves through UIManagerGamePauseUIPanelEvent with the
// same panel pointer and the same 101. The handlers run inside the panel's own Raise call, so what
// a subscriber does happens before the panel continues.
void GamePlaySceneUIManager::KZControllerPanelEvent(KZControllerPanel* panel, int state) {
    UIManagerKZControllerPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::GamePlayUIPanelEvent(GamePlayUIPanel* panel, int state) {
    UIManagerGamePlayUIPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::ChangeMapPanelEvent(ChangeMapPanel* panel, int state) {
    UIManagerChangeMapPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::GameResultFailureUIPanelEvent(GameResultFailureUIPanel* panel, int state) {
    UIManagerGameResultFailureUIPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::GameResultSuccessUIPanelEvent(GameResultSuccessUIPanel* panel, int state) {
    UIManagerGameResultSuccessUIPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::GamePauseUIPanelEvent(GamePauseUIPanel* panel, int state) {
    UIManagerGamePauseUIPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::IndicatorIconUIPanelEvent(IndicatorIconUIPanel* panel, int state) {
    UIManagerIndicatorIconUIPanelEvent.Raise(panel, state);
}
void GamePlaySceneUIManager::ToastUIPanelEvent(ToastUIPanel* panel, int state) {
    UIManagerToastUIPanelEvent.Raise(panel, state);
}

// The number is written first and the effect started after it, so the effect plays on the new
// score. A displayState other than 1 updates the number alone, which suits setting up or restoring
// a value. Coins and achievements work the same way.
void GamePlaySceneUIManager::DisplayGamePlayScoreInfo(int gamePlayScore, int displayState) {
    GamePlayUIPanel* hud = _gamePlayUIPanel.Get();
    if (hud == nullptr) return;
    hud->DisplayGamePlayScoreInfo(gamePlayScore);
    if (displayState == 1) hud->StartEffectGamePlayScoreInfo();
}

void GamePlaySceneUIManager::DisplayGamePlayCoinInfo(int gamePlayCoinCount, int displayState) {
    GamePlayUIPanel* hud = _gamePlayUIPanel.Get();
    if (hud == nullptr) return;
    hud->DisplayGamePlayCoinInfo(gamePlayCoinCount);
    if (displayState == 1) hud->StartEffectGamePlayCoinInfo();
}

// Both maxima go to the panel as they are; no scaling between the two takes place here.
void GamePlaySceneUIManager::InitCharacterHealthGaugeBarInfo(int gamePlayHealthGaugeMaxAmount,
                                                             float characterHealthGaugeMaxAmount) {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) {
        hud->InitCharacterHealthGaugeBarInfo(gamePlayHealthGaugeMaxAmount, characterHealthGaugeMaxAmount);
    }
}

void GamePlaySceneUIManager::DisplayCharacterHealthGaugeBarInfo(float currentCharacterHealthGaugeAmount) {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get())
        hud->DisplayCharacterHealthGaugeBarInfo(currentCharacterHealthGaugeAmount);
}

void GamePlaySceneUIManager::InitMissionInfoData() {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->InitMissionInfoData();
}

void GamePlaySceneUIManager::DisplayMissionInfoData(int cumulativeNumber, int missionCondition) {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->DisplayMissionInfoData(cumulativeNumber, missionCondition);
}

void GamePlaySceneUIManager::InitStageCollectionsInfo() {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->InitStageCollectionsInfo();
}

// Turns a point in screen pixels into the interface camera's world space, where the panels are
// placed. Without a camera the point comes back unchanged, still in pixels, so the result is only
// a usable position when _UICamera is set.
engine::Vector3 GamePlaySceneUIManager::ToInterface(engine::Vector3 screenPoint) const {
    engine::Camera* camera = _UICamera.Get();
    return camera != nullptr ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

// The position is converted here, so the panel receives world coordinates and must not convert
// them again. The special and key collections below do the same.
void GamePlaySceneUIManager::DisplayStageCollectionsInfo(int collectionIndexNumber,
                                                         engine::Vector3 gainScreenPosition) {
    const engine::Vector3 at = ToInterface(gainScreenPosition);
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->DisplayStageCollectionsInfo(collectionIndexNumber, at);
}

void GamePlaySceneUIManager::DisplayStageSpecialCollectionsInfo(int specialCollectionIndexNumber,
                                                                engine::Vector3 gainScreenPosition) {
    const engine::Vector3 at = ToInterface(gainScreenPosition);
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get())
        hud->DisplayStageSpecialCollectionsInfo(specialCollectionIndexNumber, at);
}

void GamePlaySceneUIManager::InitStageKeyCollectionsInfo() {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->InitStageKeyCollectionsInfo();
}

// Takes no index, unlike the other two kinds of collection; only the place of the gain is passed
// on.
void GamePlaySceneUIManager::DisplayStageKeyCollectionsInfo(engine::Vector3 gainScreenPosition) {
    const engine::Vector3 at = ToInterface(gainScreenPosition);
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->DisplayStageKeyCollectionsInfo(at);
}

void GamePlaySceneUIManager::DisplayStageKeyCollectionsRemove() {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->DisplayStageKeyCollectionsRemove();
}

// Carries no value: the panel is only told to refresh its achievement display, and 1 again adds
// the effect.
void GamePlaySceneUIManager::DisplayStageAchievementInfo(int displayState) {
    GamePlayUIPanel* hud = _gamePlayUIPanel.Get();
    if (hud == nullptr) return;
    hud->DisplayStageAchievementInfo();
    if (displayState == 1) hud->StartEffectStageAchievementInfo();
}

void GamePlaySceneUIManager::DisplayItemIconInfo() {
    if (GamePlayUIPanel* hud = _gamePlayUIPanel.Get()) hud->DisplayItemIconInfo();
}

// The bullet count is shown on the controller panel, not on the heads-up display, so it depends on
// _KZControllerPanel being set. The count is written before the effect starts.
void GamePlaySceneUIManager::DisplayBulletItemInfo(int bulletItemCount, int displayState) {
    KZControllerPanel* controller = _KZControllerPanel.Get();
    if (controller == nullptr) return;
    controller->DisplayBulletItemInfo(bulletItemCount);
    if (displayState == 1) controller->StartEffectBulletItemInfo();
}

void GamePlaySceneUIManager::DisplayEnterButton(bool isAppear) {
    if (KZControllerPanel* controller = _KZControllerPanel.Get()) controller->DisplayEnterButton(isAppear);
}

void GamePlaySceneUIManager::DisplayBubbleMode(bool isBubbleMode) {
    if (KZControllerPanel* controller = _KZControllerPanel.Get()) controller->DisplayBubbleMode(isBubbleMode);
}

// Places the strip against the left edge of the view, shifted right by xPosition world units, and
// centres it vertically on the camera.
void GamePlaySceneUIManager::MatchScreenSizeWidth(bool isVisible, float xPosition) {
    engine::UiSprite* strip = _screenSizeWidthBgSprite.Get();
    if (strip == nullptr) return;
    // The sprite's width is in interface units and has to be converted before it can be combined
    // with the world sizes below.
    const float width = engine::UiRoot::ToWorld(strip->width);
    engine::Transform& transform = strip->GetTransform();
    engine::Vector3 at = transform.Position();
    // The left edge of the view is the camera's x minus half the screen width; adding half the
    // strip's width gives the strip's centre. With the camera at x 0, a screen 5.625 wide, a strip
    // 1 wide and xPosition 0, this is 0 - 2.8125 + 0.5 = -2.3125, and an xPosition of 1 moves it
    // to -1.3125.
    at.x = _baseOffsetTransform.x - _screenSize.x / 2.0f + width / 2.0f + xPosition;
    at.y = _baseOffsetTransform.y;
    // Only x and y were replaced, so the strip keeps its depth. It is moved even when it is about
    // to be hidden, and before it is shown, so it does not appear at its old place first.
    transform.SetPosition(at);
    strip->GetGameObject().SetActive(isVisible);
}

// The curtain methods return at once; whoever calls them learns of the progress from the codes on
// UIManagerChangeMapPanelEvent.
void GamePlaySceneUIManager::ChangeMapPanelEntreeAction() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) curtain->ChangeMapPanelEntree();
}
void GamePlaySceneUIManager::ChangeMapPanelExitAction() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) curtain->ChangeMapPanelExit();
}
void GamePlaySceneUIManager::ChangeMapPanelReviveEntreeAction() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) curtain->ChangeMapPanelReviveEntree();
}
void GamePlaySceneUIManager::ChangeMapPanelReviveExitAction() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) curtain->ChangeMapPanelReviveExit();
}
void GamePlaySceneUIManager::ChangeMapPanelStartGameEntreeAction() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) curtain->ChangeMapPanelStartGameEntree();
}
void GamePlaySceneUIManager::ChangeMapPanelStartGameExitAction() {
    if (ChangeMapPanel* curtain = _changeMapPanel.Get()) curtain->ChangeMapPanelStartGameExit();
}

// The object was switched off by InitGamePauseUIPanel or the last disappearance, so it is switched
// on before the background and the main widget are started.
void GamePlaySceneUIManager::GamePauseUIPanelAppearAction() {
    GamePauseUIPanel* pause = _gamePauseUIPanel.Get();
    if (pause == nullptr) return;
    pause->GetGameObject().SetActive(true);
    pause->PopupUICommonBgSpriteAppearAction();
    pause->GamePauseUIMainWidgetAppearAction();
}

// The panel's own closing steps disable its buttons and hide its container; switching the object
// off comes last, after they have run.
void GamePlaySceneUIManager::GamePauseUIPanelDisappearAction() {
    GamePauseUIPanel* pause = _gamePauseUIPanel.Get();
    if (pause == nullptr) return;
    pause->PopupUICommonBgSpriteDisappearAction();
    pause->GamePauseUIMainWidgetDisappearAction();
    pause->GetGameObject().SetActive(false);
}

// Only the background is started from here, in contrast to the pause panel, whose main widget is
// started as well.
void GamePlaySceneUIManager::GameResultSuccessUIPanelAppearAction() {
    GameResultSuccessUIPanel* success = _gameResultSuccessUIPanel.Get();
    if (success == nullptr) return;
    success->GetGameObject().SetActive(true);
    success->PopupUICommonBgSpriteAppearAction();
}

// Closes the main and the menu widget whichever of them is open, as this class does not track how
// far the panel has got.
void GamePlaySceneUIManager::GameResultSuccessUIPanelDisappearAction() {
    GameResultSuccessUIPanel* success = _gameResultSuccessUIPanel.Get();
    if (success == nullptr) return;
    success->PopupUICommonBgSpriteDisappearAction();
    success->GameResultSuccessUIMainWidgetDisappearAction();
    success->GameResultSuccessUIMenuWidgetDisappearAction();
    success->GetGameObject().SetActive(false);
}

void GamePlaySceneUIManager::SetPauseGameResultSuccessUIMissionResultContainerWidget() {
    if (GameResultSuccessUIPanel* success = _gameResultSuccessUIPanel.Get()) {
        success->SetPauseGameResultSuccessUIMissionResultContainerWidget();
    }
}

void GamePlaySceneUIManager::GameResultFailureUIPanelAppearAction() {
    GameResultFailureUIPanel* failure = _gameResultFailureUIPanel.Get();
    if (failure == nullptr) return;
    failure->GetGameObject().SetActive(true);
    failure->PopupUICommonBgSpriteAppearAction();
}

// The panel closes its parts in one call of its own, so here only the object remains to be
// switched off.
void GamePlaySceneUIManager::GameResultFailureUIPanelDisappearAction() {
    GameResultFailureUIPanel* failure = _gameResultFailureUIPanel.Get();
    if (failure == nullptr) return;
    failure->GameResultFailureUIPanelDisappearAction();
    failure->GetGameObject().SetActive(false);
}

// Reaches further than its name says: the mission result container is told to pause along with the
// revive widget.
void GamePlaySceneUIManager::SetPauseGameResultFailureUIReviveWidget() {
    GameResultFailureUIPanel* failure = _gameResultFailureUIPanel.Get();
    if (failure == nullptr) return;
    failure->SetPauseGameResultFailureUIReviveWidget();
    failure->SetPauseGameResultFailureUIMissionResultContainerWidget();
}

void GamePlaySceneUIManager::IndicatorIconUIPanelAppearAction() {
    if (IndicatorIconUIPanel* indicator = _indicatorIconUIPanel.Get()) indicator->AppearIndicatorIconUIPanel();
}

void GamePlaySceneUIManager::IndicatorIconUIPanelDisappearAction() {
    if (IndicatorIconUIPanel* indicator = _indicatorIconUIPanel.Get()) indicator->DisappearIndicatorIconUIPanel();
}

// The message is passed as a view, so the text behind it has to stay valid at least for the
// duration of this call.
void GamePlaySceneUIManager::ToastUIPanelAppearAction(std::string_view toastMessage, float displayTime,
                                                      int displayPositionType) {
    if (ToastUIPanel* toast = _toastUIPanel.Get())
        toast->AppearToastUIPanel(toastMessage, displayTime, displayPositionType);
}

// Gives no position type, which leaves the placement to the panel's shorter overload.
void GamePlaySceneUIManager::ToastUIPanelAppearAction(std::string_view toastMessage, float displayTime) {
    if (ToastUIPanel* toast = _toastUIPanel.Get()) toast->AppearToastUIPanel(toastMessage, displayTime);
}

void GamePlaySceneUIManager::ToastUIPanelDisappearAction() {
    if (ToastUIPanel* toast = _toastUIPanel.Get()) toast->DisappearToastUIPanel();
}

// The strings are the names under which the registry knows the handles. Renaming a member does not
// change them, so the two have to be kept in step by hand.
void GamePlaySceneUIManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<GamePlaySceneUIManager>("GamePlaySceneUIManager")
        .Field("_UICamera", &GamePlaySceneUIManager::_UICamera)
        .Field("_KZControllerPanel", &GamePlaySceneUIManager::_KZControllerPanel)
        .Field("_gamePlayUIPanel", &GamePlaySceneUIManager::_gamePlayUIPanel)
        .Field("_changeMapPanel", &GamePlaySceneUIManager::_changeMapPanel)
        .Field("_screenSizeWidthBgSprite", &GamePlaySceneUIManager::_screenSizeWidthBgSprite)
        .Field("_gameResultFailureUIPanel", &GamePlaySceneUIManager::_gameResultFailureUIPanel)
        .Field("_gameResultSuccessUIPanel", &GamePlaySceneUIManager::_gameResultSuccessUIPanel)
        .Field("_gamePauseUIPanel", &GamePlaySceneUIManager::_gamePauseUIPanel)
        .Field("_indicatorIconUIPanel", &GamePlaySceneUIManager::_indicatorIconUIPanel)
        .Field("_toastUIPanel", &GamePlaySceneUIManager::_toastUIPanel);
}
