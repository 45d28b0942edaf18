#pragma once

// The controller of the game-play scene. It sits on one object with the stage manager, the
// parallax manager, the interface hub and the camera shake, creates the player character, runs
// the game states (one routine per state), drives the frame chain (character, parallax, stage)
// and moves the main camera after the character. The game rules it applies to the codes the
// character, the stage and the panels report live in GameManagerRules.cpp.
//
// A state change is only a write of _gameState: the running state routine notices it at its next
// resume, starts the routine of the new state and ends.

#include <set>
#include <string>
#include <string_view>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/GameStageSet.h"
#include "stage/ShamanContactReport.h"

namespace engine {
class Camera;
class ComponentRegistry;
class Transform;
}  // namespace engine

class ChangeMapPanel;
class GameParallaxManager;
class GamePauseUIPanel;
class GamePlaySceneUIManager;
class GamePlayUIPanel;
class GameResultFailureUIPanel;
class GameResultSuccessUIPanel;
class GameStageManager;
class IndicatorIconUIPanel;
class KZCameraShake;
class KZControllerPanel;
class KZDropObject;
class PatternObject;
class PatternObjectSet;
class ShamanCommonCharacter;
class StageEntrance;
class StagePatternObjectBrokenTrapDropEntranceCave;
class StagePatternObjectSignsObjectEntrance;
class StartingInfoObject;
class ToastUIPanel;

class GameManager : public engine::Component {
public:
    enum class GameState {
        GameInitialize = 0,
        GameReady = 1,
        GamePlayMode = 2,
        GamePlayerDead = 3,
        GameOver = 4,
        GamePlayerRevive = 5,
        GameSuccess = 6,
        GamePause = 7,
    };
    static std::string_view StateName(GameState state);

    // Death types: what killed the character last; the death motion follows the hundreds.
    using DeadTypes = ShamanContactReport::DeadTypes;

    // What the world map opens when it is reached from a stage.
    static constexpr int MapSelectNextStage = 3;
    static constexpr int MapSelectMapOnly = 1;
    static constexpr int MapSelectSameStageItems = 2;
    static constexpr const char* MapSelectSceneName = "MapSelectScene";

    // The character's depth: nearer than the stage's terrain and objects (0 and farther), so that it
    // is drawn in front of what it passes, and farther than mask tiles (-0.2) and effects.
    static constexpr float CharacterDepth = -0.01f;

    static constexpr float InitializeSeconds = 2.0f;
    static constexpr float ReviveCurtainSeconds = 1.0f;
    static constexpr float CameraLead = 0.65f;
    static constexpr float ModeChangeSpeed = 5.0f;
    static constexpr float ModeChangeTime = 1.0f;

    GameState CurrentGameState() const { return _gameState; }
    // The end point was reached: nothing that happens later in the frame undoes the success.
    bool StageCleared() const { return _gameState == GameState::GameSuccess; }
    GameState PausePreviousGameState() const { return _pausePreviousGameState; }
    int PlayerDeadType() const { return _playerDeadType; }
    int SelectBGMIndex() const { return _selectBGMIndex; }
    GameStageSet::GameStageSetMode CurrentGameStageSetMode() const { return _currentGameStageSetMode; }
    GameStageSet::StageSetCreateMode CurrentStageSetCreateMode() const { return _currentStageSetCreateMode; }
    float GameStartCoordinateCorrectionX() const { return _gameStartCoordinateCorrectionX; }
    engine::Vector2 ScreenSize() const { return _screenSize; }
    engine::Vector2 BaseOffsetTransform() const { return _baseOffsetTransform; }
    ShamanCommonCharacter* CurrentCharacter() const { return _currentCharacter.Get(); }
    StagePatternObjectSignsObjectEntrance* RememberedSignsEntrance() const;
    StagePatternObjectBrokenTrapDropEntranceCave* RememberedCaveEntrance() const;
    // The camera's x limits of a section (start, end); both 0 for NONE.
    engine::Vector2 CameraLimitsX(GameStageSet::GameStageSetMode mode) const;

