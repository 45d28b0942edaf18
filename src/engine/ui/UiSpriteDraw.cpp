#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiSprite.h"

namespace engine {
namespace {

// Draws the part of the frame inside a rectangle given in fractions of the untrimmed drawing,
// stretched over the same fractions of `rect`.
void DrawWithin(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame, UiRect rect, UiRect within,
                const QuadPlacement& placement, bool flipX, bool flipY, Color tint) {
    if (frame.sourceW <= 0 || frame.sourceH <= 0 || frame.w <= 0 || frame.h <= 0) return;
    float sw = static_cast<float>(frame.sourceW);
    float sh = static_cast<float>(frame.sourceH);
    // The trimmed part in fractions of the untrimmed drawing, y up.
    UiRect trimmed{{frame.offsetX / sw, (sh - static_cast<float>(frame.offsetY + frame.h)) / sh},
                   {static_cast<float>(frame.offsetX + frame.w) / sw, (sh - static_cast<float>(frame.offsetY)) / sh}};
    UiRect cut{{std::max(within.min.x, trimmed.min.x), std::max(within.min.y, trimmed.min.y)},
               {std::min(within.max.x, trimmed.max.x), std::min(within.max.y, trimmed.max.y)}};
    if (cut.Width() <= 0.0f || cut.Height() <= 0.0f) return;
    TextureRect source{frame.x + (cut.min.x - trimmed.min.x) / trimmed.Width() * frame.w,
                       frame.y + (trimmed.max.y - cut.max.y) / trimmed.Height() * frame.h,
                       cut.Width() / trimmed.Width() * frame.w, cut.Height() / trimmed.Height() * frame.h};
    UnitRect local{rect.min.x + cut.min.x * rect.Width(), rect.min.y + cut.min.y * rect.Height(),
                   rect.min.x + cut.max.x * rect.Width(), rect.min.y + cut.max.y * rect.Height()};
    renderer.DrawQuad(atlas, source, local, placement, flipX, flipY, tint);
}

// Moves the cuts between pieces onto whole screen pixels, so that a scaled-down frame (a pop-up
// growing in) shows no seams where the renderer rounds each piece on its own. Turned frames are left.
void SnapToScreenPixels(Renderer& renderer, const QuadPlacement& placement, float (&xs)[4], float (&ys)[4]) {
    const Camera* camera = renderer.CurrentCamera();
    if (camera == nullptr || placement.rotationZ != 0.0f || placement.scale.x == 0.0f || placement.scale.y == 0.0f)
        return;
    float k = camera->PixelsPerWorldUnit();
    Vector3 origin = camera->WorldToScreenPoint(placement.position);
    float sx = placement.scale.x * k;
    float sy = placement.scale.y * k;
    for (float& x : xs) x = (std::round(origin.x + x * sx) - origin.x) / sx;
    for (float& y : ys) y = (std::round(origin.y + y * sy) - origin.y) / sy;
}

// Corners at their own pixel size (squeezed together when the widget is smaller), edges and middle
// stretched.
void DrawSliced(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame, UiRect rect,
                const QuadPlacement& placement, bool flipX, bool flipY, Color tint) {
    float fw = static_cast<float>(frame.w);
    float fh = static_cast<float>(frame.h);
    float l = static_cast<float>(frame.border[0]), b = static_cast<float>(frame.border[1]);
    float r = static_cast<float>(frame.border[2]), t = static_cast<float>(frame.border[3]);
    float squeezeX = std::min(1.0f, rect.Width() / std::max(1.0f, l + r));
    float squeezeY = std::min(1.0f, rect.Height() / std::max(1.0f, b + t));
    float xs[4] = {rect.min.x, rect.min.x + l * squeezeX, rect.max.x - r * squeezeX, rect.max.x};
    float ys[4] = {rect.min.y, rect.min.y + b * squeezeY, rect.max.y - t * squeezeY, rect.max.y};
    SnapToScreenPixels(renderer, placement, xs, ys);
    float us[4] = {0.0f, l, fw - r, fw};
    float vs[4] = {fh, fh - b, t, 0.0f};  // texture rows run down
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            if (us[column + 1] <= us[column] || vs[row] <= vs[row + 1]) continue;
            TextureRect source{frame.x + us[column], frame.y + vs[row + 1], us[column + 1] - us[column],
                               vs[row] - vs[row + 1]};
            // Neighbours share their edges exactly: an overlap would be blended twice, a dark line
            // across a translucent bar.
            UnitRect piece{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            renderer.DrawQuad(atlas, source, piece, placement, flipX, flipY, tint);
        }
    }
}

}  // namespace

const AtlasFrame* UiSprite::Frame(std::shared_ptr<const Atlas>& atlasOut) const {
    AtlasCache* cache = AtlasCache::Of(*this);
    atlasOut = cache != nullptr && !atlas.empty() ? cache->Find(atlas) : nullptr;
    const AtlasFrame* frame = atlasOut != nullptr ? atlasOut->FindFrame(spriteName) : nullptr;
    if (frame == nullptr && _reported != atlas + "/" + spriteName) {
        _reported = atlas + "/" + spriteName;
        Log::Error("UiSprite \"" + GetGameObject().Name() + "\": no sprite \"" + spriteName + "\" in atlas \"" + atlas +
                   "\"");
    }
    return frame;
}

void UiSprite::DrawWidget(Renderer& renderer) {
    UiRect rect = LocalRect();
    if (spriteName.empty()) {
        if (type == UiSpriteType::Filled) rect.max.x = rect.min.x + rect.Width() * fillAmount;
        UiDraw::FillRect(renderer, GetTransform(), rect, FinalColor());
        return;
    }
    std::shared_ptr<const Atlas> picture;
    const AtlasFrame* frame = Frame(picture);
    if (frame == nullptr) return;
    QuadPlacement placement = QuadPlacement::Of(GetTransform());
    Color tint = FinalColor();
    switch (type) {
        case UiSpriteType::Simple:
            DrawWithin(renderer, *picture, *frame, rect, {{0, 0}, {1, 1}}, placement, flipX, flipY, tint);
            break;
        case UiSpriteType::Filled:
            DrawWithin(renderer, *picture, *frame, rect, {{0, 0}, {fillAmount, 1}}, placement, flipX, flipY, tint);
            break;
        case UiSpriteType::Sliced:
            DrawSliced(renderer, *picture, *frame, rect, placement, flipX, flipY, tint);
            break;
    }
}

}  // namespace engine
