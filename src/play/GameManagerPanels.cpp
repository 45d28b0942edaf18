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
#include "gameplay_ui/GamePauseUIPanel.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "gameplay_ui/GamePlayUIPanel.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/GameResultSuccessUIPanel.h"
#include "gameplay_ui/KZControllerPanel.h"
#include "gameplay_ui/PanelSupport.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"

namespace {

using Controller = KZControllerPanel;
using Failure = GameResultFailureUIPanel;
using Success = GameResultSuccessUIPanel;
using Pause = GamePauseUIPanel;

// The failure panel's toast requests.
std::string FailurePanelToast(int code, std::string_view language) {
    // Two codes share the ruby text, as both report too few rubies. A code that is not listed
    // gives an empty string.
    switch (code) {
        case Failure::CodeNotEnoughRevive:
            return Constant::ToastMessageNotEnoughReviveString(language);
        case Failure::CodePurchased:
            return Constant::ToastMessagePurchaseSuccessString(language);
        case Failure::CodeNotEnoughRuby:
        case Failure::CodeCoinsNotEnoughRuby:
            return Constant::ToastMessageNotEnoughRubyString(language);
        case Failure::CodeNotEnoughCoin:
            return Constant::ToastMessageNotEnoughCoinString(language);
        case Failure::CodeRubiesBought:
            return Constant::ToastMessageGameMoneyPurchaseSuccessString(language);
        case Failure::CodeRubiesFailed:
            return Constant::ToastMessageGameMoneyPurchaseFailString(language);
        case Failure::CodeConnectFailed:
            return Constant::ToastMessageConnectFailString(language);
        case Failure::CodeCoinsBought:
            return Constant::ToastMessageGameCoinPurchaseSuccessString(language);
        case Failure::CodeCoinsFailed:
            return Constant::ToastMessageGameCoinPurchaseFailString(language);
        default:
            return {};
    }
}

// The map-select hand-over of a panel's leave codes; 0 for any other code. The pause panel has
// no next stage: its 101 goes back to the play.
template <class Panel>
int MapSelectOfLeaveCode(int code) {
    // The test is made at compile time for each panel class. A plain if would not compile for the
    // pause panel, which has no CodeNextStage.
    if constexpr (requires { Panel::CodeNextStage; }) {
        if (code == Panel::CodeNextStage) return GameManager::MapSelectNextStage;
    }
    if (code == Panel::CodeSelectMap) return GameManager::MapSelectMapOnly;
    if (code == Panel::CodeRestart) return GameManager::MapSelectSameStageItems;
    // Callers take 0 to mean that the panel is not being left, so none of the MapSelect values may
    // ever be 0.
    return 0;
}

// Told over the panel whose save failed, in the player's language.
std::string SaveFailedToast() {
    // The language is read at each call, so the text follows a change of language.
    return Constant::ToastMessageSaveFailString(Managers::UserData()->LanguageCode);
}
// Twice as long as the failure panel's other toasts, which get 1 second.
constexpr float SaveFailedToastSeconds = 2.0f;

}  // namespace

// The gate in front of every controller action. The handlers use _currentCharacter straight after
// it without a null check of their own, so it must stay first in their conditions. Pause, revival
// and game over are other states, and input is dropped in them.
bool GameManager::InputAccepted() const {
    return _gameState == GameState::GamePlayMode && _currentCharacter.Get() != nullptr;
}

// The three direction handlers pass on the frame time, as they are called every frame. They do not
// ask about the bubble, so the character can still be steered inside one; the jump is let through
// in the same way.
void GameManager::NothingDirectionButtonInput() {
    if (InputAccepted()) _currentCharacter->NoMoveAction(engine::Time::DeltaTime());
}

void GameManager::LeftDirectionButtonInput() {
    if (InputAccepted()) _currentCharacter->LeftMoveAction(engine::Time::DeltaTime());
}

void GameManager::RightDirectionButtonInput() {
    if (InputAccepted()) _currentCharacter->RightMoveAction(engine::Time::DeltaTime());
}

// Swipes, attacks and the enter button are ignored in a bubble. The bubble test follows
// InputAccepted, which has made sure that there is a character to ask.
void GameManager::UpSwipeGesture() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->UpSwipeAction();
}

void GameManager::DownSwipeGesture() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->DownSwipeAction();
}