    engine::Camera* ThisMainCamera() const;
    engine::Transform* MainCameraTransform() const;
    float CharacterMoveSpeed() const { return _characterMoveSpeed; }
    void SetCharacterMoveSpeed(float speed) { _characterMoveSpeed = speed; }

    // The defence buff is the character's own: its reports carry the damage it scales.
    bool IsStaminaUP() const { return _isStaminaUP; }
    void SetIsStaminaUP(bool value) { _isStaminaUP = value; }

    // Stage events.
    void GameStageManagerEvent(GameStageSet* gameStageSet, PatternObjectSet* patternObjectSet,
                               PatternObject* patternObject, int state);
    void GameStageManagerFirstLastPatternObjectSetEvent(GameStageSet* gameStageSet,
                                                        PatternObjectSet* firstPatternObjectSet,
                                                        PatternObjectSet* lastPatternObjectSet);
    void GameStageManagerModeChangeEvent(int state);

    // Character events.
    void ShamanCharacterStateEvent(ShamanCommonCharacter* shamanCommonCharacter, int state);
    void ShamanCharacterSpeedEvent(ShamanCommonCharacter* shamanCommonCharacter, float characterSpeed);
    void ShamanCharacterGetObjectEvent(const ShamanContactReport& report);
    void ShamanCharacterGetDropObjectEvent(const ShamanContactReport& report);

    // Interface events, relayed by the hub.
    void UIManagerKZControllerPanelEvent(KZControllerPanel* panel, int state);
    void UIManagerGamePlayUIPanelEvent(GamePlayUIPanel* gamePlayUIPanel, int state);
    void UIManagerChangeMapPanelEvent(ChangeMapPanel* changeMapPanel, int state);
    void UIManagerGameResultFailureUIPanelEvent(GameResultFailureUIPanel* gameResultFailureUIPanel, int state);
    void UIManagerGameResultSuccessUIPanelEvent(GameResultSuccessUIPanel* gameResultSuccessUIPanel, int state);
    void UIManagerGamePauseUIPanelEvent(GamePauseUIPanel* gamePauseUIPanel, int state);
    void UIManagerIndicatorIconUIPanelEvent(IndicatorIconUIPanel* indicatorIconUIPanel, int state);
    void UIManagerToastUIPanelEvent(ToastUIPanel* toastUIPanel, int state);

    // Input, in GamePlayMode only.
    void NothingDirectionButtonInput();
    void LeftDirectionButtonInput();
    void RightDirectionButtonInput();
    void UpSwipeGesture();
    void DownSwipeGesture();
    void Attack1ButtonInput();
    void Attack2ButtonInput();
    void JumpButtonInput();
    void EnterButtonInput();

    void ProcessingMissionData(int missionType, int workingValue);
    // The share of the stage's achievement elements taken in this play, in percent.
    double AchievementRate() const;
    void ModeChangeShamanCharacter(int entryType);
    void ResetMainCameraPosition(ShamanCommonCharacter* shamanCommonCharacter);
    void SetShamanCharacter();

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    using Mode = GameStageSet::GameStageSetMode;
    using Layout = GameStageSet::StageSetCreateMode;

    // States and timed work (GameManagerStates.cpp).
    void StartStateRoutine(GameState state);
    // At a resume: when the state has changed, starts the new state's routine and answers true.
    bool HandedOver(GameState own);
    engine::Routine StateRoutine(GameState own);
    // A state's entry work, run at once when its routine starts.
    void EnterState(GameState state);
    // A timed state's time is up (GameInitialize after 2 s, GamePlayerRevive after 1 s).
    void StateTimeUp(GameState state);
    void EnterGameInitialize();
    void EnterGameReady();
    void EnterGamePlayMode();
    void EnterGamePlayerDead();
    void EnterGameOver();
    void EnterGamePlayerRevive();
    void EnterGameSuccess();
    void EnterGamePause();
    engine::Routine HealthGaugeConsumptionModule(float healthGaugeConsumptionPerSecond);
    engine::Routine PauseAfterAction();
    // Notes an event code in the engine's trace, when a run keeps one.
    void Trace(std::string_view source, int code, std::string_view name = {}) const;
    void EnterPause();
    // The play's health measured on the raised (stamina) scale back on the saved one.
    void SaveStaminaHealth();
    void ShowPlayCounters();

