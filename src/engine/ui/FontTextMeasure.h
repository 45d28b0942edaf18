#pragma once

#include <string>

#include "engine/kernel/SystemSet.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

class FontCache;

// Measures labels with the game's font: a font size in interface pixels is that many font pixels.
class FontTextMeasure : public TextMeasure {
public:
    explicit FontTextMeasure(FontCache& fonts) : _fonts(&fonts) { _line.reserve(256); }

    float LineWidth(std::string_view plainLine, int fontSize) override;
    float LineHeight(int fontSize) override;

private:
    FontCache* _fonts;
    std::string _line;  // kept for its room: measuring in play allocates nothing
};

// The measure kept among the engine's systems, so that it lives as long as the font.
class FontTextMeasureSystem : public EngineSystem, public FontTextMeasure {
public:
    explicit FontTextMeasureSystem(FontCache& fonts) : FontTextMeasure(fonts) {}
};

}  // namespace engine
