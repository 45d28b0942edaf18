/*
 * Builds the main, underground and inner stage sets of the selected level, parks the last two away
 * from the view and passes frame updates and start or end point lookups to the current set. A
 * section change activates the target set, brings the camera to it in one jump or a gradual move,
 * makes it current and deactivates the set left behind; a revive does the same without touching
 * the camera. CanLeaveSection decides whether a change may begin, and RaiseModeChange announces
 * its progress by code. Events from the built sets are passed on through the manager's own events.
 * Handles are tested again after waits, since a set or the camera may be gone by then.
 */
#include "stage/GameStageManager.h"

#include <algorithm>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "stage/PatternObjectSet.h"
#include "stage/StageScreen.h"

namespace {

constexpr float ParkingDrop = 100.0f;
constexpr float InnerParkingShift = 200.0f;
// Inner sets are shown 100 to the left of the base but parked 200 to the left and 100 down, so an
// idle one does not share the place of the one in use.
constexpr float InnerViewShift = 100.0f;
constexpr float BelowViewGap = 0.5f;

// An empty string counts as blank too, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// With duplicate indexes the set built first is returned; null means that no live set carries the
// index.
GameStageSet* FindByIndex(const std::vector<engine::Handle<GameStageSet>>& list, int index) {
    for (const auto& set : list) {
        if (set && set->StageSetIndexNumber() == index) return set.Get();
    }
    return nullptr;
}

// Used for the camera as well as for sets; keeping z preserves the camera's distance from the
// stage.
void PlaceKeepingZ(engine::Transform& transform, float x, float y) {
    transform.SetPosition({x, y, transform.Position().z});
}

}  // namespace

