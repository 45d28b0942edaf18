/*
 * Draws a sprite's frame stretched or in part. The nine-slice splits the frame into a three by
 * three grid and hands its non-empty cells to DrawPiece, while the gauge and the clipped sprite
 * pass a rectangle of fractions to DrawWithin. Sprite::Draw calls DrawFrame only once a frame has
 * been found.
 */
#include "engine/render/SlicedSprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds SlicedSprite::GetUntrimmedBounds() const {
    const AtlasFrame* frame = CurrentFrame();
    if (frame == nullptr) return {};
    // The pivot is a fraction of the size: with 0.5 and a width of 4, the sprite runs from -2 to
    // 2.
    float left = -frame->pivotX * dimensions.x;
    float bottom = -frame->pivotY * dimensions.y;
    return BoundsOf({left, bottom, left + dimensions.x, bottom + dimensions.y});
}

void SlicedSprite::DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) {
    float ppu = atlas.PixelsPerUnit();
    Bounds bounds = GetUntrimmedBounds();
    Vector3 low = bounds.Min();
    // Columns and rows: border, middle, border; borders shrink together when the size is smaller.
    float fw = static_cast<float>(frame.w);
    float fh = static_cast<float>(frame.h);
    float borderL = static_cast<float>(frame.border[0]), borderB = static_cast<float>(frame.border[1]);
    float borderR = static_cast<float>(frame.border[2]), borderT = static_cast<float>(frame.border[3]);
    // Borders of 20 + 20 pixels in a width of 10 pixels give 0.25, so each is drawn 5 wide and the
    // middle vanishes. The inner max keeps a borderless frame from dividing by zero.
    float squeezeX = std::min(1.0f, dimensions.x * ppu / std::max(1.0f, borderL + borderR));
    float squeezeY = std::min(1.0f, dimensions.y * ppu / std::max(1.0f, borderB + borderT));
    float xs[4] = {low.x, low.x + borderL * squeezeX / ppu, low.x + dimensions.x - borderR * squeezeX / ppu,
                   low.x + dimensions.x};
    float ys[4] = {low.y, low.y + borderB * squeezeY / ppu, low.y + dimensions.y - borderT * squeezeY / ppu,
                   low.y + dimensions.y};
    // Not squeezed: a narrowed border still shows all of its art.
    float us[4] = {0.0f, borderL / fw, 1.0f - borderR / fw, 1.0f};
    float vs[4] = {0.0f, borderB / fh, 1.0f - borderT / fh, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            if (us[column + 1] <= us[column] || vs[row + 1] <= vs[row]) continue;
            DrawPiece(renderer, atlas, frame,
                      {us[column], vs[row], us[column + 1], vs[row + 1],
                       {xs[column], ys[row], xs[column + 1], ys[row + 1]}});
        }
    }
}

// A NaN amount counts as full, like every fraction in the engine.
void FilledSprite::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 1.0f : std::clamp(amount, 0.0f, 1.0f); }

void FilledSprite::DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) {
    // The fraction counts transparent margins, so a small amount may show nothing yet.
    DrawWithin(renderer, atlas, frame, 0.0f, 0.0f, _fillAmount, 1.0f);
}

void ClippedSprite::DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) {
    DrawWithin(renderer, atlas, frame, clipBottomLeft.x, clipBottomLeft.y, clipTopRight.x, clipTopRight.y);
}

}  // namespace engine
