#pragma once

// A picture of an atlas on the interface, by atlas and sprite name: drawn simple (stretched to the
// widget's size), sliced (corners kept, edges and middle stretched, by the frame's border) or filled
// (only the left `fillAmount` of it, 0 to 1, for bars and gauges).

#include <memory>
#include <string>
#include <string_view>

#include "engine/kernel/Vector2.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class Atlas;
struct AtlasFrame;

enum class UiSpriteType { Simple = 0, Sliced = 1, Filled = 2 };

class UiSprite : public UiWidget {
public:
    std::string atlas;
    std::string spriteName;
    UiSpriteType type = UiSpriteType::Simple;
    float fillAmount = 1.0f;
    bool flipX = false;
    bool flipY = false;

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string_view name) { spriteName.assign(name); }  // keeps its room
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    // Sizes the widget to its picture's untrimmed pixel size (through the interface router's
    // picture sizes); false, with the size kept, when the picture is unknown.
    bool MakePixelPerfect();

    void DrawWidget(Renderer& renderer) override;

private:
    // The frame in use and its atlas, or null (logged once) when either is missing.
    const AtlasFrame* Frame(std::shared_ptr<const Atlas>& atlasOut) const;

    mutable std::string _reported;
};

}  // namespace engine
