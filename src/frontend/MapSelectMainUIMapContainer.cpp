/*
 * Runs one map page: Init turns the linked nodes into a plain list, and the later calls walk that
 * list to refresh the nodes, look up a level or place the arrow over the current stage. A touched
 * node's event comes back to the page, which raises its own event with the node attached. Until
 * Init has run the list is empty, so those calls find no stage.
 */
#include "MapSelectMainUIMapContainer.h"

#include "StageInfoInMapContainer.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/PanelSupport.h"

engine::Transform& MapSelectMainUIMapContainer::ThisTransform() const {
    return GetTransform();
}

bool MapSelectMainUIMapContainer::IsArrowShown() const {
    return PanelSupport::IsShown(_mapSelectMainUISelectStageArrowSprite);
}

void MapSelectMainUIMapContainer::InitMapSelectMainUIMapContainer() {
    MapIndexNumber = mapIndexNumber;
    // Cleared first, so a second Init does not list the nodes twice.
    _stageInfoInMapContainerList.clear();
    for (const engine::Handle<StageInfoInMapContainer>& link : _stageInfoInMapContainerObjects) {
        StageInfoInMapContainer* stage = link.Get();
        if (stage == nullptr) continue;
        stage->StageInfoInMapContainerEvent.Subscribe(this, &MapSelectMainUIMapContainer::StageInfoInMapContainerEvent);
        // The node gets its map number before its own Init runs, so that Init can already rely on
        // it.
        stage->MapIndexNumber = mapIndexNumber;
        stage->InitStageInfoInMapContainer();
        _stageInfoInMapContainerList.push_back(stage);
    }
    if (engine::UiSprite* arrow = _mapSelectMainUISelectStageArrowSprite.Get())
        _mapSelectMainUISelectStageArrowTweenPosition = arrow->GetGameObject().GetComponent<engine::TweenPosition>();
    // The arrow starts hidden and still until a current stage is set.
    StopStageArrowAnimation();
}

void MapSelectMainUIMapContainer::SetMapSelectMainUIMapContainer() {
    for (StageInfoInMapContainer* stage : _stageInfoInMapContainerList) stage->SetStageInfoInMapContainer();
}

// Marks the node of this level and moves the arrow to it. When no node here has the level, nothing
// changes, and an arrow already shown stays where it is.
void MapSelectMainUIMapContainer::SetMapSelectMainUILastMapContainer(int lastStageLevel) {
    for (StageInfoInMapContainer* stage : _stageInfoInMapContainerList) {
        if (stage->StageIndexNumber != lastStageLevel) continue;
        stage->SetLastStageInfoInMapContainer();
        const engine::Vector3 at = stage->GetTransform().LocalPosition();
        // The node's local position is used for the arrow as it stands, so both must share the
        // same parent space.
        StartStageArrowAnimation({at.x, at.y});
        return;
    }
}

bool MapSelectMainUIMapContainer::CheckExistStageLevelInMapContainer(int stageLevel) const {
    for (StageInfoInMapContainer* stage : _stageInfoInMapContainerList) {
        if (stage->StageIndexNumber == stageLevel) return true;
    }
    return false;
}

void MapSelectMainUIMapContainer::StartStageArrowAnimation(engine::Vector2 stageInfoPosition) {
    PanelSupport::SetShown(_mapSelectMainUISelectStageArrowSprite, true);
    engine::TweenPosition* tween = _mapSelectMainUISelectStageArrowTweenPosition.Get();
    if (tween == nullptr) return;
    tween->SetEnabled(true);
    tween->style = engine::TweenStyle::PingPong;
    // For a node at (100, 200) the arrow swings between (105, 250) and (105, 230), taking 0.3
    // seconds each way.
    tween->from = {stageInfoPosition.x + 5.0f, stageInfoPosition.y + 50.0f, 0.0f};
    tween->to = {stageInfoPosition.x + 5.0f, stageInfoPosition.y + 30.0f, 0.0f};
    tween->duration = ArrowBounceSeconds;
    tween->delay = 0.0f;
    tween->ignoreTimeScale = false;
    // The tween may have been stopped midway, so it is rewound, after the new ends are set, before
    // it plays.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void MapSelectMainUIMapContainer::StopStageArrowAnimation() {
    if (engine::TweenPosition* tween = _mapSelectMainUISelectStageArrowTweenPosition.Get()) tween->SetEnabled(false);
    PanelSupport::SetShown(_mapSelectMainUISelectStageArrowSprite, false);
}

// Only the selected code is relayed; other node codes stop here.
void MapSelectMainUIMapContainer::StageInfoInMapContainerEvent(StageInfoInMapContainer* stage, int state) {
    if (state == StageInfoInMapContainer::CodeSelected)
        MapSelectMainUIMapContainerEvent.Raise(this, stage, StageInfoInMapContainer::CodeSelected);
}

void MapSelectMainUIMapContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<MapSelectMainUIMapContainer>("MapSelectMainUIMapContainer")
        .Field("mapIndexNumber", &MapSelectMainUIMapContainer::mapIndexNumber, 1, 99)
        .Field("_mapSelectMainUISelectStageArrowSprite",
               &MapSelectMainUIMapContainer::_mapSelectMainUISelectStageArrowSprite)
        .Field("_stageInfoInMapContainerObjects", &MapSelectMainUIMapContainer::_stageInfoInMapContainerObjects);
}
