#pragma once

// Builds every section of the selected stage from its map record when the game-play scene is
// created, passes the game manager's frame calls to the current section, relays object codes and
// section starts upward, and runs the section changes.
//
// The section changes return routines that the game manager starts on its own runner. Each reports
// its steps through GameStageManagerModeChangeEvent (the *Code constants below).

#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "stage/GameStageSet.h"

class MapDataStruct;
class PatternObject;
class PatternObjectSet;
class StartingInfoObject;

class GameStageManager : public engine::Component {
public:
    // Mode-change codes, in the order each change raises them.
    static constexpr int ActiveUndergroundBeginCode = 11, ActiveUndergroundDoneCode = 12;
    static constexpr int ActiveMainBeginCode = 21, ActiveMainDoneCode = 22;
    static constexpr int UndergroundBeginCode = 31, UndergroundDoneCode = 32;
    static constexpr int ComeBackBeginCode = 41, ComeBackDoneCode = 42;
    static constexpr int InnerBeginCode = 51, InnerDoneCode = 52;
    static constexpr int InnerComeBackBeginCode = 61, InnerComeBackDoneCode = 62;
    static constexpr int ReviveFromUndergroundCode = 81, ReviveFromInnerCode = 91;
    // 0.2 s after a curtain change's done code comes that code + the entry (or come-out) type,
    // for types 1 and 2 only: 32 -> 33 or 34, 42 -> 43 or 44, and so on.

    engine::Event<GameStageSet*, PatternObjectSet*, PatternObject*, int> GameStageManagerEvent;
    engine::Event<GameStageSet*, PatternObjectSet*, PatternObjectSet*> GameStageManagerFirstLastPatternObjectSetEvent;
    engine::Event<int> GameStageManagerModeChangeEvent;

    // Scene data: the stage-set template every section is made from.
    engine::Template _gameStageSet;

    GameStageSet* CurrentStageSet() const { return _currentStageSet.Get(); }
    GameStageSet::GameStageSetMode CurrentGameStageSetMode() const { return _currentGameStageSetMode; }
    GameStageSet* GameStageSetMain() const { return _gameStageSetMain.Get(); }
    const std::vector<engine::Handle<GameStageSet>>& GameStageSetListUnderground() const {
        return _gameStageSetListUnderground;
    }
    const std::vector<engine::Handle<GameStageSet>>& GameStageSetListInner() const { return _gameStageSetListInner; }
    bool IsChangeStageState() const { return _isChangeStageState; }
    PatternObjectSet* FirstPatternObjectSet() const { return _firstPatternObjectSet.Get(); }
    PatternObjectSet* LastPatternObjectSet() const { return _lastPatternObjectSet.Get(); }
    engine::Vector2 ScreenSize() const { return _screenSize; }
    engine::Vector2 BaseOffsetTransform() const { return _baseOffsetTransform; }

    void FrameUpdate(float deltaTime, engine::Vector3 characterPosition);
    void FrameLateUpdate(float deltaTime, engine::Vector3 characterPosition);
    void StartGameStageSet();
    // Null only when there is no current section.
    StartingInfoObject* GetStartingInfoObjectGameStartPoint();
    StartingInfoObject* GetStartingInfoObjectGameEndPoint();
    int GetGameStageUndergroundParallaxInfo(int undergroundIndex) const;
    int GetGameStageInnerParallaxInfo(int innerIndex) const;
    GameStageSet* GetGameStageSetListUnderground(int undergroundIndex) const;
    GameStageSet* GetGameStageSetListInner(int innerIndex) const;
    // Whether a section change out of that section would start now: the stage is in it and no change
    // runs. Every change routine below declines otherwise.
    bool CanLeaveSection(GameStageSet::GameStageSetMode from) const {
        return _currentGameStageSetMode == from && !_isChangeStageState;
    }

    // The handlers bound to every section's two events.
    void GameStageSetEvent(GameStageSet* gameStageSet, PatternObjectSet* patternObjectSet, PatternObject* patternObject,
                           int state);
    void GameStageSetFirstLastPatternObjectSetEvent(GameStageSet* gameStageSet, PatternObjectSet* first,
                                                    PatternObjectSet* last);

    // Section changes (routines for the caller to start).
    engine::Routine ChangeStageActiveFromMainToUnderground(engine::Vector3 modeChangePosition, float modeChangeSpeed,
                                                           int undergroundIndex);
    engine::Routine ChangeStageActiveFromUndergroundToMain(float modeChangeSpeed);
    engine::Routine ChangeStageFromMainToUnderground(float changeTime, int undergroundIndex, int entryType);
    engine::Routine ChangeStageFromMainToInner(float changeTime, int innerIndex, int entryType);
    engine::Routine ChangeStageFromUndergroundToMain(float changeTime, int comeOutType, engine::Vector3 cameraPosition);
    engine::Routine ChangeStageFromInnerToMain(float changeTime, int comeOutType, engine::Vector3 cameraPosition);
    engine::Routine ReviveChangeStageFromUndergroundToMain(float changeTime);
    engine::Routine ReviveChangeStageFromInnerToMain(float changeTime);

protected:
    void Awake() override;
    void Start() override;

private:
    using Mode = GameStageSet::GameStageSetMode;

    GameStageSet* BuildStageSet(int level, const MapDataStruct& map, Mode mode, engine::Vector3 position);
    engine::Transform* CameraTransform() const;
    engine::Vector3 ParkingPosition(Mode mode, float z) const;
    void MakeCurrent(GameStageSet* set);
    void RaiseModeChange(int code) { GameStageManagerModeChangeEvent.Raise(code); }
    engine::Routine ChangeFromMain(Mode target, float changeTime, int index, int entryType);
    engine::Routine ChangeToMain(Mode from, float changeTime, int comeOutType, engine::Vector3 cameraPosition);
    engine::Routine ReviveToMain(Mode from, float changeTime);

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Handle<engine::GameObject> _mainCameraObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    engine::Handle<GameStageSet> _gameStageSetMain;
    engine::Handle<GameStageSet> _gameStageSetUnderground;
    engine::Handle<GameStageSet> _gameStageSetInner;
    std::vector<engine::Handle<GameStageSet>> _gameStageSetListUnderground;
    std::vector<engine::Handle<GameStageSet>> _gameStageSetListInner;
    engine::Handle<GameStageSet> _currentStageSet;
    Mode _currentGameStageSetMode = Mode::NONE;
    bool _isChangeStageState = false;
    engine::Handle<PatternObjectSet> _firstPatternObjectSet;
    engine::Handle<PatternObjectSet> _lastPatternObjectSet;
};
