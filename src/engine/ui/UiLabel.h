#pragma once

// A text on the interface: `text` with its colour markup (engine/ui/TextMarkup.h) and line breaks,
// drawn at `fontSize` interface pixels in `color` (the colour outside every tag), optionally with
// an outline of `outlineColor`. Its size follows what it prints.

#include <string>
#include <vector>

#include "engine/kernel/Vector2.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiWidget.h"

namespace engine {

class FontCache;
class TextMeasure;

enum class UiTextAlignment { Left = 0, Center = 1, Right = 2 };

class UiLabel : public UiWidget {
public:
    std::string text;
    int fontSize = 24;
    bool outline = false;
    UiColor outlineColor = UiColor::Black();
    UiTextAlignment alignment = UiTextAlignment::Center;
    float lineSpacing = 0.0f;  // extra pixels between lines

    const std::string& Text() const { return text; }
    // Sets the text and takes the printed size as the widget's size.
    // Copied into the label's own text, whose room is kept.
    void SetText(std::string_view value);
    // The size the text takes, tags left out and every line counted, in interface pixels; measured
    // through the interface's text measure (nothing without one).
    Vector2 PrintedSize() const;
    Vector2 PrintedSize(TextMeasure& measure) const;

    void DrawWidget(Renderer& renderer) override;

protected:
    void Awake() override;

private:
    // The text parsed into coloured pieces and measured, kept until the text, its size or its
    // colour changes.
    struct Piece {
        std::string text;
        UiColor color;
        float width = 0.0f;  // interface pixels
    };
    struct Layout {
        std::string text;
        int fontSize = 0;
        UiColor color;
        float lineHeight = 0.0f;
        std::vector<std::vector<Piece>> lines;
    };
    const Layout& LaidOut(FontCache& fonts, UiColor shown);

    Layout _layout;
    bool _laidOut = false;
};

}  // namespace engine