    // Camera and sections (GameManager.cpp).
    void FollowCamera(float deltaTime);
    bool CameraAtLimit() const;
    void SetCameraLimits(Mode mode, float start, float end);
    void ForgetEntrances();
    void ComeOutAt(bool entranceSide, bool caveToo);
    void LoadMapSelectScene(int mapSelectSceneData);

    // Rules (GameManagerRules.cpp).
    // Health at 0: the play ends with that death type (0 keeps the last one), unless already cleared.
    void CharacterDies(int deadType);
    void DamageCharacter(float damage, int deadType);
    // What a pick-up gives at `worldPosition`; the score and the element count are the callers'.
    void TakeGift(const ShamanContactTargets::PickUp::Gift& gift, engine::Vector3 worldPosition);
    void GetPlacedPickUp(const ShamanContactReport& report);
    void SinkInto(const ShamanContactReport& report);
    void BumpIntoGate(ShamanContactTargets::Gate& gate);
    void AddScore(int score);
    void AddAchievement();
    void EatFood(float foodEnergy, int foodKind);
    void GainCoin(int coinValue);
    void GainBullet(int bulletValue);
    void GainKey(int keyIndexNumber, engine::Vector3 worldPosition);
    // What came of an entrance: a section change began, none can start now (another runs, or the
    // character is not in the section the change leaves), or it leads to no section of this stage.
    enum class EntranceAnswer { Taken, Refused, DeadEnd };
    EntranceAnswer TakeEntrance(PatternObject* po, int code);
    EntranceAnswer ComeOut(int comeOutType);
    bool SectionExists(Mode section, int index) const;
    // An entrance not taken: the character stands again; a dead end is logged once per entrance.
    void AnswerEntrance(const PatternObject& po, EntranceAnswer answer);
    void StartMainToUnderground(const StageEntrance& entrance, engine::Vector3 position, float speed);
    void ShowToast(std::string_view message, float displayTime, int displayPositionType);
    engine::Vector3 ScreenPositionOf(engine::Vector3 worldPosition) const;
    void PlayFX(int fxSound) const;
    void EnemyKilled(PatternObject* po, int code);
    bool InputAccepted() const;

    GameState _gameState = GameState::GameInitialize;
    bool _reviveUnderway = false;  // a revive was accepted in this game over
    GameState _pausePreviousGameState = GameState::GameInitialize;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    engine::Handle<GameParallaxManager> _parallaxManager;
    engine::Handle<GameStageManager> _gameStageManager;
    engine::Handle<GamePlaySceneUIManager> _gameUIManager;
    engine::Handle<KZCameraShake> _cameraShakeScript;
    engine::Handle<ShamanCommonCharacter> _currentCharacter;
    float _characterMoveSpeed = 0.0f;
    int _selectBGMIndex = 0;
    int _playerDeadType = 0;
    float _mainStageStartCameraPositionX = 0.0f;
    float _mainStageEndCameraPositionX = 0.0f;
    float _undergroundStageStartCameraPositionX = 0.0f;
    float _undergroundStageEndCameraPositionX = 0.0f;
    float _innerStageStartCameraPositionX = 0.0f;
    float _innerStageEndCameraPositionX = 0.0f;
    Mode _currentGameStageSetMode = Mode::NONE;
    Layout _currentStageSetCreateMode = Layout::NONE;
    engine::Handle<StagePatternObjectBrokenTrapDropEntranceCave> _stagePatternObjectBrokenTrapDropEntranceCave;
    engine::Handle<StagePatternObjectSignsObjectEntrance> _stagePatternObjectSignsObjectEntranceObject;
    float _gameStartCoordinateCorrectionX = 0.0f;
    HeldBool _isStaminaUP;
    // Entrances that led nowhere and have been logged.
    std::set<const PatternObject*> _loggedDeadEndEntrances;
};