void GameManager::Attack1ButtonInput() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->Attack1Action();
}

// The order matters: state and bubble, then the stock, then the throw, then the payment. With no
// items left the character is never asked to throw. With 3 items, a throw that succeeds leaves 2,
// and 2 is what the display is given.
void GameManager::Attack2ButtonInput() {
    if (!InputAccepted() || _currentCharacter->CheckCharacterStateBubble()) return;
    UserDataManager* userData = Managers::UserData();
    if (userData->GamePlayBulletItemCount <= 0) return;
    // A bullet item is spent only for a throw the character made.
    if (!_currentCharacter->Attack2Action()) return;
    userData->GamePlayBulletItemCount = userData->GamePlayBulletItemCount - 1;
    // The item is already spent at this point; a missing UI manager only skips the display.
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get())
        ui->DisplayBulletItemInfo(userData->GamePlayBulletItemCount, 2);
}

void GameManager::JumpButtonInput() {
    if (InputAccepted()) _currentCharacter->JumpAction();
}

// Enter is the same action as an upward swipe, under the same conditions.
void GameManager::EnterButtonInput() {
    if (InputAccepted() && !_currentCharacter->CheckCharacterStateBubble()) _currentCharacter->UpSwipeAction();
}

void GameManager::UIManagerKZControllerPanelEvent(KZControllerPanel* /*panel*/, int state) {
    // Directions (10 to 12) come every frame; only the presses go into the trace.
    if (state > Controller::RightDirectionState) Trace("input", state);
    // Each code leads to one handler, which does its own checking, so codes may arrive in any game
    // state. Unknown codes do nothing.
    switch (state) {
        case Controller::NoDirectionState:
            NothingDirectionButtonInput();
            break;
        case Controller::LeftDirectionState:
            LeftDirectionButtonInput();
            break;
        case Controller::RightDirectionState:
            RightDirectionButtonInput();
            break;
        case Controller::SwipeUpState:
            UpSwipeGesture();
            break;
        case Controller::SwipeDownState:
            DownSwipeGesture();
            break;
        case Controller::Attack1State:
            Attack1ButtonInput();
            break;
        case Controller::Attack2State:
            Attack2ButtonInput();
            break;
        case Controller::JumpState:
            JumpButtonInput();
            break;
        case Controller::EnterState:
            EnterButtonInput();
            break;
        default:
            break;
    }
}

void GameManager::UIManagerGamePlayUIPanelEvent(GamePlayUIPanel* /*gamePlayUIPanel*/, int state) {
    Trace("panel", state);
    if (state == GamePlayUIPanel::CodePause) EnterPause();
}

