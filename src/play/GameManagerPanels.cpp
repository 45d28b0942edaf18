// The game rules of input and the panels: controller codes reach the character only in play, and
// the heads-up display, the curtain and the pause, failure and stage-clear panels move the game
// state, the time scale and the hand-over to the world map.

#include <string>

#include "character/ShamanCommonCharacter.h"
#include "core/AudioManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Time.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "gameplay_ui/PanelSupport.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"

namespace {

// The failure panel's toast requests.
std::string FailurePanelToast(int code, std::string_view language) {
    switch (code) {
        case 3001:
            return Constant::ToastMessageNotEnoughReviveString(language);
        case 3002:
            return Constant::ToastMessagePurchaseSuccessString(language);
        case 3003:
        case 3023:
            return Constant::ToastMessageNotEnoughRubyString(language);
        case 3004:
            return Constant::ToastMessageNotEnoughCoinString(language);
        case 3011:
            return Constant::ToastMessageGameMoneyPurchaseSuccessString(language);
        case 3012:
            return Constant::ToastMessageGameMoneyPurchaseFailString(language);
        case 3013:
            return Constant::ToastMessageConnectFailString(language);
        case 3021:
            return Constant::ToastMessageGameCoinPurchaseSuccessString(language);
        case 3022:
            return Constant::ToastMessageGameCoinPurchaseFailString(language);
        default:
            return {};
    }
}

// The map-select hand-over of the result panels' leave codes; 0 for any other code.
int MapSelectOfLeaveCode(int code) {
    switch (code) {
        case 101:
            return GameManager::MapSelectNextStage;
        case 201:
            return GameManager::MapSelectMapOnly;
        case 301:
            return GameManager::MapSelectSameStageItems;
        default:
            return 0;
    }
}

// Told over the panel whose save failed, in the player's language.
std::string SaveFailedToast() {
    return Constant::ToastMessageSaveFailString(Managers::UserData()->LanguageCode);
}
constexpr float SaveFailedToastSeconds = 2.0f;

constexpr int IndicatorOn = 9001;
constexpr int IndicatorOff = 9002;

}  // namespace

bool GameManager::InputAccepted() const {
    return _gameState == GameState::GamePlayMode && _currentCharacter.Get() != nullptr;
}

void GameManager::NothingDirectionButtonInput() {
    if (InputAccepted()) _currentCharacter->NoMoveAction(engine::Time::DeltaTime());
}

void GameManager::LeftDirectionButtonInput() {
    if (InputAccepted()) _currentCharacter->LeftMoveAction(engine::Time::DeltaTime());
}

void GameManager::RightDirectionButtonInput() {
    if (InputAccepted()) _currentCharacter->RightMoveAction(engine::Time::DeltaTime());
}

void GameManager::UpSwipeGesture() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->UpSwipeAction();
}

void GameManager::DownSwipeGesture() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->DownSwipeAction();
}

void GameManager::Attack1ButtonInput() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->Attack1Action();
}

void GameManager::Attack2ButtonInput() {
    if (!InputAccepted() || _currentCharacter->CheckCharacterStateBubble()) return;
    UserDataManager* userData = Managers::UserData();
    if (userData->GamePlayBulletItemCount <= 0) return;
    // A bullet item is spent only for a throw the character made.
    if (!_currentCharacter->Attack2Action()) return;
    userData->GamePlayBulletItemCount = userData->GamePlayBulletItemCount - 1;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get())
        ui->DisplayBulletItemInfo(userData->GamePlayBulletItemCount, 2);
}

void GameManager::JumpButtonInput() {
    if (InputAccepted()) _currentCharacter->JumpAction();
}

void GameManager::EnterButtonInput() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->UpSwipeAction();
}

void GameManager::UIManagerKZControllerPanelEvent(KZControllerPanel* /*panel*/, int state) {
    // Directions come every frame; only the presses go into the trace.
    if (state > 12) Trace("input", state);
    switch (state) {
        case 10:
            NothingDirectionButtonInput();
            break;
        case 11:
            LeftDirectionButtonInput();
            break;
        case 12:
            RightDirectionButtonInput();
            break;
        case 23:
            UpSwipeGesture();
            break;
        case 24:
            DownSwipeGesture();
            break;
        case 51:
            Attack1ButtonInput();
            break;
        case 52:
            Attack2ButtonInput();
            break;
        case 61:
            JumpButtonInput();
            break;
        case 71:
            EnterButtonInput();
            break;
        default:
            break;
    }
}

void GameManager::UIManagerGamePlayUIPanelEvent(GamePlayUIPanel* /*gamePlayUIPanel*/, int state) {
    Trace("panel", state);
    constexpr int PauseButton = 10;
    if (state == PauseButton) EnterPause();
}

