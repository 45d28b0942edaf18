#include "MapSelectPanelDepths.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/UiPanel.h"

void MapSelectPanelDepths::Awake() {
    for (std::size_t i = 0; i < _panels.size() && i < _depths.size(); ++i) {
        // Its scene depth, so that a panel put back to its own depth comes back here.
        if (engine::UiPanel* panel = _panels[i].Get()) panel->depth = _depths[i];
    }
}

void MapSelectPanelDepths::Register(engine::ComponentRegistry& registry) {
    registry.Register<MapSelectPanelDepths>("MapSelectPanelDepths")
        .Field("_panels", &MapSelectPanelDepths::_panels)
        .Field("_depths", &MapSelectPanelDepths::_depths);
}
