/*
 * Runs the game as one routine per state. A routine first does its state's entry work, then
 * compares _gameState with its own state once a frame; when they differ it cleans up, starts the
 * routine of the new state and ends. Changing the state therefore means assigning _gameState, and
 * the work follows on a later frame. The entries read and write the play values in the user data
 * and steer the character and the display, and some set the time scale, which has to be put back
 * later. A second routine drains health while the play mode lasts.
 */
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "character/ShamanCommonCharacter.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/AtlasCache.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/StartingInfoObject.h"

void GameManager::StartStateRoutine(GameState state) {
    StartRoutine(StateName(state), StateRoutine(state));
}

void GameManager::EnterState(GameState state) {
    Trace("state", static_cast<int>(state), StateName(state));
    switch (state) {
        case GameState::GameInitialize:
            EnterGameInitialize();
            break;
        case GameState::GameReady:
            EnterGameReady();
            break;
        case GameState::GamePlayMode:
            EnterGamePlayMode();
            break;
        case GameState::GamePlayerDead:
            EnterGamePlayerDead();
            break;
        case GameState::GameOver:
            EnterGameOver();
            break;
        case GameState::GamePlayerRevive:
            EnterGamePlayerRevive();
            break;
        case GameState::GameSuccess:
            EnterGameSuccess();
            break;
        case GameState::GamePause:
            EnterGamePause();
            break;
    }
}

void GameManager::StateTimeUp(GameState state) {
    if (state == GameState::GameInitialize) {
        _gameState = GameState::GameReady;
    } else if (state == GameState::GamePlayerRevive) {
        if (GamePlaySceneUIManager* curtain = _gameUIManager.Get()) curtain->ChangeMapPanelReviveExitAction();
    }
}

// Every state's routine: its entry at once, then once a frame the hand-over check and, for the two
// timed states, the scaled time spent in it.
engine::Routine GameManager::StateRoutine(GameState own) {
    EnterState(own);
    const float length = own == GameState::GameInitialize     ? InitializeSeconds
                         : own == GameState::GamePlayerRevive ? ReviveCurtainSeconds
                                                              : 0.0f;
    float timer = 0.0f;
    bool done = length <= 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // Checked before the timer, so a state change made elsewhere wins over a time that would
        // run out in the same frame.
        if (HandedOver(own)) co_return;
        if (done) continue;
        timer += engine::Time::DeltaTime();
        if (timer >= length) {
            done = true;
            StateTimeUp(own);
        }
    }
}

// Two changes within one frame leave just the last one visible here: a death followed by the end
// point goes straight to GameSuccess, and EnterGamePlayerDead is not run.
bool GameManager::HandedOver(GameState own) {
    if (_gameState == own) return false;
    if (own == GameState::GamePlayMode) StopRoutine("HealthGaugeConsumptionModule");
    // Has to come before the next state starts, or it would overwrite a scale which that state's
    // entry sets, such as the 0.1 of EnterGameOver.
    if (own == GameState::GamePause) engine::Time::SetTimeScale(1.0f);
    StartStateRoutine(_gameState);
    return true;
}

void GameManager::SetShamanCharacter() {
    ShamanCommonCharacter* character = _currentCharacter.Get();
    if (character == nullptr) return;
    character->ShamanCharacterStateEvent.Subscribe(this, &GameManager::ShamanCharacterStateEvent);
    character->ShamanCharacterSpeedEvent.Subscribe(this, &GameManager::ShamanCharacterSpeedEvent);
    character->ShamanCharacterGetObjectEvent.Subscribe(this, &GameManager::ShamanCharacterGetObjectEvent);
    character->ShamanCharacterGetDropObjectEvent.Subscribe(this, &GameManager::ShamanCharacterGetDropObjectEvent);
    // Comes after the subscriptions so that codes raised while the character initializes are not
    // missed.
    character->Initialize();
}

void GameManager::ShowPlayCounters() {
    UserDataManager* userData = Managers::UserData();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) return;
    ui->DisplayBulletItemInfo(userData->GamePlayBulletItemCount, 0);
    ui->DisplayGamePlayScoreInfo(userData->GamePlayScore, 0);
    ui->DisplayGamePlayCoinInfo(userData->GamePlayCoinItemCount, 0);
}