void GameManager::UIManagerChangeMapPanelEvent(ChangeMapPanel* /*changeMapPanel*/, int state) {
    Trace("curtain", state);
    constexpr int StartCurtainOpens = 71;
    constexpr int ReviveCurtainOpens = 41;
    constexpr int ReviveCurtainClosed = 32;
    switch (state) {
        case StartCurtainOpens:
            _selectBGMIndex = 1;
            if (AudioManager* audio = Managers::Audio()) audio->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Stage1, true);
            break;
        case ReviveCurtainOpens:
            _gameState = GameState::GamePlayMode;
            if (ShamanCommonCharacter* character = _currentCharacter.Get()) character->SetCharacterStateWait();
            break;
        case ReviveCurtainClosed: {
            _gameState = GameState::GamePlayerRevive;
            // The new life starts in the main section: no come-out may lead back to an entrance of
            // the last one.
            ForgetEntrances();
            GameParallaxManager* parallax = _parallaxManager.Get();
            GameStageManager* stage = _gameStageManager.Get();
            if (parallax == nullptr || stage == nullptr) break;
            if (_currentGameStageSetMode == Mode::INNER) {
                StartRoutine("ParallaxChangeStageFromInnerToMain", parallax->ChangeStageFromInnerToMain(0.0f));
                StartRoutine("StageReviveChangeStageFromInnerToMain", stage->ReviveChangeStageFromInnerToMain(0.0f));
            } else if (_currentGameStageSetMode == Mode::UNDERGROUND) {
                StartRoutine("ParallaxChangeStageFromUndergroundToMain",
                             parallax->ChangeStageFromUndergroundToMain(0.0f));
                StartRoutine("StageReviveChangeStageFromUndergroundToMain",
                             stage->ReviveChangeStageFromUndergroundToMain(0.0f));
            }
            break;
        }
        default:
            break;
    }
}

void GameManager::UIManagerGameResultFailureUIPanelEvent(GameResultFailureUIPanel* /*panel*/, int state) {
    Trace("failure", state);
    constexpr int Revive = 1004;
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    if (const int handOver = MapSelectOfLeaveCode(state); handOver != 0) {
        ui->GameResultFailureUIPanelDisappearAction();
        LoadMapSelectScene(handOver);
        return;
    }
    if (state == Revive) {
        // Only a failed play can be revived, once: the panel has already spent the revive item.
        if (_gameState != GameState::GameOver || _reviveUnderway) return;
        _reviveUnderway = true;
        ui->GameResultFailureUIPanelDisappearAction();
        engine::Time::SetTimeScale(1.0f);
        ui->ChangeMapPanelReviveEntreeAction();
        if (UserDataManager* userData = Managers::UserData())
            userData->GamePlayReviveCount = userData->GamePlayReviveCount + 1;
        return;
    }
    if (state == IndicatorOn)
        ui->IndicatorIconUIPanelAppearAction();
    else if (state == IndicatorOff)
        ui->IndicatorIconUIPanelDisappearAction();
    else if (state == PanelSupport::CodeSaveFailed)
        ShowToast(SaveFailedToast(), SaveFailedToastSeconds, 0);
    else if (UserDataManager* userData = Managers::UserData())
        ShowToast(FailurePanelToast(state, userData->LanguageCode), 1.0f, 0);
}

void GameManager::UIManagerGameResultSuccessUIPanelEvent(GameResultSuccessUIPanel* /*panel*/, int state) {
    Trace("success", state);
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    if (const int handOver = MapSelectOfLeaveCode(state); handOver != 0) {
        ui->GameResultSuccessUIPanelDisappearAction();
        LoadMapSelectScene(handOver);
    } else if (state == IndicatorOn) {
        ui->IndicatorIconUIPanelAppearAction();
    } else if (state == IndicatorOff) {
        ui->IndicatorIconUIPanelDisappearAction();
    } else if (state == PanelSupport::CodeSaveFailed) {
        ShowToast(SaveFailedToast(), SaveFailedToastSeconds, 0);
    }
}

void GameManager::UIManagerGamePauseUIPanelEvent(GamePauseUIPanel* /*panel*/, int state) {
    Trace("pause", state);
    constexpr int Resume = 101;
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    if (state == Resume) {
        if (_gameState != GameState::GamePause) return;
        ui->GamePauseUIPanelDisappearAction();
        _gameState = _pausePreviousGameState;
    } else if (state == 201 || state == 301) {
        ui->GamePauseUIPanelDisappearAction();
        LoadMapSelectScene(MapSelectOfLeaveCode(state));
    } else if (state == IndicatorOn) {
        ui->IndicatorIconUIPanelAppearAction();
    } else if (state == IndicatorOff) {
        ui->IndicatorIconUIPanelDisappearAction();
    } else if (state == PanelSupport::CodeSaveFailed) {
        ShowToast(SaveFailedToast(), SaveFailedToastSeconds, 0);
    }
}

void GameManager::UIManagerIndicatorIconUIPanelEvent(IndicatorIconUIPanel* /*panel*/, int /*state*/) {}

void GameManager::UIManagerToastUIPanelEvent(ToastUIPanel* /*panel*/, int /*state*/) {}
