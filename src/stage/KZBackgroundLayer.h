#pragma once

// A stage set's static backdrop: one background panel repeated along the set until the extent of
// its pattern sets is covered.

#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"

class PatternObjectSet;

class KZBackgroundLayer : public engine::Component {
public:
    enum class LayerCreateMode { HORIZONTAL = 0, VERTICAL_UP = 1, VERTICAL_DOWN = 2 };

    // Template data: the template carrying a KZBackgroundPanel.
    engine::Template _backgroundPanel;

    void CreateLayer(LayerCreateMode layerCreateMode, const std::string& backgroundSpriteListString,
                     PatternObjectSet* firstPatternObjectSet, PatternObjectSet* lastPatternObjectSet);

protected:
    void Awake() override;

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
};
