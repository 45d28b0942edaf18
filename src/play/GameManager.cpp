/*
 * Sets up the play scene, passes each frame on to the character, parallax and stage, and keeps the
 * camera within the current section. A section change runs through event codes: a begin code sets
 * the mode to NONE, which holds the camera, and a done code starts the new stage set. The report
 * of that section's first and last pattern sets then brings back the mode and sets the camera and
 * walking limits. Codes one or two above a done code place the character at one end of the section
 * and open the curtain. The handles of the remembered entrances link leaving a section with coming
 * back to it.
 */
#include "play/GameManager.h"

#include <string>

#include "character/ShamanCommonCharacter.h"
#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"
#include "play/GameManagerCamera.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/KZCameraShake.h"
#include "stage/PatternObjectSet.h"
#include "stage/StageScreen.h"
#include "stage/StartingInfoObject.h"

namespace {

// The right edge of a pattern set in world x.
float RightEdge(const PatternObjectSet& set) {
    // Takes the set's centre offset away from its position, then adds half its width: position
    // 100, centre 2 and width 20 give 108.
    return set.GetTransform().Position().x - set.PatternSetCenterPosition().x + set.PatternSetSize().x * 0.5f;
}

}  // namespace

void GameManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<GameManager>("GameManager");
}

std::string_view GameManager::StateName(GameState state) {
    switch (state) {
        case GameState::GameInitialize:
            return "GameInitialize";
        case GameState::GameReady:
            return "GameReady";
        case GameState::GamePlayMode:
            return "GamePlayMode";
        case GameState::GamePlayerDead:
            return "GamePlayerDead";
        case GameState::GameOver:
            return "GameOver";
        case GameState::GamePlayerRevive:
            return "GamePlayerRevive";
        case GameState::GameSuccess:
            return "GameSuccess";
        case GameState::GamePause:
            return "GamePause";
    }
    return "GameInitialize";
}

engine::Camera* GameManager::ThisMainCamera() const {
    return _mainCamera.Get();
}

