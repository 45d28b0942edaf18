#pragma once

// The component at the root of a pattern set: it collects its objects, measures its terrain,
// places itself after the set before it, shows or hides itself by its distance from the
// character, relays its objects' codes upward and turns drop codes into pooled pick-ups.
//
// Codes from objects: below 900000 are relayed unchanged; 900001-900006 and 901004 become drops at
// the raising object; any other code from 900000 up is dropped.

#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

class KZDropObject;
class PatternObject;

class PatternObjectSet : public engine::Component {
public:
    enum class PatternObjectSetCreateMode { HORIZONTAL = 0, VERTICAL_UP = 1, VERTICAL_DOWN = 2 };

    static constexpr int FirstObjectCode = 900000;
    // The drops an object asks for: a coin, a coin or a small pick-up, nothing, a fruit, a large fruit, a
    // high food; and the boss's key.
    static constexpr int DropCoinCode = 900001;
    static constexpr int DropCoinOrPickUpCode = 900002;
    static constexpr int DropNothingCode = 900003;
    static constexpr int DropFruitCode = 900004;
    static constexpr int DropLargeFruitCode = 900005;
    static constexpr int DropHighFoodCode = 900006;
    static constexpr int DropBossCode = 901004;

    // Relays an object's code; the stage set listens.
    engine::Event<PatternObjectSet*, PatternObject*, int> PatternObjectSetEvent;

    // Template data.
    bool isFullScreenSizeWidth = false;
    bool isFullScreenSizeHeight = true;

    engine::Vector2 PatternSetSize() const { return _patternSetSize; }
    engine::Vector2 PatternSetCenterPosition() const { return _patternSetCenterPosition; }
    engine::Vector2 ScreenSize() const { return _screenSize; }
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible) { _isVisible = visible; }
    // The camera coordinate at which the set's first screen is exactly in view.
    engine::Vector2 PatternSetOriginalPosition() const;
    PatternObjectSetCreateMode CurrentCreateMode() const { return _currentPatternObjectSetCreateMode; }

    engine::GameObject* ThisGameObject() const { return _thisGameObject.Get(); }
    const std::vector<engine::Handle<PatternObject>>& PatternObjects() const { return _patternObjectList; }
    const std::vector<engine::Handle<KZDropObject>>& DropObjects() const { return _dropObjectList; }

    virtual void OnPatternObjectSetVisible() {}
    virtual void OnPatternObjectSetInvisible() {}
    virtual void PatternObjectStateEvent(PatternObject* patternObject, int state);
    virtual void DropObjectEvent(KZDropObject* dropObject, int state);
    virtual void SetActivePatternObjectSet(bool isActive);
    virtual void SetPatternObjectList();
    virtual void SetPatternSetSize();
    virtual void ReadyPatternSetPosition(PatternObjectSet* linkFrontPatternObjectSet, int stageSetCreateMode);
    virtual void ResetPatternObjects(float resetValue, int stageLevel) {
        (void)resetValue;
        (void)stageLevel;
    }

    void FrameUpdate(float deltaTime, engine::Vector3 characterPosition);
    void FrameLateUpdate(float deltaTime, engine::Vector3 characterPosition);

protected:
    void Awake() override;

    // Takes one drop from the pool and places it at the raiser; false when the pool gave nothing.
    bool SpawnDrop(PatternObject& raiser, std::string_view pooledName, int direction);
    void SpawnDrops(PatternObject& raiser, int code);

    PatternObjectSetCreateMode _currentPatternObjectSetCreateMode = PatternObjectSetCreateMode::HORIZONTAL;
    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenCenterPosition;
    engine::Vector2 _screenSize;
    std::vector<engine::Handle<PatternObject>> _patternObjectList;
    engine::Vector2 _patternSetCenterPosition;
    engine::Vector2 _patternSetSize;
    bool _isVisible = false;
    std::vector<engine::Handle<KZDropObject>> _dropObjectList;
};
