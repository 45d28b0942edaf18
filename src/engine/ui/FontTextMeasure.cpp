/*
 * Measures interface text in pixels through the font cache, answering 0 for an empty line, a size
 * of 0 or less, or a failed measurement.
 */
#include "engine/ui/FontTextMeasure.h"

#include <string>

#include "engine/render/FontCache.h"

namespace engine {

float FontTextMeasure::LineWidth(std::string_view plainLine, int fontSize) {
    if (plainLine.empty() || fontSize <= 0) return 0.0f;
    int width = 0;
    int height = 0;
    // Reuses the member string's room across calls.
    _line.assign(plainLine);
    if (!_fonts->Measure(_line, fontSize, width, height)) return 0.0f;
    return static_cast<float>(width);
}

float FontTextMeasure::LineHeight(int fontSize) {
    return fontSize > 0 ? static_cast<float>(_fonts->LineSkip(fontSize)) : 0.0f;
}

}  // namespace engine
