/*
 * Declares a map page that keeps its nodes twice: as handles that are registered as a field, and
 * as a plain list that InitMapSelectMainUIMapContainer builds from them. The queries and updates
 * use the plain list, so Init must run before them.
 */
#pragma once

// One page of the world map: ten stage nodes joined by their paths and the bouncing arrow over
// the current stage. It relays a touched node's code 1 with itself.

#include <functional>
#include <vector>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class ComponentRegistry;
class Transform;
class TweenPosition;
class UiSprite;
}  // namespace engine

class StageInfoInMapContainer;

class MapSelectMainUIMapContainer : public engine::Component {
public:
    // Time for one way of the bounce, so up and down together take 0.6 seconds.
    static constexpr float ArrowBounceSeconds = 0.3f;

    using MapSelectMainUIMapContainerDelegate =
        std::function<void(MapSelectMainUIMapContainer*, StageInfoInMapContainer*, int)>;
    engine::Event<MapSelectMainUIMapContainer*, StageInfoInMapContainer*, int> MapSelectMainUIMapContainerEvent;

    // Copied from mapIndexNumber by Init, so it should not be read before that.
    HeldInt MapIndexNumber;

    engine::Transform& ThisTransform() const;
    const std::vector<StageInfoInMapContainer*>& Stages() const { return _stageInfoInMapContainerList; }
    bool IsArrowShown() const;

    void InitMapSelectMainUIMapContainer();
    void SetMapSelectMainUIMapContainer();
    void SetMapSelectMainUILastMapContainer(int lastStageLevel);
    // Tells whether this page holds the level, so a caller with several pages can find the right
    // one.
    bool CheckExistStageLevelInMapContainer(int stageLevel) const;
    void StartStageArrowAnimation(engine::Vector2 stageInfoPosition);
    void StopStageArrowAnimation();

    static void Register(engine::ComponentRegistry& registry);

private:
    void StageInfoInMapContainerEvent(StageInfoInMapContainer* stage, int state);

    // Registered with a range of 1 to 99.
    int mapIndexNumber = 1;
    engine::Handle<engine::UiSprite> _mapSelectMainUISelectStageArrowSprite;
    engine::Handle<engine::TweenPosition> _mapSelectMainUISelectStageArrowTweenPosition;
    std::vector<engine::Handle<StageInfoInMapContainer>> _stageInfoInMapContainerObjects;
    // Holds no empty entries and does not own the nodes; a pointer is valid only while its node
    // lives.
    std::vector<StageInfoInMapContainer*> _stageInfoInMapContainerList;
};
