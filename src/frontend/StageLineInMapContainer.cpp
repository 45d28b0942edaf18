/*
 * Drives a row of dots as one line: setup gathers the linked cells, a state call paints them all
 * alike, and a named routine sends a pulse along them. InitStageLineInMapContainer comes first,
 * since an empty list makes SetStageLineState do nothing. The list holds bare pointers, so the
 * cells have to outlive their use here.
 */
#include "StageLineInMapContainer.h"

#include "StageLineCellUI.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

namespace {
constexpr const char* PulseRoutine = "StageLineAnimationModule";
}

void StageLineInMapContainer::InitStageLineInMapContainer() {
    IndexNumber = _stageLineInMapIndexNumber;
    _stageLineCellUIList.clear();
    for (const engine::Handle<StageLineCellUI>& link : _stageLineCellUIObjects) {
        StageLineCellUI* cell = link.Get();
        if (cell == nullptr) continue;
        cell->StageLineCellUIEvent.Subscribe(this, &StageLineInMapContainer::StageLineCellUIEvent);
        cell->InitStageLineCellUI();
        _stageLineCellUIList.push_back(cell);
    }
}

void StageLineInMapContainer::SetStageLineState(int state) {
    if (_stageLineCellUIList.empty()) return;
    // Stopped before the repaint, so a second LinePulsing starts over at the first dot, and
    // LineLit or LineUnlit leaves no routine sending new pulses.
    StopStageLineAnimation();
    const int cellState =
        state == LineLit || state == LinePulsing ? StageLineCellUI::CellLit : StageLineCellUI::CellUnlit;
    for (StageLineCellUI* cell : _stageLineCellUIList) cell->SetStageLineCell(cellState);
    if (state == LinePulsing) StartStageLineAnimation();
}

void StageLineInMapContainer::StartStageLineAnimation() {
    // A hidden page starts nothing; it is refreshed, and the pulse started, when it is shown.
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(PulseRoutine, StageLineAnimationModule());
}

void StageLineInMapContainer::StopStageLineAnimation() {
    StopRoutine(PulseRoutine);
}

// Runs until stopped. With three dots the order is 0, 1, 2, 0, and as a pulse lasts 0.75 s against
// a step of 0.5 s, at normal speed a dot is still moving when the next one starts.
engine::Routine StageLineInMapContainer::StageLineAnimationModule() {
    co_await engine::NextFrame();
    std::size_t i = 0;
    while (!_stageLineCellUIList.empty()) {
        _stageLineCellUIList[i]->StartStageLineCellAnimation();
        co_await engine::WaitSeconds(PulseStepSeconds);
        if (++i >= _stageLineCellUIList.size()) i = 0;
    }
}

void StageLineInMapContainer::StageLineCellUIEvent(StageLineCellUI* /*cell*/, int /*state*/) {}

void StageLineInMapContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<StageLineInMapContainer>("StageLineInMapContainer")
        .Field("_stageLineInMapIndexNumber", &StageLineInMapContainer::_stageLineInMapIndexNumber)
        .Field("_stageLineCellUIObjects", &StageLineInMapContainer::_stageLineCellUIObjects);
}