engine::Transform* GameManager::MainCameraTransform() const {
    // The handle is looked up at each call, so callers must accept null when there is no camera.
    engine::Camera* camera = _mainCamera.Get();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

StagePatternObjectSignsObjectEntrance* GameManager::RememberedSignsEntrance() const {
    return _stagePatternObjectSignsObjectEntranceObject.Get();
}

StagePatternObjectBrokenTrapDropEntranceCave* GameManager::RememberedCaveEntrance() const {
    return _stagePatternObjectBrokenTrapDropEntranceCave.Get();
}

// Reads back the pair that SetCameraLimits stored for the section. A section whose pattern sets
// have not been reported yet still has the initial 0 and 0.
engine::Vector2 GameManager::CameraLimitsX(Mode mode) const {
    switch (mode) {
        case Mode::MAIN:
            return {_mainStageStartCameraPositionX, _mainStageEndCameraPositionX};
        case Mode::UNDERGROUND:
            return {_undergroundStageStartCameraPositionX, _undergroundStageEndCameraPositionX};
        case Mode::INNER:
            return {_innerStageStartCameraPositionX, _innerStageEndCameraPositionX};
        case Mode::NONE:
            break;
    }
    return {0.0f, 0.0f};
}

void GameManager::Awake() {
    engine::Camera* camera = engine::Camera::Main();
    _mainCamera = camera;
    // The screen size must be known before the character is made below, because its starting x is
    // derived from it.
    const StageScreen screen = StageScreen::Of(camera, "GameManager");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;

    engine::GameObject& self = GetGameObject();
    _parallaxManager = self.GetComponent<GameParallaxManager>();
    _gameStageManager = self.GetComponent<GameStageManager>();
    // A missing stage manager or interface hub is tolerated: its events are not subscribed, and
    // later uses of the handle test for null again.
    if (GameStageManager* stage = _gameStageManager.Get()) {
        stage->GameStageManagerEvent.Subscribe(this, &GameManager::GameStageManagerEvent);
        stage->GameStageManagerFirstLastPatternObjectSetEvent.Subscribe(
            this, &GameManager::GameStageManagerFirstLastPatternObjectSetEvent);
        stage->GameStageManagerModeChangeEvent.Subscribe(this, &GameManager::GameStageManagerModeChangeEvent);
    }
    _gameUIManager = self.GetComponent<GamePlaySceneUIManager>();
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) {
        ui->UIManagerKZControllerPanelEvent.Subscribe(this, &GameManager::UIManagerKZControllerPanelEvent);
        ui->UIManagerGamePlayUIPanelEvent.Subscribe(this, &GameManager::UIManagerGamePlayUIPanelEvent);
        ui->UIManagerChangeMapPanelEvent.Subscribe(this, &GameManager::UIManagerChangeMapPanelEvent);
        ui->UIManagerGameResultFailureUIPanelEvent.Subscribe(this,
                                                             &GameManager::UIManagerGameResultFailureUIPanelEvent);
        ui->UIManagerGameResultSuccessUIPanelEvent.Subscribe(this,
                                                             &GameManager::UIManagerGameResultSuccessUIPanelEvent);
        ui->UIManagerGamePauseUIPanelEvent.Subscribe(this, &GameManager::UIManagerGamePauseUIPanelEvent);
        ui->UIManagerIndicatorIconUIPanelEvent.Subscribe(this, &GameManager::UIManagerIndicatorIconUIPanelEvent);
        ui->UIManagerToastUIPanelEvent.Subscribe(this, &GameManager::UIManagerToastUIPanelEvent);
    }
    _cameraShakeScript = self.GetComponent<KZCameraShake>();
    _playerDeadType = 0;

    UserDataManager* userData = Managers::UserData();
    const UserDataManager::GameCharacter record = userData->GetCurrentGameCharacter();
    const engine::Template found = ShamanCommonCharacter::FindCharacterTemplate(record.IndexNumber);
    // Without a template the scene goes on with no character, which is why the frame and event
    // methods check the handle before using it.
    if (!found) return;
    // The character starts one full screen width left of x = 0. With a width of 18 that is x =
    // -18, while a camera at 0 shows nothing left of -9.
    engine::GameObject* made = found.Instantiate(engine::Vector3{-_screenSize.x, 0.0f, CharacterDepth});
    if (made != nullptr) _currentCharacter = made->GetComponent<ShamanCommonCharacter>();
}

void GameManager::Start() {
    Managers::Audio()->StopBGMSound();
    UserDataManager* userData = Managers::UserData();
    // The play data is made ready before the first state starts, since a state's entry work runs
    // as soon as its routine does.
    userData->ReadyGamePlayData();
    _gameState = GameState::GameInitialize;
    // The first routine has to be started by hand: writing _gameState is noticed only by a state
    // routine that is already running.
    StartStateRoutine(GameState::GameInitialize);
}

void GameManager::Update() {
    if (engine::Input::Of(*GetEngine()).KeyReleased(engine::Key::Escape) &&
        (_gameState == GameState::GameReady || _gameState == GameState::GamePlayMode)) {
        EnterPause();
    }
    const float dt = engine::Time::DeltaTime();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    // The character is updated first, so the stage below receives the position it has reached in
    // this frame. Unlike LateUpdate, these calls have no state check and are also made while the
    // game is paused.
    if (character != nullptr) character->FrameUpdate(dt);
    if (GameParallaxManager* parallax = _parallaxManager.Get()) parallax->FrameUpdate(dt);
    if (GameStageManager* stage = _gameStageManager.Get(); stage != nullptr && character != nullptr) {
        stage->FrameUpdate(dt, character->GetTransform().Position());
    }
}

