/*
 * Shows a short text of digits and signs as a centred row of child sprites. Awake prepares hidden
 * glyph objects and string buffers; SetText turns characters into frame names, assigns them to the
 * glyphs, then places the used ones and hides the rest. Glyphs are kept and reused, so the row
 * grows to the longest text shown and never shrinks.
 */
#include "objects/SpriteNumberText.h"

#include <span>

#include "engine/kernel/GameObject.h"
#include "engine/render/Sprite.h"

void SpriteNumberText::Awake() {
    // Room for the longest number it shows, so that showing one in play allocates nothing.
    _text.reserve(static_cast<std::size_t>(capacity));
    _frames.resize(static_cast<std::size_t>(capacity));
    // sizeof counts the terminator too, so this covers the longest suffix with one character to
    // spare.
    for (std::string& frame : _frames) frame.reserve(glyphPrefix.size() + sizeof("Minus"));
    for (int i = 0; i < capacity; ++i) GlyphAt(static_cast<std::size_t>(i))->GetGameObject().SetActive(false);
}

// Creates the missing children up to index, on this object's layer. The handle may yield null,
// which SetText checks for.
engine::Sprite* SpriteNumberText::GlyphAt(std::size_t index) {
    while (_glyphs.size() <= index) {
        auto* glyph = engine::GameObject::Create("Glyph" + std::to_string(_glyphs.size()), &GetGameObject());
        glyph->SetLayer(GetGameObject().Layer());
        _glyphs.emplace_back(glyph->AddComponent<engine::Sprite>());
    }
    return _glyphs[index].Get();
}

std::string SpriteNumberText::GlyphOf(char character) const {
    std::string frame;
    WriteGlyph(character, frame);
    return frame;
}

bool SpriteNumberText::WriteGlyph(char character, std::string& frame) const {
    std::string_view suffix;
    if (character >= '0' && character <= '9') {
        // The view refers to the parameter itself, so it must be used before this call returns.
        suffix = std::string_view(&character, 1);
    } else if (character == '-') {
        suffix = "Minus";
    } else if (character == '+') {
        suffix = "Plus";
    } else {
        frame.clear();
        return false;
    }
    frame.assign(glyphPrefix);
    frame.append(suffix);
    return true;
}

void SpriteNumberText::SetText(std::string_view text) {
    // The text and frame names reuse their buffers: a number shown in play allocates nothing.
    _text.assign(text);
    std::size_t count = 0;
    for (char character : text) {
        if (count == _frames.size()) _frames.emplace_back();
        // A character without a glyph does not advance count, so its slot is reused: "1,250" gives
        // four frames and no gap.
        if (WriteGlyph(character, _frames[count])) ++count;
    }
    // Taken after the loop, because emplace_back may move the strings.
    const auto frames = std::span<const std::string>(_frames.data(), count);
    float width = 0.0f;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        engine::Sprite* glyph = GlyphAt(i);
        if (glyph == nullptr) continue;
        glyph->SetSprite(atlas, frames[i]);
        glyph->SetColor(_color);
        // The first glyph's width spaces the whole row, so digits of different widths stay evenly
        // placed.
        if (i == 0) width = glyph->GetUntrimmedBounds().extents.x * 2.0f;
    }
    float step = width * advance;
    // Centres the row on the object: three glyphs with a step of 0.2 stand at -0.2, 0 and 0.2.
    float first = -step * static_cast<float>(frames.size() > 0 ? frames.size() - 1 : 0) * 0.5f;
    // Runs over all glyphs, not just the used ones, to hide those left from a longer text.
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        engine::Sprite* glyph = _glyphs[i].Get();
        if (glyph == nullptr) continue;
        bool shown = i < frames.size();
        glyph->GetGameObject().SetActive(shown);
        if (shown) glyph->GetTransform().SetLocalPosition({first + step * static_cast<float>(i), 0.0f, 0.0f});
    }
}

void SpriteNumberText::SetColor(engine::Color color) {
    // Kept so that SetText can give it to glyphs created later.
    _color = color;
    for (auto& glyph : _glyphs) {
        if (engine::Sprite* sprite = glyph.Get()) sprite->SetColor(color);
    }
}

// Reads the frames back from the active glyph objects, in row order, not from the stored text.
std::vector<std::string> SpriteNumberText::ShownFrames() const {
    std::vector<std::string> frames;
    for (const auto& glyph : _glyphs) {
        const engine::Sprite* sprite = glyph.Get();
        if (sprite != nullptr && sprite->GetGameObject().ActiveSelf()) frames.push_back(sprite->FrameName());
    }
    return frames;
}
