/*
 * Draws a label's text as one textured quad for each coloured piece of a line, or two with an
 * outline. LaidOut measures the pieces at the nominal font size and caches them; DrawWidget
 * rasterises them at their size on the screen and scales the quads back to the object's units.
 * Zooming therefore changes the sharpness but not the layout.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderSystems.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiLabel.h"

namespace engine {
namespace {

constexpr int SmallestRaster = 4;
constexpr int LargestRaster = 512;

}  // namespace

const UiLabel::Layout& UiLabel::LaidOut(FontCache& fonts, UiColor shown) {
    // Alignment and lineSpacing are left out of this check because DrawWidget applies them afresh
    // on each draw.
    if (_laidOut && _layout.text == text && _layout.fontSize == fontSize && _layout.color == shown) return _layout;
    _laidOut = true;
    _layout.text = text;
    _layout.fontSize = fontSize;
    _layout.color = shown;
    // Starting with one empty line keeps back() valid, and an empty line still takes up its
    // height.
    _layout.lines.assign(1, {});
    for (const TextRun& run : TextMarkup::Parse(text, shown)) {
        if (!run.text.empty()) {
            int w = 0;
            int h = 0;
            fonts.Measure(run.text, fontSize, w, h);
            _layout.lines.back().push_back({run.text, run.color, static_cast<float>(w)});
        }
        if (run.lineBreak) _layout.lines.emplace_back();
    }
    _layout.lineHeight = static_cast<float>(fonts.LineSkip(fontSize));
    return _layout;
}

void UiLabel::DrawWidget(Renderer& renderer) {
    FontCache* fonts = renderer.Fonts();
    if (fonts == nullptr) fonts = FindSystem<FontCache>(*this);
    const Camera* camera = renderer.CurrentCamera();
    if (fonts == nullptr || camera == nullptr || text.empty() || fontSize <= 0) return;
    QuadPlacement placement = QuadPlacement::Of(GetTransform());
    // Rasterised at the size it has on the screen, so it stays sharp however the interface is scaled.
    float onScreen = camera->PixelsPerWorldUnit() * std::fabs(placement.scale.y);
    // A fontSize of 24 shown at 1.5 pixels per unit rasterises at 36; beyond the two bounds the
    // texture is stretched instead.
    int raster = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * onScreen)), SmallestRaster,
                            LargestRaster);
    float unitsPerRaster = static_cast<float>(fontSize) / static_cast<float>(raster);
    // A raster of 36 gives a ring of 2 pixels (2.25 rounded); the minimum of 1 keeps the outline
    // on small text.
    int ring = outline ? std::max(1, static_cast<int>(std::lround(raster / 16.0f))) : 0;

    // Lines of coloured pieces, measured at the nominal size.
    UiColor shown = FinalColor();
    const Layout& layout = LaidOut(*fonts, shown);
    const std::vector<std::vector<Piece>>& lines = layout.lines;
    float lineHeight = layout.lineHeight + lineSpacing;
    UiRect rect = LocalRect();
    float side = alignment == UiTextAlignment::Left ? 0.0f : (alignment == UiTextAlignment::Center ? 0.5f : 1.0f);
    // Pass 0 draws the rings of all lines before pass 1 draws the letters, so no ring covers a
    // neighbouring letter. Without an outline only pass 1 runs.
    for (int pass = ring > 0 ? 0 : 1; pass < 2; ++pass) {
        int thickness = pass == 0 ? ring : 0;
        float offset = static_cast<float>(thickness) * unitsPerRaster;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            float lineWidth = 0.0f;
            for (const Piece& piece : lines[i]) lineWidth += piece.width;
            float x = rect.min.x + (rect.Width() - lineWidth) * side;
            float top = rect.max.y - static_cast<float>(i) * lineHeight;
            for (const Piece& piece : lines[i]) {
                int tw = 0;
                int th = 0;
                SDL_Texture* texture = renderer.TextLine(piece.text, raster, thickness, tw, th);
                if (texture != nullptr) {
                    // The outline takes on the label's final alpha, so it fades together with the
                    // letters.
                    Color tint = pass == 0
                                     ? Color{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * shown.a}
                                     : piece.color;
                    UnitRect local{x - offset, top + offset - static_cast<float>(th) * unitsPerRaster,
                                   x - offset + static_cast<float>(tw) * unitsPerRaster, top + offset};
                    renderer.DrawQuad(texture, {0.0f, 0.0f, static_cast<float>(tw), static_cast<float>(th)}, local,
                                      placement, false, false, tint);
                }
                // Advancing by the nominal width keeps both passes aligned and stops raster
                // rounding from adding up along the line.
                x += piece.width;
            }
        }
    }
}

}  // namespace engine