void GameManager::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    const bool playing = _gameState == GameState::GameReady || _gameState == GameState::GamePlayMode;
    // Death types 101 to 199 keep the late updates going through the death and the game over. With
    // a type such as 205 they stop as soon as the state leaves play.
    const bool starvedDeath = (_gameState == GameState::GamePlayerDead || _gameState == GameState::GameOver) &&
                              _playerDeadType >= 101 && _playerDeadType <= 199;
    if (!playing && !starvedDeath) return;
    ShamanCommonCharacter* character = _currentCharacter.Get();
    if (character != nullptr) character->FrameLateUpdate(dt);
    if (GameParallaxManager* parallax = _parallaxManager.Get()) parallax->FrameLateUpdate(dt);
    if (GameStageManager* stage = _gameStageManager.Get(); stage != nullptr && character != nullptr) {
        stage->FrameLateUpdate(dt, character->GetTransform().Position());
    }
    // The camera moves last, after the character's late update, so that it follows the final
    // position of this frame. In GameReady and during a death this step is skipped and the camera
    // is not moved from here.
    if (_gameState == GameState::GamePlayMode) FollowCamera(dt);
}

namespace {

// Packs the section's current values into a fresh view for each call. Nothing is kept between
// frames, so a change of limits or mode takes effect at the next use.
GameManagerCamera CameraOf(GameStageSet::GameStageSetMode mode, GameStageSet::StageSetCreateMode layout,
                           engine::Vector2 limits, engine::Vector2 baseOffset, engine::Vector2 screenSize) {
    GameManagerCamera view;
    view.mode = mode;
    view.layout = layout;
    view.startX = limits.x;
    view.endX = limits.y;
    view.baseOffset = baseOffset;
    view.screenSize = screenSize;
    return view;
}

}  // namespace

// Moves the camera from where it stands now, using the character's position, direction, bubble
// state and speed. Mode NONE means that a section change is under way and no limits apply, so the
// camera stays where it is.
void GameManager::FollowCamera(float deltaTime) {
    engine::Transform* camera = MainCameraTransform();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    if (camera == nullptr || character == nullptr || _currentGameStageSetMode == Mode::NONE) return;
    const GameManagerCamera view = CameraOf(_currentGameStageSetMode, _currentStageSetCreateMode,
                                            CameraLimitsX(_currentGameStageSetMode), _baseOffsetTransform, _screenSize);
    camera->SetPosition(view.Follow(camera->Position(), character->GetTransform().Position(),
                                    character->CurrentCharacterDirection(), character->CheckCharacterStateBubble(),
                                    _characterMoveSpeed, deltaTime));
}

// Being exactly on a limit counts: with limits 0 and 50, x = 50 answers true and x = 49.9 false.
// In mode NONE both limits are 0, so every position answers true.
bool GameManager::CameraAtLimit() const {
    engine::Transform* camera = MainCameraTransform();
    if (camera == nullptr) return false;
    const engine::Vector2 limits = CameraLimitsX(_currentGameStageSetMode);
    const float x = camera->Position().x;
    return x <= limits.x || x >= limits.y;
}

// Places the camera by Snap instead of Follow, so neither the frame time nor the move speed plays
// a part. It does nothing outside GameReady and GamePlayMode or between sections.
void GameManager::ResetMainCameraPosition(ShamanCommonCharacter* shamanCommonCharacter) {
    if (_gameState != GameState::GameReady && _gameState != GameState::GamePlayMode) return;
    if (_currentGameStageSetMode == Mode::NONE) return;
    engine::Transform* camera = MainCameraTransform();
    if (camera == nullptr || shamanCommonCharacter == nullptr) return;
    const GameManagerCamera view = CameraOf(_currentGameStageSetMode, _currentStageSetCreateMode,
                                            CameraLimitsX(_currentGameStageSetMode), _baseOffsetTransform, _screenSize);
    camera->SetPosition(view.Snap(camera->Position(), shamanCommonCharacter->GetTransform().Position(),
                                  shamanCommonCharacter->CurrentCharacterDirection()));
}

