#pragma once

// One section of a stage (the main map, an underground or an inner map): its pattern sets built
// from the map's stage-set string and chained one after another, its backdrop, and its start and
// end markers. Only the current section gets the frame calls.

#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

class PatternObject;
class PatternObjectSet;
class StartingInfoObject;

class GameStageSet : public engine::Component {
public:
    enum class GameStageSetMode { NONE = 0, MAIN = 1, UNDERGROUND = 2, INNER = 3 };
    enum class StageSetCreateMode { NONE = 0, HORIZONTAL = 1, VERTICAL_UP = 2, VERTICAL_DOWN = 3 };

    // An object code of one of its pattern sets, relayed; the stage manager listens.
    engine::Event<GameStageSet*, PatternObjectSet*, PatternObject*, int> GameStageSetEvent;
    // The section has started, with its first and last pattern set; the stage manager listens.
    engine::Event<GameStageSet*, PatternObjectSet*, PatternObjectSet*> GameStageSetFirstLastPatternObjectSetEvent;

    // Template data: the template carrying a KZBackgroundLayer.
    engine::Template _backgroundLayer;

    GameStageSetMode StageSetMode() const { return _gameStageSetMode; }
    StageSetCreateMode CurrentStageSetCreateMode() const { return _currentStageSetCreateMode; }
    int StageLevel() const { return _stageLevel; }
    int StageSetIndexNumber() const { return _stageSetIndexNumber; }
    int StageParallaxIndexNumber() const { return _stageParallaxIndexNumber; }
    PatternObjectSet* FirstPatternObjectSet() const { return _firstPatternObjectSet.Get(); }
    PatternObjectSet* LastPatternObjectSet() const { return _lastPatternObjectSet.Get(); }
    const std::vector<engine::Handle<PatternObjectSet>>& PatternObjectSets() const { return _patternObjectSetList; }

    virtual void CreateGameStageSet(int stageLevel, int stageSetIndexNumber, int stageParallaxIndexNumber,
                                    int gameStageSetMode, int stageSetCreateMode, std::string stageSetString);
    virtual void ReadyGameStageSet();
    virtual void CreateBackground(std::string stageBackgroundString);
    virtual void StartGameStageSet();
    virtual void StartPatternObjectSet() {}
    virtual void StoptPatternObjectSet() {}
    virtual void PausePatternObjectSet() {}
    virtual void ResumePatternObjectSet() {}
    virtual void PatternObjectSetEvent(PatternObjectSet* patternObjectSet, PatternObject* patternObject, int state);
    // The marker of the last pattern set that holds an active one. When no pattern set has one, a
    // stand-in at the first (start) or last (end) pattern set's origin with entry motion 0, so the
    // character is still placed; its absence is logged once.
    virtual StartingInfoObject* GetStartingInfoObjectGameStartPointInGameStageSet();
    virtual StartingInfoObject* GetStartingInfoObjectGameEndPointInGameStageSet();

    void FrameUpdate(float deltaTime, engine::Vector3 characterPosition);
    void FrameLateUpdate(float deltaTime, engine::Vector3 characterPosition);
    void SetActiveStageSet(bool isActive);

protected:
    void Awake() override;

    StartingInfoObject* FindMarker(int startOrEnd);
    StartingInfoObject* StandInMarker(int startOrEnd);

    GameStageSetMode _gameStageSetMode = GameStageSetMode::NONE;
    StageSetCreateMode _currentStageSetCreateMode = StageSetCreateMode::NONE;
    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    int _stageLevel = 0;
    int _stageSetIndexNumber = 0;
    int _stageParallaxIndexNumber = 0;
    std::vector<engine::Handle<PatternObjectSet>> _patternObjectSetList;
    engine::Handle<PatternObjectSet> _firstPatternObjectSet;
    engine::Handle<PatternObjectSet> _lastPatternObjectSet;
    engine::Handle<StartingInfoObject> _standInStart;
    engine::Handle<StartingInfoObject> _standInEnd;
};

template <>
struct engine::EnumMembers<GameStageSet::GameStageSetMode>
    : engine::ContiguousEnumMembers<GameStageSet::GameStageSetMode, GameStageSet::GameStageSetMode::NONE,
                                    GameStageSet::GameStageSetMode::INNER> {};
template <>
struct engine::EnumMembers<GameStageSet::StageSetCreateMode>
    : engine::ContiguousEnumMembers<GameStageSet::StageSetCreateMode, GameStageSet::StageSetCreateMode::NONE,
                                    GameStageSet::StageSetCreateMode::VERTICAL_DOWN> {};
