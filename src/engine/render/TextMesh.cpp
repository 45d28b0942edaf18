/*
 * Splits a text at its newlines, measures each line with the font, places the lines around the
 * anchor and draws them as textured quads in the world. Layout is the shared step: GetBounds turns
 * its result into a box and Draw turns it into quads, and both give up quietly when there is no
 * FontCache. Layout works at the nominal fontSize, while Draw rasterises at the on-screen size and
 * scales back, so zooming changes the raster but not where the text sits.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderSystems.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int SmallestRaster = 4;
constexpr int LargestRaster = 512;

}  // namespace

bool TextMesh::Layout(FontCache& fonts, std::vector<Line>& lines, float& width, float& height) const {
    lines.clear();
    std::vector<std::pair<std::string, int>> measured;
    std::size_t start = 0;
    float widest = 0.0f;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0;
        int h = 0;
        if (!fonts.Measure(line, fontSize, w, h)) return false;
        measured.emplace_back(std::move(line), w);
        widest = std::max(widest, static_cast<float>(w));
        // Checked after the line is stored, so a text ending in a newline still gets an empty last
        // line, which adds to the height.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    float lineHeight = static_cast<float>(fonts.LineSkip(fontSize)) * lineSpacing;
    width = widest / pixelsPerUnit;
    height = lineHeight * static_cast<float>(measured.size()) / pixelsPerUnit;
    // The anchor's number is row * 3 + column, so the enum's order matters here: 5 gives column 2
    // and row 1. Then side is 1, blockLeft is -width and blockTop is height / 2, which puts the
    // middle of the right edge on the origin, with y pointing up.
    int column = static_cast<int>(anchor) % 3;
    int row = static_cast<int>(anchor) / 3;
    float side = static_cast<float>(column) * 0.5f;
    float blockLeft = -width * side;
    float blockTop = height * static_cast<float>(row) * 0.5f;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        float lineWidth = static_cast<float>(measured[i].second) / pixelsPerUnit;
        lines.push_back({measured[i].first, blockLeft + (width - lineWidth) * side,
                         blockTop - static_cast<float>(i) * lineHeight / pixelsPerUnit});
    }
    return true;
}

Bounds TextMesh::GetBounds() const {
    Engine* engine = EngineOf(*this);
    FontCache* fonts = engine != nullptr ? engine->Systems().Find<FontCache>() : nullptr;
    std::vector<Line> lines;
    float width = 0.0f;
    float height = 0.0f;
    if (fonts == nullptr || text.empty() || !Layout(*fonts, lines, width, height)) return {};
    float left = lines.front().left;
    for (const Line& line : lines) left = std::min(left, line.left);
    float top = lines.front().top;
    return BoundsOf({left, top - height, left + width, top});
}

void TextMesh::Draw(Renderer& renderer) {
    FontCache* fonts = renderer.Fonts();
    if (fonts == nullptr) fonts = EngineOf(*this) != nullptr ? EngineOf(*this)->Systems().Find<FontCache>() : nullptr;
    const Camera* camera = renderer.CurrentCamera();
    if (fonts == nullptr || camera == nullptr || text.empty() || fontSize <= 0 || !(pixelsPerUnit > 0.0f)) return;
    std::vector<Line> lines;
    float width = 0.0f;
    float height = 0.0f;
    if (!Layout(*fonts, lines, width, height)) return;
    QuadPlacement placement = QuadPlacement::Of(GetTransform());
    // Screen pixels per pixel of the text at its nominal size.
    float onScreen = camera->PixelsPerWorldUnit() * std::fabs(placement.scale.y) / pixelsPerUnit;
    // With fontSize 32, 100 pixels per unit and a camera at 150 screen pixels per unit, onScreen
    // is 1.5 and raster is 48.
    int raster = std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * onScreen)), SmallestRaster,
                            LargestRaster);
    // Undoes the choice of raster: 32 / 48 / 100 lets 48 raster pixels span 0.32 units, just as 32
    // nominal pixels do, even when the clamp changed raster.
    float unitsPerRasterPixel = static_cast<float>(fontSize) / static_cast<float>(raster) / pixelsPerUnit;
    int outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * raster / static_cast<float>(fontSize)))) : 0;
    // Placement scale is applied by the renderer; the local rectangles here are in text units.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        // Pass 0 draws the outlines of all lines before pass 1 draws any fill, so one line's
        // outline cannot cover its neighbour's letters.
        int ring = pass == 0 ? outline : 0;
        Color tint = pass == 0 ? Color{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a} : color;
        for (const Line& line : lines) {
            int tw = 0;
            int th = 0;
            SDL_Texture* texture = renderer.TextLine(line.text, raster, ring, tw, th);
            if (texture == nullptr) continue;
            float offset = static_cast<float>(ring) * unitsPerRasterPixel;
            UnitRect local{line.left - offset, line.top + offset - static_cast<float>(th) * unitsPerRasterPixel,
                           line.left - offset + static_cast<float>(tw) * unitsPerRasterPixel, line.top + offset};
            renderer.DrawQuad(texture, {0.0f, 0.0f, static_cast<float>(tw), static_cast<float>(th)}, local, placement,
                              false, false, tint);
        }
    }
}

}  // namespace engine