// Only the pair of the given section is written. The other sections keep their limits, so these
// are still there when the play returns to them.
void GameManager::SetCameraLimits(Mode mode, float start, float end) {
    switch (mode) {
        case Mode::MAIN:
            _mainStageStartCameraPositionX = start;
            _mainStageEndCameraPositionX = end;
            break;
        case Mode::UNDERGROUND:
            _undergroundStageStartCameraPositionX = start;
            _undergroundStageEndCameraPositionX = end;
            break;
        case Mode::INNER:
            _innerStageStartCameraPositionX = start;
            _innerStageEndCameraPositionX = end;
            break;
        case Mode::NONE:
            break;
    }
}

void GameManager::GameStageManagerFirstLastPatternObjectSetEvent(GameStageSet* gameStageSet,
                                                                 PatternObjectSet* firstPatternObjectSet,
                                                                 PatternObjectSet* lastPatternObjectSet) {
    if (gameStageSet == nullptr) return;
    // Mode and layout are taken over before the pattern sets are checked. If one of the sets is
    // missing, the section is current but keeps the limits it had before.
    _currentGameStageSetMode = gameStageSet->StageSetMode();
    _currentStageSetCreateMode = gameStageSet->CurrentStageSetCreateMode();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    // This call comes first for each reported section, so that a width matched to an earlier
    // narrow section does not carry over. The last line of the method matches the width again if
    // this section needs it.
    if (ui != nullptr) ui->MatchScreenSizeWidth(false, _screenSize.x);
    if (_currentGameStageSetMode == Mode::NONE || firstPatternObjectSet == nullptr || lastPatternObjectSet == nullptr) {
        return;
    }
    AudioManager* audio = Managers::Audio();
    if (_currentGameStageSetMode == Mode::MAIN) {
        // The main section starts its music only for index 1; with another index, whatever is
        // playing is left alone. Underground and inner sections share one cave track and ignore
        // the index.
        if (_selectBGMIndex == 1) audio->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Stage1, true);
        _gameStartCoordinateCorrectionX = _baseOffsetTransform.x + firstPatternObjectSet->GetTransform().Position().x;
    } else {
        audio->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Cave1, true);
        _gameStartCoordinateCorrectionX = 0.0f;
    }
    // The camera's end limit is half a screen short of the section's right edge, so the view stops
    // there. With a screen width of 18, a first set at x = 0 and a right edge at 100, the camera
    // runs from 0 to 91 and the character from -9 to 100.
    const float right = RightEdge(*lastPatternObjectSet);
    SetCameraLimits(_currentGameStageSetMode, firstPatternObjectSet->PatternSetOriginalPosition().x,
                    right - _screenSize.x * 0.5f);
    const float left = firstPatternObjectSet->PatternSetOriginalPosition().x - _screenSize.x * 0.5f;
    // The right limit is passed before the left one.
    if (ShamanCommonCharacter* character = _currentCharacter.Get())
        character->CharacterMoveLimitedPositionX(right, left);
    // Here the section is narrower than the screen: a right edge of 5 and a left edge of -9 make
    // 14 against a screen width of 18, so the width is matched to 14.
    if (ui != nullptr && _screenSize.x > right - left) ui->MatchScreenSizeWidth(true, right - left);
}

void GameManager::ForgetEntrances() {
    _stagePatternObjectSignsObjectEntranceObject.Reset();
    _stagePatternObjectBrokenTrapDropEntranceCave.Reset();
}

