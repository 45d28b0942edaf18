#pragma once

// A number drawn with glyph frames of an atlas: each character c of the text shows the frame
// `glyphPrefix` + c for a digit, + "Minus" for '-', + "Plus" for '+'; other characters are left
// out. Glyphs sit side by side, centred on the object, `advance` glyph widths apart.
//
// Scene data: {"type": "SpriteNumberText", "fields": {"atlas": "Effects", "glyphPrefix": "FontScore_",
//              "advance": 0.85, "capacity": 6}}
// The glyph objects are made when the object is created (`capacity` of them), so showing a number
// creates nothing unless it is longer than any before.

#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/render/Color.h"

namespace engine {
class Sprite;
}

class SpriteNumberText : public engine::Component {
public:
    std::string atlas;
    std::string glyphPrefix;
    float advance = 0.85f;
    int capacity = 6;

    void SetText(std::string_view text);
    const std::string& Text() const { return _text; }
    void SetColor(engine::Color color);
    engine::Color GetColor() const { return _color; }

    // The frames shown, left to right.
    std::vector<std::string> ShownFrames() const;
    // The frame a character shows; empty for one without a glyph.
    std::string GlyphOf(char character) const;

protected:
    void Awake() override;

private:
    engine::Sprite* GlyphAt(std::size_t index);
    // Writes the frame of a character into `frame`; false for one without a glyph.
    bool WriteGlyph(char character, std::string& frame) const;

    std::vector<engine::Handle<engine::Sprite>> _glyphs;
    std::string _text;
    std::vector<std::string> _frames;  // the names shown, kept to reuse their buffers
    engine::Color _color;
};