// Turns health on the raised gauge back into the same share of the original one: 75 of 150 is
// half, so with an original maximum of 100 the stored value is 50. EnterGameInitialize does the
// reverse. When IsStaminaUP() is false, nothing is written here.
void GameManager::SaveStaminaHealth() {
    UserDataManager* userData = Managers::UserData();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    if (character == nullptr || !IsStaminaUP()) return;
    const float raised = character->HealthGaugeMaxAmount;
    // A character without a maximum keeps the saved health as it is rather than dividing by zero.
    if (raised <= 0.0f) return;
    userData->CharacterHealthGauge =
        static_cast<float>(character->HealthGaugeMaxAmountOri) * (userData->GamePlayCharacterHealthGauge / raised);
}

void GameManager::EnterGameInitialize() {
    SetShamanCharacter();
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    SetIsStaminaUP(userData->IsGamePlayStaminaUP);
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui != nullptr) ui->ChangeMapPanelStartGameEntreeAction();
    ShowPlayCounters();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    // Stretches the health to the raised maximum and keeps its share: 50 of 100 becomes 75 of 150.
    // An original maximum of 0 skips the step, as it is the divisor.
    if (character != nullptr && IsStaminaUP() && character->HealthGaugeMaxAmountOri > 0.0f) {
        userData->GamePlayCharacterHealthGauge =
            static_cast<float>(character->HealthGaugeMaxAmount) *
            (userData->GamePlayCharacterHealthGauge / static_cast<float>(character->HealthGaugeMaxAmountOri));
    }
    if (ui != nullptr) {
        if (character != nullptr) {
            ui->InitCharacterHealthGaugeBarInfo(balance->GamePlayHealthGaugeBarMaxAmount,
                                                character->HealthGaugeMaxAmount);
        }
        ui->InitMissionInfoData();
        ui->InitStageCollectionsInfo();
        ui->InitStageKeyCollectionsInfo();
        ui->DisplayStageAchievementInfo(0);
        ui->DisplayItemIconInfo();
    }
    if (GameParallaxManager* parallax = _parallaxManager.Get()) parallax->StartCurrentStageLayer();
}

// Play does not start here: the character is sent on its entry motion, and its ReadyDone code
// later moves the game to GamePlayMode.
void GameManager::EnterGameReady() {
    // Every picture the stage's data names is decoded before anything moves, none in the middle of play.
    if (engine::AtlasCache* atlases = engine::AtlasCache::Of(*this)) atlases->DecodeWaiting();
    GameStageManager* stage = _gameStageManager.Get();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    StartingInfoObject* marker = stage != nullptr ? stage->GetStartingInfoObjectGameStartPoint() : nullptr;
    if (character != nullptr && marker != nullptr) {
        character->SetCharacterStateReady(marker->StageMapEntryMotionType(), marker->CharacterDirectionType(),
                                          marker->GetTransform().Position());
    }
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui != nullptr) {
        ui->DisplayCharacterHealthGaugeBarInfo(Managers::UserData()->GamePlayCharacterHealthGauge);
        ui->ChangeMapPanelStartGameExitAction();
    }
}

void GameManager::EnterGamePlayMode() {
    // Stopping it first keeps one drain routine at most; two would take health and count the clear
    // time twice as fast.
    StopRoutine("HealthGaugeConsumptionModule");
    StartRoutine("HealthGaugeConsumptionModule",
                 HealthGaugeConsumptionModule(Managers::GameBalanceData()->HealthGaugeConsumptionPerSecond));
}

void GameManager::EnterGamePlayerDead() {
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) {
        // 101 to 199 gives the first motion and 501 to 599 the third, both ends included;
        // everything else, such as 200 or 500, gets the second.
        if (_playerDeadType >= 101 && _playerDeadType <= 199)
            character->SetCharacterStateDead1();
        else if (_playerDeadType >= 501 && _playerDeadType <= 599)
            character->SetCharacterStateDead3();
        else
            character->SetCharacterStateDead2();
    }
}

void GameManager::EnterGameOver() {
    _reviveUnderway = false;
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) character->SetCharacterStateGameOver();
    Managers::UserData()->GameOverSaveData();
    SaveStaminaHealth();
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->GameResultFailureUIPanelAppearAction();
    // The slow time stays until another state sets the scale; EnterGamePlayerRevive puts it back
    // to 1.
    engine::Time::SetTimeScale(0.1f);
}