// Puts the character back at the entrance it used, on its entrance or exit side as `entranceSide`
// says. `caveToo` is true for the ComeBack codes, where a cave entrance may be used, and false for
// the InnerComeBack codes, where only a sign counts. A remembered sign is preferred to a cave.
void GameManager::ComeOutAt(bool entranceSide, bool caveToo) {
    ShamanCommonCharacter* character = _currentCharacter.Get();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    StageEntrance* entrance = nullptr;
    bool bySign = false;
    if (StagePatternObjectSignsObjectEntrance* sign = _stagePatternObjectSignsObjectEntranceObject.Get()) {
        entrance = sign;
        bySign = true;
    } else if (StagePatternObjectBrokenTrapDropEntranceCave* cave = _stagePatternObjectBrokenTrapDropEntranceCave.Get();
               caveToo && cave != nullptr) {
        entrance = cave;
    }
    // Back from an inner section the curtain opens even without a sign post to come out at.
    if (entrance == nullptr && caveToo) return;
    if (character != nullptr && entrance != nullptr) {
        // Each side has its own motion, direction and position, and all three must come from the
        // same side.
        if (entranceSide) {
            character->AfterModeChangeCharacterSetting(true, entrance->StageMapEntranceAppearMotionType(),
                                                       entrance->ComeOutEntranceCharacterDirection(),
                                                       entrance->EntrancePosition());
        } else {
            character->AfterModeChangeCharacterSetting(true, entrance->StageMapExitAppearMotionType(),
                                                       entrance->ComeOutExitCharacterDirection(),
                                                       entrance->ExitPosition());
        }
    }
    if (ui != nullptr) ui->ChangeMapPanelExitAction();
    // A return from an inner section clears both entrances. Otherwise only the entrance just used
    // is cleared and the other stays remembered.
    if (!caveToo) {
        ForgetEntrances();
    } else if (bySign) {
        _stagePatternObjectSignsObjectEntranceObject.Reset();
    } else {
        _stagePatternObjectBrokenTrapDropEntranceCave.Reset();
    }
}

// Drives a section change step by step from the stage manager's codes. Codes built as a done code
// plus 1 or 2 tell at which end the character appears, so those two values after each such done
// code must stay free; a second case with the same value would not compile.
void GameManager::GameStageManagerModeChangeEvent(int state) {
    Trace("section", state);
    GameStageManager* stage = _gameStageManager.Get();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    switch (state) {
        case GameStageManager::ActiveUndergroundBeginCode:
        case GameStageManager::ActiveMainBeginCode:
            // NONE stops FollowCamera and ResetMainCameraPosition until the new section's first
            // and last sets are reported. The Active codes differ from the group further down in
            // that they do not close the curtain.
            _currentGameStageSetMode = Mode::NONE;
            _currentStageSetCreateMode = Layout::NONE;
            break;
        case GameStageManager::ActiveUndergroundDoneCode:
            // The stage set is started before the character is given its drop, so the new section
            // comes first. The jump back to the main section keeps the same order.
            if (stage != nullptr) stage->StartGameStageSet();
            if (character != nullptr) character->SetCharacterStateUndergroundDropEntree();
            break;
        case GameStageManager::ActiveMainDoneCode:
            if (stage != nullptr) stage->StartGameStageSet();
            if (character != nullptr) character->UndergroundJumpExitDoneAction();
            // This way back ends with the character's own jump instead of ComeOutAt, so the
            // remembered entrances are dropped here.
            ForgetEntrances();
            break;
        case GameStageManager::UndergroundBeginCode:
        case GameStageManager::ComeBackBeginCode:
        case GameStageManager::InnerBeginCode:
        case GameStageManager::InnerComeBackBeginCode:
            _currentGameStageSetMode = Mode::NONE;
            _currentStageSetCreateMode = Layout::NONE;
            if (ui != nullptr) ui->ChangeMapPanelEntreeAction();
            break;
        case GameStageManager::UndergroundDoneCode:
        case GameStageManager::ComeBackDoneCode:
        case GameStageManager::InnerDoneCode:
        case GameStageManager::InnerComeBackDoneCode:
        case GameStageManager::ReviveFromUndergroundCode:
        case GameStageManager::ReviveFromInnerCode:
            if (stage != nullptr) stage->StartGameStageSet();
            break;
        case GameStageManager::UndergroundDoneCode + 1:
        case GameStageManager::InnerDoneCode + 1:
            // The character is placed before the curtain opens, so the move itself is not seen.
            // Type 1 uses the section's start marker and type 2 its end marker.
            ModeChangeShamanCharacter(1);
            if (ui != nullptr) ui->ChangeMapPanelExitAction();
            break;
        case GameStageManager::UndergroundDoneCode + 2:
        case GameStageManager::InnerDoneCode + 2:
            ModeChangeShamanCharacter(2);
            if (ui != nullptr) ui->ChangeMapPanelExitAction();
            break;
        case GameStageManager::ComeBackDoneCode + 1:
            // Plus 1 comes out on the entrance side and plus 2 on the exit side; the inner codes
            // below follow the same pattern.
            ComeOutAt(true, true);
            break;
        case GameStageManager::ComeBackDoneCode + 2:
            ComeOutAt(false, true);
            break;
        case GameStageManager::InnerComeBackDoneCode + 1:
            ComeOutAt(true, false);
            break;
        case GameStageManager::InnerComeBackDoneCode + 2:
            ComeOutAt(false, false);
            break;
        default:
            break;
    }
}

