/*
 * Turns an atlas name and a frame name into a picture on the screen. The setters only mark the
 * names as changed; the next draw or query goes through Resolve, which looks them up once and
 * keeps the result. Draw then passes the frame to the virtual DrawFrame, and the drawing here ends
 * in DrawPiece, which works out the source pixels and calls the renderer.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Renderer.h"

namespace engine {

void Sprite::SetAtlas(std::string_view atlas) {
    if (atlas == _atlasName) return;
    _atlasName.assign(atlas);
    _resolved = false;
}

void Sprite::SetFrame(std::string_view frame) {
    if (frame == _frameName) return;
    _frameName.assign(frame);
    _resolved = false;
}

void Sprite::SetSprite(std::string_view atlas, std::string_view frame) {
    SetAtlas(atlas);
    SetFrame(frame);
}

void Sprite::Resolve() const {
    if (_resolved) return;
    // Set before the search so that a failure is remembered too: a missing atlas or frame is not
    // searched for again on each draw, only after a name changes.
    _resolved = true;
    _frame = nullptr;
    if (_atlasName.empty()) return;
    // A change of frame alone reuses the atlas already held, without asking the cache.
    if (_atlas == nullptr || _atlas->Name() != _atlasName) {
        AtlasCache* cache = AtlasCache::Of(*this);
        _atlas = cache != nullptr ? cache->Find(_atlasName) : nullptr;  // a missing atlas is logged there
    }
    if (_atlas == nullptr || _frameName.empty()) return;
    _frame = _atlas->FindFrame(_frameName);
    if (_frame != nullptr) return;
    std::string key = _atlasName + "/" + _frameName;
    if (_reported != key) {
        _reported = key;
        Log::Error("atlas \"" + _atlasName + "\" has no frame \"" + _frameName + "\" (sprite on \"" +
                   GetGameObject().Name() + "\")");
    }
}

const Atlas* Sprite::CurrentAtlas() const {
    Resolve();
    return _frame != nullptr ? _atlas.get() : nullptr;
}

const AtlasFrame* Sprite::CurrentFrame() const {
    Resolve();
    return _frame;
}

Bounds Sprite::GetUntrimmedBounds() const {
    const AtlasFrame* frame = CurrentFrame();
    if (frame == nullptr) return {};
    // The frame is found only through _atlas, so a non-null frame means _atlas is set as well.
    return BoundsOf(frame->Untrimmed(_atlas->PixelsPerUnit()));
}

Bounds Sprite::GetBounds() const {
    const AtlasFrame* frame = CurrentFrame();
    if (frame == nullptr) return {};
    return BoundsOf(frame->Trimmed(_atlas->PixelsPerUnit()));
}

void Sprite::Draw(Renderer& renderer) {
    const AtlasFrame* frame = CurrentFrame();
    if (frame == nullptr) return;
    DrawFrame(renderer, *_atlas, *frame);
}

void Sprite::DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) {
    DrawPiece(renderer, atlas, frame, {0.0f, 0.0f, 1.0f, 1.0f, frame.Trimmed(atlas.PixelsPerUnit())});
}

// For a frame 40 pixels high stored at y = 100, v from 0.5 to 1 reads 20 rows starting at y = 100,
// the upper half.
void Sprite::DrawPiece(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame, const Piece& piece) {
    float w = static_cast<float>(frame.w);
    float h = static_cast<float>(frame.h);
    // v runs bottom to top; the picture's rows run top to bottom.
    TextureRect source{static_cast<float>(frame.x) + piece.u0 * w, static_cast<float>(frame.y) + (1.0f - piece.v1) * h,
                       (piece.u1 - piece.u0) * w, (piece.v1 - piece.v0) * h};
    renderer.DrawQuad(atlas, source, piece.local, QuadPlacement::Of(GetTransform()), _flipX, _flipY, _color);
}

// Works in the sprite's units: the asked rectangle is measured on the untrimmed frame, cut to the
// trimmed one, then turned into fractions of the latter. If the whole spans 0 to 1 and the trimmed
// part 0.2 to 0.8, a right edge of 0.5 leaves 0.2 to 0.5, which is u from 0 to 0.5.
void Sprite::DrawWithin(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame, float left, float bottom,
                        float right, float top) {
    float ppu = atlas.PixelsPerUnit();
    UnitRect whole = frame.Untrimmed(ppu);
    UnitRect trimmed = frame.Trimmed(ppu);
    UnitRect cut{std::max(trimmed.left, whole.left + std::clamp(left, 0.0f, 1.0f) * whole.Width()),
                 std::max(trimmed.bottom, whole.bottom + std::clamp(bottom, 0.0f, 1.0f) * whole.Height()),
                 std::min(trimmed.right, whole.left + std::clamp(right, 0.0f, 1.0f) * whole.Width()),
                 std::min(trimmed.top, whole.bottom + std::clamp(top, 0.0f, 1.0f) * whole.Height())};
    // Corners in the wrong order end here too. Past this point the trimmed size is above zero, so
    // the divisions below hold.
    if (cut.Width() <= 0.0f || cut.Height() <= 0.0f) return;
    DrawPiece(renderer, atlas, frame,
              {(cut.left - trimmed.left) / trimmed.Width(), (cut.bottom - trimmed.bottom) / trimmed.Height(),
               (cut.right - trimmed.left) / trimmed.Width(), (cut.top - trimmed.bottom) / trimmed.Height(), cut});
}

}  // namespace engine