// The curtain's codes drive the start music and the two halves of a revival. Code 32 puts the game
// into GamePlayerRevive, where InputAccepted is false, and code 41 returns it to GamePlayMode with
// the character waiting. Other codes are only traced.
void GameManager::UIManagerChangeMapPanelEvent(ChangeMapPanel* /*changeMapPanel*/, int state) {
    Trace("curtain", state);
    constexpr int StartCurtainOpens = 71;
    constexpr int ReviveCurtainOpens = 41;
    constexpr int ReviveCurtainClosed = 32;
    switch (state) {
        case StartCurtainOpens:
            _selectBGMIndex = 1;
            Managers::Audio()->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Stage1, true);
            break;
        case ReviveCurtainOpens:
            _gameState = GameState::GamePlayMode;
            if (ShamanCommonCharacter* character = _currentCharacter.Get()) character->SetCharacterStateWait();
            break;
        case ReviveCurtainClosed: {
            // The state changes before the managers are checked, so input stays shut even when one
            // is missing and no section change can start.
            _gameState = GameState::GamePlayerRevive;
            // The new life starts in the main section: no come-out may lead back to an entrance of
            // the last one.
            ForgetEntrances();
            GameParallaxManager* parallax = _parallaxManager.Get();
            GameStageManager* stage = _gameStageManager.Get();
            if (parallax == nullptr || stage == nullptr) break;
            // A character that failed in the main section needs no change, so neither branch runs.
            // The others get a change time of 0 where ComeOut passes ModeChangeTime, and the
            // stage's own revive routines, which take no come-out type or position.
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
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    // Leave codes are handled first and end the method; otherwise they would fall through to the
    // toast branch at the bottom. The panel is told to disappear before the map select scene is
    // loaded.
    if (const int handOver = MapSelectOfLeaveCode<Failure>(state); handOver != 0) {
        ui->GameResultFailureUIPanelDisappearAction();
        LoadMapSelectScene(handOver);
        return;
    }
    if (state == Failure::CodeRevived) {
        // Only a failed play can be revived, once: the panel has already spent the revive item.
        if (_gameState != GameState::GameOver || _reviveUnderway) return;
        // Set before anything else happens, so a second revive code finds it true and is dropped;
        // without it the curtain would start twice and the revive count would go up by 2.
        _reviveUnderway = true;
        ui->GameResultFailureUIPanelDisappearAction();
        // The time scale is back to 1 before the revive curtain is asked for. The game state is
        // left alone here: it changes when the curtain reports code 32.
        engine::Time::SetTimeScale(1.0f);
        ui->ChangeMapPanelReviveEntreeAction();
        UserDataManager* userData = Managers::UserData();
        userData->GamePlayReviveCount = userData->GamePlayReviveCount + 1;
        return;
    }
    // The busy codes switch the waiting indicator on and off. Whatever matches none of the tests
    // is treated as a toast request and looked up in FailurePanelToast.
    if (state == Failure::CodeBusyOn)
        ui->IndicatorIconUIPanelAppearAction();
    else if (state == Failure::CodeBusyOff)
        ui->IndicatorIconUIPanelDisappearAction();
    else if (state == PanelSupport::CodeSaveFailed)
        ShowToast(SaveFailedToast(), SaveFailedToastSeconds, 0);
    else
        ShowToast(FailurePanelToast(state, Managers::UserData()->LanguageCode), 1.0f, 0);
}

// Works like the failure handler but has no revival and no general toast: a code outside this
// chain does nothing beyond the trace.
void GameManager::UIManagerGameResultSuccessUIPanelEvent(GameResultSuccessUIPanel* /*panel*/, int state) {
    Trace("success", state);
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    if (const int handOver = MapSelectOfLeaveCode<Success>(state); handOver != 0) {
        ui->GameResultSuccessUIPanelDisappearAction();
        LoadMapSelectScene(handOver);
    } else if (state == Success::CodeBusyOn) {
        ui->IndicatorIconUIPanelAppearAction();
    } else if (state == Success::CodeBusyOff) {
        ui->IndicatorIconUIPanelDisappearAction();
    } else if (state == PanelSupport::CodeSaveFailed) {
        ShowToast(SaveFailedToast(), SaveFailedToastSeconds, 0);
    }
}

void GameManager::UIManagerGamePauseUIPanelEvent(GamePauseUIPanel* /*panel*/, int state) {
    Trace("pause", state);
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    if (state == Pause::CodePlay) {
        // Play counts only while the game is paused. Without this check a second press, or one
        // arriving in another state, would overwrite the current state with the saved one, for
        // example GameOver with GamePlayMode.
        if (_gameState != GameState::GamePause) return;
        ui->GamePauseUIPanelDisappearAction();
        // The saved state is restored rather than GamePlayMode, so a pause entered from another
        // state leads back to that one.
        _gameState = _pausePreviousGameState;
    } else if (const int handOver = MapSelectOfLeaveCode<Pause>(state); handOver != 0) {
        // Leaving from the pause does not restore the saved state, so input stays shut while the
        // scene is handed over.
        ui->GamePauseUIPanelDisappearAction();
        LoadMapSelectScene(handOver);
    } else if (state == Pause::CodeBusyOn) {
        ui->IndicatorIconUIPanelAppearAction();
    } else if (state == Pause::CodeBusyOff) {
        ui->IndicatorIconUIPanelDisappearAction();
    } else if (state == PanelSupport::CodeSaveFailed) {
        ShowToast(SaveFailedToast(), SaveFailedToastSeconds, 0);
    }
}

// Nothing in the rules depends on the indicator's own events; the panel handlers above switch it
// on and off themselves.
void GameManager::UIManagerIndicatorIconUIPanelEvent(IndicatorIconUIPanel* /*panel*/, int /*state*/) {}

// Toasts are shown and forgotten: no game state waits for one to end.
void GameManager::UIManagerToastUIPanelEvent(ToastUIPanel* /*panel*/, int /*state*/) {}
