#pragma once

// The spider's thread: a sliced sprite that hangs from the anchor and is stretched every frame down
// to the spider. Its object's scale makes 240 of the sprite's units one world unit, so its height is
// counted in the stage's pixels; it keeps its top where it was placed.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class GameObject;
class SlicedSprite;
class Transform;
}  // namespace engine
class StagePatternObjectEnemyElevator;

class StagePatternObjectEnemyElevatorSpider1Web : public engine::Component {
public:
    static constexpr float Width = 2.0f;
    static constexpr float InitHeight = 14.0f;
    static constexpr float PixelsPerUnit = 240.0f;

    engine::GameObject* ThisGameObject() const { return _thisGameObject.Get(); }
    engine::Transform* ThisTransform() const { return _thisTransform; }
    engine::SlicedSprite* SlicedSprite() const { return _SlicedSprite.Get(); }

    void SetSpriteActive(bool isActive);
    void SetObjectInitDimensions();
    void WebMoveWorking(bool isInit);
    void InitializeObject(StagePatternObjectEnemyElevator* spider);

    // The height for a gap below the anchor: the gap in stage pixels, rounded half to even, plus 14.
    static float HeightFor(float gap);

protected:
    void Awake() override;

private:
    engine::Routine WebMoveWorkingModule();
    void SetHeight(float height);

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Transform* _thisTransform = nullptr;
    engine::Handle<engine::SlicedSprite> _SlicedSprite;
    engine::Handle<StagePatternObjectEnemyElevator> _baseStagePatternObjectEnemyElevator;
    engine::Vector3 _topPosition;
};
