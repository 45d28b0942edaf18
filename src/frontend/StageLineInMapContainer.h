#pragma once

// A dotted path between two stage nodes: every dot unlit (locked), lit (completed), or lit and
// pulsing one dot after another at half-second steps (the current stage).

#include <functional>
#include <vector>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"

namespace engine {
class ComponentRegistry;
}

class StageLineCellUI;

class StageLineInMapContainer : public engine::Component {
public:
    static constexpr int LineUnlit = 0;
    static constexpr int LineLit = 1;
    static constexpr int LinePulsing = 2;
    static constexpr float PulseStepSeconds = 0.5f;

    using StageLineInMapContainerDelegate = std::function<void(StageLineInMapContainer*, int)>;
    // Never raised; the node subscribes to it all the same.
    engine::Event<StageLineInMapContainer*, int> StageLineInMapContainerEvent;

    HeldInt IndexNumber;

    const std::vector<StageLineCellUI*>& Cells() const { return _stageLineCellUIList; }

    void InitStageLineInMapContainer();
    void SetStageLineState(int state);
    void StartStageLineAnimation();
    void StopStageLineAnimation();

    static void Register(engine::ComponentRegistry& registry);

private:
    void StageLineCellUIEvent(StageLineCellUI* cell, int state);
    engine::Routine StageLineAnimationModule();

    int _stageLineInMapIndexNumber = 0;
    std::vector<engine::Handle<StageLineCellUI>> _stageLineCellUIObjects;
    std::vector<StageLineCellUI*> _stageLineCellUIList;
};
