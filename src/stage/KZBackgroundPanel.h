#pragma once

// One panel of a stage set's backdrop, built from the background string: sprite pieces laid side
// by side, stacked, or spaced by gaps, on object layer 10.

#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"

class KZBackgroundPanel : public engine::Component {
public:
    enum class PanelCreateMode { HORIZONTAL = 0, VERTICAL_UP = 1, VERTICAL_DOWN = 2 };

    static constexpr int BackgroundLayer = 10;

    engine::Vector2 PanelSize() const { return _panelSize; }

    virtual void CreatePanel(PanelCreateMode panelCreateMode, std::string backgroundSpriteListString);

protected:
    void Awake() override;

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    engine::Vector2 _panelSize;
    PanelCreateMode _panelCreateMode = PanelCreateMode::HORIZONTAL;
};
