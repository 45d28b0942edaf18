#pragma once

#include <string>
#include <vector>

#include "engine/kernel/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

class FontCache;

// Text drawn in the world with the game's font (Latin, Hangul and CJK), one or more lines split at
// "\n". Its size is `fontSize` pixels at `pixelsPerUnit` pixels per world unit (the atlases' scale);
// it is rasterised at the size it has on the screen, so it stays sharp under any camera. The
// anchor puts that point of the text's box on the object's position; lines align to the anchor's
// side.
//
// Scene data: {"type": "TextMesh", "fields": {"text": "12,345", "fontSize": 32, "color": [1, 1, 1, 1],
//              "outlineColor": [0, 0, 0, 1], "outlineWidth": 2, "anchor": 4}}
class TextMesh : public Drawable {
public:
    enum class Anchor {
        UpperLeft = 0, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string text;
    int fontSize = 32;
    float pixelsPerUnit = 100.0f;
    Color color = Color::White();
    Color outlineColor = Color::Black();
    int outlineWidth = 0;  // pixels at fontSize; 0 draws no outline
    Anchor anchor = Anchor::MiddleCenter;
    float lineSpacing = 1.0f;

    // The box of the text in its own units (before the object's scale), measured with the font.
    Bounds GetBounds() const;
    void Draw(Renderer& renderer) override;

private:
    struct Line {
        std::string text;
        float left = 0.0f;
        float top = 0.0f;
    };
    // Lines placed in local units; false without a font.
    bool Layout(FontCache& fonts, std::vector<Line>& lines, float& width, float& height) const;
};

}  // namespace engine
