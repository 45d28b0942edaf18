/*
 * Stretches a sliced sprite so that it reaches from a fixed top down to the spider.
 * InitializeObject supplies the spider, and a routine then reads its gap once a frame and sets the
 * height from it.
 */
#include "enemies/StagePatternObjectEnemyElevatorSpider1Web.h"

#include <cfenv>
#include <cmath>

#include "enemies/StagePatternObjectEnemyElevator.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/SlicedSprite.h"

void StagePatternObjectEnemyElevatorSpider1Web::Awake() {
    _thisGameObject = &GetGameObject();
    _thisTransform = &GetTransform();
    _SlicedSprite = GetGameObject().GetComponent<engine::SlicedSprite>();
    // Taken once, because SetHeight moves the transform; measuring from the moved position would
    // let the thread creep downwards.
    _topPosition = GetTransform().LocalPosition();
}

// The gap is rounded to whole pixels before InitHeight is added, so a gap of 0 gives the height a
// restart sets.
float StagePatternObjectEnemyElevatorSpider1Web::HeightFor(float gap) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<float>(std::nearbyint(gap * PixelsPerUnit)) + InitHeight;
}

void StagePatternObjectEnemyElevatorSpider1Web::SetHeight(float height) {
    if (engine::SlicedSprite* sprite = _SlicedSprite.Get()) sprite->dimensions = {Width, height};
    // The sprite's pivot is its centre: its middle goes half its height below the top.
    const float scaleY = GetTransform().LocalScale().y;
    GetTransform().SetLocalPosition(_topPosition - engine::Vector3{0.0f, height * 0.5f * scaleY, 0.0f});
}

void StagePatternObjectEnemyElevatorSpider1Web::SetSpriteActive(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void StagePatternObjectEnemyElevatorSpider1Web::SetObjectInitDimensions() {
    SetHeight(InitHeight);
}

void StagePatternObjectEnemyElevatorSpider1Web::WebMoveWorking(bool isInit) {
    if (isInit) SetObjectInitDimensions();
    // Stopping first keeps a repeated call from leaving two loops running.
    StopRoutine("WebMoveWorkingModule");
    if (GetGameObject().ActiveInHierarchy()) StartRoutine("WebMoveWorkingModule", WebMoveWorkingModule());
}

void StagePatternObjectEnemyElevatorSpider1Web::InitializeObject(StagePatternObjectEnemyElevator* spider) {
    _baseStagePatternObjectEnemyElevator = spider;
}

engine::Routine StagePatternObjectEnemyElevatorSpider1Web::WebMoveWorkingModule() {
    for (;;) {
        co_await engine::NextFrame();
        // With no spider bound, or once it is gone, the loop idles and the height stays.
        if (const StagePatternObjectEnemyElevator* spider = _baseStagePatternObjectEnemyElevator.Get()) {
            SetHeight(HeightFor(spider->GapCurrentPositionY()));
        }
    }
}
