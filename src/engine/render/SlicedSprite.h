#pragma once

#include "engine/kernel/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

// A nine-slice sprite: the frame's border (from the atlas) keeps its size and the middle stretches
// to `dimensions` (world units before the object's scale); the pivot stays the frame's. The border
// is measured on the frame's stored rectangle, so sliced frames are packed untrimmed.
// Scene data adds "dimensions": [w, h].
class SlicedSprite : public Sprite {
public:
    Vector2 dimensions = {1.0f, 1.0f};

    Bounds GetUntrimmedBounds() const override;
    Bounds GetBounds() const override { return GetUntrimmedBounds(); }

protected:
    void DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) override;
};

// A sprite shown from its left edge up to a fraction of its width (a gauge).
// Scene data adds "fillAmount": 0..1.
class FilledSprite : public Sprite {
public:
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

protected:
    void DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) override;

private:
    float _fillAmount = 1.0f;
};

// A sprite cut to a clip rectangle, given by its bottom-left and top-right corners in fractions of
// the untrimmed frame ((0, 0) to (1, 1) shows it whole).
// Scene data adds "clipBottomLeft": [x, y] and "clipTopRight": [x, y].
class ClippedSprite : public Sprite {
public:
    Vector2 clipBottomLeft = {0.0f, 0.0f};
    Vector2 clipTopRight = {1.0f, 1.0f};

    Vector2 ClipSize() const { return clipTopRight - clipBottomLeft; }

protected:
    void DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame) override;
};

}  // namespace engine