// Moves the character to the start marker for 1 or the end marker for 2. With another type, or
// when the section has no such marker, the character stays as it is. The first argument below is
// false for a marker, where ComeOutAt passes true for an entrance.
void GameManager::ModeChangeShamanCharacter(int entryType) {
    GameStageManager* stage = _gameStageManager.Get();
    ShamanCommonCharacter* character = _currentCharacter.Get();
    if (stage == nullptr || character == nullptr) return;
    StartingInfoObject* marker = nullptr;
    if (entryType == 1)
        marker = stage->GetStartingInfoObjectGameStartPoint();
    else if (entryType == 2)
        marker = stage->GetStartingInfoObjectGameEndPoint();
    if (marker == nullptr) return;
    character->AfterModeChangeCharacterSetting(false, marker->StageMapEntryMotionType(),
                                               marker->CharacterDirectionType(), marker->GetTransform().Position());
}

void GameManager::Trace(std::string_view source, int code, std::string_view name) const {
    if (engine::Engine* host = GetEngine()) engine::EventTrace::Note(*host, source, code, name);
}

void GameManager::EnterPause() {
    // The check also protects the remembered state: a second call during a pause returns here, so
    // _pausePreviousGameState still names the state to go back to and is not overwritten with
    // GamePause.
    if (_gameState != GameState::GameReady && _gameState != GameState::GamePlayMode) return;
    _pausePreviousGameState = _gameState;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->GamePauseUIPanelAppearAction();
    _gameState = GameState::GamePause;
}

// Going to the background only saves; the game state changes when the application comes back. The
// pause panel then appears if play was running, while in states such as GamePlayerDead EnterPause
// returns without effect.
void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        UserDataManager* userData = Managers::UserData();
        DataStreamManager* dataStream = Managers::DataStream();
        // Once the play is marked as correctly done, no pause record is written for it.
        if (!userData->IsGameCorrectDone) {
            dataStream->SavePauseUserData(userData->GetPauseUserDataStruct());
        }
        return;
    }
    if (_gameState == GameState::GameSuccess || _gameState == GameState::GameOver) {
        // The earlier run is stopped first, so that returning several times leaves one
        // PauseAfterAction going, begun afresh from the latest return.
        StopRoutine("PauseAfterAction");
        StartRoutine("PauseAfterAction", PauseAfterAction());
    } else {
        EnterPause();
    }
}

void GameManager::LoadMapSelectScene(int mapSelectSceneData) {
    UserDataManager* userData = Managers::UserData();
    // The value tells the map scene what to open, so it must be stored before the load is
    // requested.
    userData->MapSelectSceneData = mapSelectSceneData;
    engine::SceneManager::LoadScene(MapSelectSceneName);
}
