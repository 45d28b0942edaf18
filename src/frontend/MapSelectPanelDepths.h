#pragma once

// The shared dialogs and pop-ups come with the depths of the game-play scene; on the world map they
// must stand above the frame background laid under its pop-ups. This puts each listed panel at the
// depth given beside it when the scene is built.

#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiPanel;
}  // namespace engine

class MapSelectPanelDepths : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::UiPanel>> _panels;
    std::vector<int> _depths;
};