void GameStageManager::Awake() {
    _thisGameObject = &GetGameObject();
    // Data whose stage-set template holds a stage manager again would build for ever.
    ReentryGuard guard(ReentryGuard::Building<GameStageManager>(*GetEngine()));
    // Leaving here means no set is built or made current, so Start and the frame calls have
    // nothing to act on.
    if (!guard.Entered()) {
        engine::Log::Error("GameStageManager \"" + GetGameObject().Name() + "\" is inside a stage it builds; it builds nothing");
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (camera != nullptr) _mainCameraObject = &camera->GetGameObject();
    StageScreen screen = StageScreen::Of(camera, "GameStageManager");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;

    UserDataManager* userData = Managers::UserData();
    userData->GameStageTotalAchievementElementCount = 0;
    const int level = userData->SelectStageLevel;
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const StageMapData map = balance->GetStageMapData(level);
    const engine::Vector2 base = _baseOffsetTransform;

    // The main set stands at the base offset and stays active. The routines below never move it;
    // they only switch it on and off and move the camera.
    if (GameStageSet* main = BuildStageSet(level, map.MainMapData, Mode::MAIN, {base.x, base.y, 0.0f})) {
        _gameStageSetMain = main;
        MakeCurrent(main);
    }
    _gameStageSetListUnderground.clear();
    if (map.UndergroundMapDataList) {
        for (const MapDataStruct& record : *map.UndergroundMapDataList) {
            GameStageSet* set = BuildStageSet(level, record, Mode::UNDERGROUND, {base.x, base.y - ParkingDrop, 0.0f});
            // A record with a blank StageSet yields null and is skipped, so its index cannot be
            // found later.
            if (set == nullptr) continue;
            set->SetActiveStageSet(false);
            _gameStageSetListUnderground.emplace_back(set);
        }
    }
    _gameStageSetListInner.clear();
    if (map.InnerMapDataList) {
        for (const MapDataStruct& record : *map.InnerMapDataList) {
            // The same spot that ParkingPosition gives for INNER, so a set returns after use to
            // where it was first parked. With base (0, 0) that is (-200, -100).
            GameStageSet* set = BuildStageSet(level, record, Mode::INNER,
                                              {base.x - InnerParkingShift, base.y - ParkingDrop, 0.0f});
            if (set == nullptr) continue;
            set->SetActiveStageSet(false);
            _gameStageSetListInner.emplace_back(set);
        }
    }
}

// Makes one set from a map record. A blank StageSet ends the call before anything is instantiated
// and without an error; a template without GameStageSet is logged and its instance destroyed.
GameStageSet* GameStageManager::BuildStageSet(int level, const MapDataStruct& map, Mode mode, engine::Vector3 position) {
    const std::string stageSet = map.StageSet;
    if (IsBlank(stageSet)) return nullptr;
    engine::GameObject* made = _gameStageSet.Instantiate();
    GameStageSet* set = made != nullptr ? made->GetComponent<GameStageSet>() : nullptr;
    if (set == nullptr) {
        engine::Log::Error("GameStageManager: the stage-set template is missing or carries no GameStageSet");
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    const int createMode = map.CreateMode;
    // Only modes 1 to 3 fill the set. With another value, such as 0, the set is still subscribed,
    // placed and returned, but CreateGameStageSet is not called.
    if (createMode >= 1 && createMode <= 3) {
        set->CreateGameStageSet(level, map.IndexNumber, map.StageParallaxIndexNumber, static_cast<int>(mode), createMode,
                                stageSet);
    }
    // The callbacks capture a handle rather than a plain this, so an event from a set that
    // outlives the manager is dropped instead of reaching a destroyed object.
    engine::Handle<GameStageManager> self = this;
    set->GameStageSetEvent.Subscribe([self](GameStageSet* from, PatternObjectSet* patternSet, PatternObject* object,
                                            int state) {
        if (self) self->GameStageSetEvent(from, patternSet, object, state);
    });
    set->GameStageSetFirstLastPatternObjectSetEvent.Subscribe(
        [self](GameStageSet* from, PatternObjectSet* first, PatternObjectSet* last) {
            if (self) self->GameStageSetFirstLastPatternObjectSetEvent(from, first, last);
        });
    // Only x and y of the requested position are used; z stays as the template set it.
    PlaceKeepingZ(made->GetTransform(), position.x, position.y);
    const std::string background = map.StageBackground;
    if (!IsBlank(background)) set->CreateBackground(background);
    return set;
}

void GameStageManager::Start() {
    StartGameStageSet();
}

// Stores the set and a copy of its mode together. Code that switches sets must come through here,
// or the mode would no longer describe the current set.
void GameStageManager::MakeCurrent(GameStageSet* set) {
    _currentStageSet = set;
    _currentGameStageSetMode = set != nullptr ? set->StageSetMode() : Mode::NONE;
}

// Fetched anew at each use instead of being kept across waits, because the camera object may
// disappear during a routine; null then tells the caller to leave the camera out.
engine::Transform* GameStageManager::CameraTransform() const {
    engine::GameObject* camera = _mainCameraObject.Get();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

// Where a set goes when its section is left. With base (0, 0) an underground set goes to (0, -100)
// and an inner one to (-200, -100); z is handed through unchanged.
engine::Vector3 GameStageManager::ParkingPosition(Mode mode, float z) const {
    const engine::Vector2 base = _baseOffsetTransform;
    const float x = mode == Mode::INNER ? base.x - InnerParkingShift : base.x;
    return {x, base.y - ParkingDrop, z};
}

// Only the current set is stepped, so a target set that is already active during a change stands
// still until MakeCurrent picks it.
void GameStageManager::FrameUpdate(float deltaTime, engine::Vector3 characterPosition) {
    if (GameStageSet* set = _currentStageSet.Get()) set->FrameUpdate(deltaTime, characterPosition);
}

void GameStageManager::FrameLateUpdate(float deltaTime, engine::Vector3 characterPosition) {
    if (GameStageSet* set = _currentStageSet.Get()) set->FrameLateUpdate(deltaTime, characterPosition);
}

void GameStageManager::StartGameStageSet() {
    if (GameStageSet* set = _currentStageSet.Get()) set->StartGameStageSet();
}

// The answer depends on the section in use, since only the current set is asked; null when there
// is none.
StartingInfoObject* GameStageManager::GetStartingInfoObjectGameStartPoint() {
    GameStageSet* set = _currentStageSet.Get();
    return set != nullptr ? set->GetStartingInfoObjectGameStartPointInGameStageSet() : nullptr;
}

StartingInfoObject* GameStageManager::GetStartingInfoObjectGameEndPoint() {
    GameStageSet* set = _currentStageSet.Get();
    return set != nullptr ? set->GetStartingInfoObjectGameEndPointInGameStageSet() : nullptr;
}

GameStageSet* GameStageManager::GetGameStageSetListUnderground(int undergroundIndex) const {
    return FindByIndex(_gameStageSetListUnderground, undergroundIndex);
}

GameStageSet* GameStageManager::GetGameStageSetListInner(int innerIndex) const {
    return FindByIndex(_gameStageSetListInner, innerIndex);
}

// Turns a stage set index into the parallax index that GameParallaxManager's section changes
// expect; the two numbers may differ. An unknown set gives 0.
int GameStageManager::GetGameStageUndergroundParallaxInfo(int undergroundIndex) const {
    GameStageSet* set = GetGameStageSetListUnderground(undergroundIndex);
    return set != nullptr ? set->StageParallaxIndexNumber() : 0;
}

int GameStageManager::GetGameStageInnerParallaxInfo(int innerIndex) const {
    GameStageSet* set = GetGameStageSetListInner(innerIndex);
    return set != nullptr ? set->StageParallaxIndexNumber() : 0;
}

void GameStageManager::GameStageSetEvent(GameStageSet* gameStageSet, PatternObjectSet* patternObjectSet,
                                         PatternObject* patternObject, int state) {
    GameStageManagerEvent.Raise(gameStageSet, patternObjectSet, patternObject, state);
}

void GameStageManager::GameStageSetFirstLastPatternObjectSetEvent(GameStageSet* gameStageSet, PatternObjectSet* first,
                                                                  PatternObjectSet* last) {
    // Stored before the event is raised, so a listener that reads them back from the manager gets
    // the new pair.
    _firstPatternObjectSet = first;
    _lastPatternObjectSet = last;
    GameStageManagerFirstLastPatternObjectSetEvent.Raise(gameStageSet, first, last);
}

// Gradual change: the camera travels down to the underground set while main stays active, so both
// can be seen on the way.
engine::Routine GameStageManager::ChangeStageActiveFromMainToUnderground(engine::Vector3 modeChangePosition,
                                                                         float modeChangeSpeed, int undergroundIndex) {
    if (!CanLeaveSection(Mode::MAIN)) co_return;
    GameStageSet* target = GetGameStageSetListUnderground(undergroundIndex);
    if (target == nullptr) co_return;
    engine::Handle<GameStageSet> underground = target;
    _gameStageSetUnderground = underground;
    engine::Transform* camera = CameraTransform();
    const float cameraY = camera != nullptr ? camera->Position().y : _baseOffsetTransform.y;
    // The set goes one screen and a small gap below the camera's present height. With the camera
    // at y 0 and a height of 10 that is -10.5, which equals the camera's goal below when the base
    // y is also 0.
    PlaceKeepingZ(target->GetTransform(), modeChangePosition.x, cameraY - _screenSize.y - BelowViewGap);
    target->SetActiveStageSet(true);
    _isChangeStageState = true;
    RaiseModeChange(ActiveUndergroundBeginCode);
    co_await engine::NextFrame();

    const bool both = _gameStageSetMain && underground;
    if (both) {
        // Switched before the camera moves, so the underground set is already being stepped as it
        // comes into view.
        MakeCurrent(underground.Get());
        const float bottom = _baseOffsetTransform.y - _screenSize.y - BelowViewGap;
        // Ends on arrival or when the camera is gone. modeChangeSpeed must be positive: zero or a
        // negative value would never bring the camera down to the goal.
        while ((camera = CameraTransform()) != nullptr) {
            camera->Translate({0.0f, -modeChangeSpeed * engine::Time::DeltaTime(), 0.0f});
            if (camera->Position().y <= bottom) {
                // Snaps away the overshoot: from -10.45 a step of 0.1 reaches -10.55, and the
                // camera is set to exactly -10.5. It also takes its final x here.
                PlaceKeepingZ(*camera, modeChangePosition.x, bottom);
                break;
            }
            co_await engine::NextFrame();
        }
        // Gives the final camera position one more frame before main vanishes. Main is tested
        // again because it may have been destroyed during the wait.
        co_await engine::NextFrame();
        if (_gameStageSetMain) _gameStageSetMain->SetActiveStageSet(false);
    }
    // Cleared before the done code goes out, so a listener sees the change as finished. The done
    // code is raised even if a set was missing and no camera move took place.
    _isChangeStageState = false;
    RaiseModeChange(ActiveUndergroundDoneCode);
}

engine::Routine GameStageManager::ChangeStageActiveFromUndergroundToMain(float modeChangeSpeed) {
    if (!CanLeaveSection(Mode::UNDERGROUND)) co_return;
    // Main is switched on before the wait so that it is in place when the camera starts to rise.
    if (_gameStageSetMain) _gameStageSetMain->SetActiveStageSet(true);
    _isChangeStageState = true;
    // The same pause as in the parallax manager's routine of this name, so that backdrop and
    // camera start moving together.
    co_await engine::WaitSeconds(0.3f);

    RaiseModeChange(ActiveMainBeginCode);
    const bool both = _gameStageSetMain && _gameStageSetUnderground;
    if (both) {
        MakeCurrent(_gameStageSetMain.Get());
        engine::Transform* camera = nullptr;
        while ((camera = CameraTransform()) != nullptr) {
            camera->Translate({0.0f, modeChangeSpeed * engine::Time::DeltaTime(), 0.0f});
            if (camera->Position().y >= _baseOffsetTransform.y) {
                // Only the height is corrected; the camera keeps the x it had in the underground
                // section.
                PlaceKeepingZ(*camera, camera->Position().x, _baseOffsetTransform.y);
                break;
            }
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
        if (GameStageSet* underground = _gameStageSetUnderground.Get()) {
            // Parked only after the camera has arrived and a further frame has passed, so the set
            // does not jump away while still in view.
            underground->GetTransform().SetPosition(ParkingPosition(Mode::UNDERGROUND, underground->GetTransform().Position().z));
            underground->SetActiveStageSet(false);
        }
    }
    _isChangeStageState = false;
    RaiseModeChange(ActiveMainDoneCode);
}

engine::Routine GameStageManager::ChangeStageFromMainToUnderground(float changeTime, int undergroundIndex, int entryType) {
    return ChangeFromMain(Mode::UNDERGROUND, changeTime, undergroundIndex, entryType);
}

engine::Routine GameStageManager::ChangeStageFromMainToInner(float changeTime, int innerIndex, int entryType) {
    return ChangeFromMain(Mode::INNER, changeTime, innerIndex, entryType);
}

// Timed change into either section. An unknown index ends it before the flag is set or a code
// raised, so listeners never see a begin code without a target set.
engine::Routine GameStageManager::ChangeFromMain(Mode target, float changeTime, int index, int entryType) {
    if (!CanLeaveSection(Mode::MAIN)) co_return;
    const bool inner = target == Mode::INNER;
    GameStageSet* found = inner ? GetGameStageSetListInner(index) : GetGameStageSetListUnderground(index);
    if (found == nullptr) co_return;
    engine::Handle<GameStageSet> section = found;
    (inner ? _gameStageSetInner : _gameStageSetUnderground) = section;
    const engine::Vector2 base = _baseOffsetTransform;
    // One point serves both the set and the camera, which puts the section in view once the camera
    // jumps. With base (0, 0) and height 10, inner uses (-100, 0) and underground (0, -10.5).
    const engine::Vector2 view = inner ? engine::Vector2{base.x - InnerViewShift, base.y}
                                       : engine::Vector2{base.x, base.y - _screenSize.y - BelowViewGap};
    PlaceKeepingZ(found->GetTransform(), view.x, view.y);
    found->SetActiveStageSet(true);
    _isChangeStageState = true;
    const int beginCode = inner ? InnerBeginCode : UndergroundBeginCode;
    RaiseModeChange(beginCode);
    co_await engine::NextFrame();

    // Both sets are checked before the timed wait and each again after it. If either is missing
    // the camera stays put, yet the flag is still cleared and the done code still raised.
    if (_gameStageSetMain && section) {
        co_await engine::WaitSeconds(changeTime);
        if (engine::Transform* camera = CameraTransform()) PlaceKeepingZ(*camera, view.x, view.y);
        if (section) MakeCurrent(section.Get());
        if (_gameStageSetMain) _gameStageSetMain->SetActiveStageSet(false);
    }
    _isChangeStageState = false;
    const int doneCode = inner ? InnerDoneCode : UndergroundDoneCode;
    RaiseModeChange(doneCode);
    co_await engine::WaitSeconds(0.2f);
    // The follow-up code is found by adding the type, so the two codes after each done code must
    // stay reserved for it: type 2 raises doneCode + 2, while type 0 raises nothing more.
    if (entryType == 1 || entryType == 2) RaiseModeChange(doneCode + entryType);
}

engine::Routine GameStageManager::ChangeStageFromUndergroundToMain(float changeTime, int comeOutType,
                                                                   engine::Vector3 cameraPosition) {
    return ChangeToMain(Mode::UNDERGROUND, changeTime, comeOutType, cameraPosition);
}

engine::Routine GameStageManager::ChangeStageFromInnerToMain(float changeTime, int comeOutType,
                                                             engine::Vector3 cameraPosition) {
    return ChangeToMain(Mode::INNER, changeTime, comeOutType, cameraPosition);
}

// Timed return to main. The caller supplies the camera position, since main never moved and the
// place to come out may lie anywhere along it.
engine::Routine GameStageManager::ChangeToMain(Mode from, float changeTime, int comeOutType,
                                               engine::Vector3 cameraPosition) {
    if (!CanLeaveSection(from)) co_return;
    const bool inner = from == Mode::INNER;
    if (_gameStageSetMain) _gameStageSetMain->SetActiveStageSet(true);
    _isChangeStageState = true;
    // This half second and changeTime add up to the delay in GameParallaxManager::ChangeToMain;
    // keep the two equal so that stage and backdrop swap together.
    co_await engine::WaitSeconds(0.5f);

    RaiseModeChange(inner ? InnerComeBackBeginCode : ComeBackBeginCode);
    // The set stored on entry is the one to leave, so no index is needed on the way back.
    engine::Handle<GameStageSet> section = inner ? _gameStageSetInner : _gameStageSetUnderground;
    if (_gameStageSetMain && section) {
        co_await engine::WaitSeconds(changeTime);
        if (engine::Transform* camera = CameraTransform()) PlaceKeepingZ(*camera, cameraPosition.x, cameraPosition.y);
        // Main becomes current before the old section is parked and switched off, so frame updates
        // do not go to a deactivated set.
        if (_gameStageSetMain) MakeCurrent(_gameStageSetMain.Get());
        if (GameStageSet* left = section.Get()) {
            left->GetTransform().SetPosition(ParkingPosition(from, left->GetTransform().Position().z));
            left->SetActiveStageSet(false);
        }
    }
    _isChangeStageState = false;
    const int doneCode = inner ? InnerComeBackDoneCode : ComeBackDoneCode;
    RaiseModeChange(doneCode);
    co_await engine::WaitSeconds(0.2f);
    // Sent 0.2 seconds after the done code, when the change flag is already clear. As on entry,
    // only types 1 and 2 lead to a further code.
    if (comeOutType == 1 || comeOutType == 2) RaiseModeChange(doneCode + comeOutType);
}

engine::Routine GameStageManager::ReviveChangeStageFromUndergroundToMain(float changeTime) {
    return ReviveToMain(Mode::UNDERGROUND, changeTime);
}

engine::Routine GameStageManager::ReviveChangeStageFromInnerToMain(float changeTime) {
    return ReviveToMain(Mode::INNER, changeTime);
}

// Return to main after a revive. It differs from ChangeToMain in that it leaves the camera where
// it is, so the caller has to place it, and raises no begin code or follow-up code.
engine::Routine GameStageManager::ReviveToMain(Mode from, float changeTime) {
    if (!CanLeaveSection(from)) co_return;
    const bool inner = from == Mode::INNER;
    if (_gameStageSetMain) _gameStageSetMain->SetActiveStageSet(true);
    _isChangeStageState = true;
    co_await engine::WaitSeconds(0.5f);

    engine::Handle<GameStageSet> section = inner ? _gameStageSetInner : _gameStageSetUnderground;
    if (_gameStageSetMain && section) {
        co_await engine::WaitSeconds(changeTime);
        if (_gameStageSetMain) MakeCurrent(_gameStageSetMain.Get());
        if (GameStageSet* left = section.Get()) {
            left->GetTransform().SetPosition(ParkingPosition(from, left->GetTransform().Position().z));
            left->SetActiveStageSet(false);
        }
    }
    _isChangeStageState = false;
    // The single announcement of a revive; it comes after the swap and with the flag cleared, so
    // listeners can rely on the change being over.
    RaiseModeChange(inner ? ReviveFromInnerCode : ReviveFromUndergroundCode);
}
