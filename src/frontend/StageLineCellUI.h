#pragma once

// One dot of a dotted path on the world map: lit or unlit, and a single pulse that grows it and
// reports code 0 when done.

#include <functional>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class TweenScale;
class UiSprite;
}  // namespace engine

class StageLineCellUI : public engine::Component {
public:
    static constexpr int CellUnlit = 0;
    static constexpr int CellLit = 1;
    static constexpr int CodePulseDone = 0;
    static constexpr float PulseSeconds = 0.75f;

    using StageLineCellUIDelegate = std::function<void(StageLineCellUI*, int)>;
    engine::Event<StageLineCellUI*, int> StageLineCellUIEvent;

    HeldInt IndexNumber;

    int CellState() const { return _cellState; }

    void InitStageLineCellUI();
    void SetStageLineCell(int state);
    void StartStageLineCellAnimation();
    void StageLineCellTweenScaleDone();

    static void Register(engine::ComponentRegistry& registry);

private:
    int _stageLineCellUIIndexNumber = 0;
    engine::Handle<engine::UiSprite> _thisUISprite;
    engine::Handle<engine::TweenScale> _thisTweenScale;
    int _cellState = CellUnlit;
};