void GameManager::EnterGamePlayerRevive() {
    engine::Time::SetTimeScale(1.0f);
    UserDataManager* userData = Managers::UserData();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    // Coins, score and elements start again from 0, while bullets are kept. The resets come before
    // ShowPlayCounters, which shows what is stored.
    userData->GamePlayCoinItemCount = 0;
    userData->GamePlayScore = 0;
    userData->GameStageAchievementElementCount = 0;
    ShowPlayCounters();
    if (ui != nullptr) ui->DisplayStageAchievementInfo(0);
    if (character != nullptr) {
        userData->GamePlayCharacterHealthGauge = static_cast<float>(character->HealthGaugeMaxAmount);
        if (ui != nullptr) ui->DisplayCharacterHealthGaugeBarInfo(userData->GamePlayCharacterHealthGauge);
    }
    if (character != nullptr) character->SetCharacterStateRevive();
}

// The stage has one mission type, so of the numbers reported here at most one counts.
void GameManager::EnterGameSuccess() {
    ProcessingMissionData(701, 1);
    UserDataManager* userData = Managers::UserData();
    if (userData->GamePlayReviveCount == 0) ProcessingMissionData(711, 1);
    // A stage without elements has a rate of 0, so this mission cannot be met there.
    if (AchievementRate() >= 100.0) ProcessingMissionData(712, 1);
    if (userData->IsGamePlayPowerUP) ProcessingMissionData(721, 1);
    if (userData->IsGamePlayDefenseUP) ProcessingMissionData(731, 1);
    if (userData->IsGamePlayStaminaUP) ProcessingMissionData(741, 1);
    GameStageManager* stage = _gameStageManager.Get();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    StartingInfoObject* marker = stage != nullptr ? stage->GetStartingInfoObjectGameEndPoint() : nullptr;
    if (character != nullptr && marker != nullptr) {
        character->SetCharacterStateGameSuccess(marker->StageMapEntryMotionType(), marker->CharacterDirectionType(),
                                                marker->GetTransform().Position());
    }
    userData->GameSuccessSaveData();
    SaveStaminaHealth();
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->GameResultSuccessUIPanelAppearAction();
}

void GameManager::EnterGamePause() {
    // The state routines step by frame, not by time, so leaving the pause is still noticed at
    // scale 0; HandedOver then restores 1.
    engine::Time::SetTimeScale(0.0f);
}

// Works in two phases. While there is health it takes one share per second and adds 1 to the clear
// time: at 1 per second, 2.5 goes to 1.5, 0.5 and then 0. At 0 it is starved and looks every frame
// instead, since death has to wait until the character is in a state that allows it. The first
// share is taken at once, before any wait.
engine::Routine GameManager::HealthGaugeConsumptionModule(float healthGaugeConsumptionPerSecond) {
    bool starved = false;
    while (true) {
        if (!starved) {
            UserDataManager* userData = Managers::UserData();
            float health = userData->GamePlayCharacterHealthGauge - healthGaugeConsumptionPerSecond;
            if (health <= 0.0f) {
                health = 0.0f;
                starved = true;
            }
            userData->GamePlayCharacterHealthGauge = health;
            if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayCharacterHealthGaugeBarInfo(health);
            userData->GamePlayClearTime = userData->GamePlayClearTime + 1.0f;
            co_await engine::WaitSeconds(1.0f);
            continue;
        }
        ShamanCommonCharacter* character = _currentCharacter.Get();
        if (Managers::UserData()->GamePlayCharacterHealthGauge > 0.0f) {
            starved = false;
            // Jumping back without a wait cannot spin, because the draining branch waits one
            // second on each pass.
            continue;
        }
        // In the bubble the character gets DownAction instead of dying. In a state that is neither
        // bubble, waiting nor running, nothing happens and the check is repeated on the next
        // frame.
        if (character != nullptr && character->CheckCharacterStateBubble()) {
            character->DownAction();
        } else if (character != nullptr && character->CheckCharacterStateWaitOrRun()) {
            CharacterDies(DeadTypes::Starvation);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine GameManager::PauseAfterAction() {
    // The wait is the current time scale taken as seconds: 0.1 after EnterGameOver, 1 at normal
    // speed. The state is read after it, so the widget matches the state at that later moment.
    co_await engine::WaitSeconds(engine::Time::TimeScale());
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    if (ui == nullptr) co_return;
    if (_gameState == GameState::GameSuccess)
        ui->SetPauseGameResultSuccessUIMissionResultContainerWidget();
    else if (_gameState == GameState::GameOver)
        ui->SetPauseGameResultFailureUIReviveWidget();
}
