#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Atlas.h"
#include "engine/kernel/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

// A frame of an atlas, drawn at its object with its pivot on the object's position.
//
// Scene data: {"type": "Sprite", "fields": {"atlas": "Character1", "frame": "basic_wait_0",
//              "color": [1, 1, 1, 1], "flipX": false, "flipY": false, "visible": true}}
// A missing atlas or frame logs one error (naming it) and the sprite draws nothing.
class Sprite : public Drawable {
public:
    // With room for any frame name, so that clips changing frames in play allocate nothing.
    Sprite() { _frameName.reserve(48); }

    const std::string& AtlasName() const { return _atlasName; }
    const std::string& FrameName() const { return _frameName; }
    void SetAtlas(std::string_view atlas);
    void SetFrame(std::string_view frame);
    void SetSprite(std::string_view atlas, std::string_view frame);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // In the sprite's own units (before the object's scale), not mirrored by the flips: the whole
    // drawing with its transparent margins, and the part stored in the atlas. Zero without a frame.
    virtual Bounds GetUntrimmedBounds() const;
    virtual Bounds GetBounds() const;

    // The atlas and frame in use, or null (after one logged error) when they do not exist.
    const Atlas* CurrentAtlas() const;
    const AtlasFrame* CurrentFrame() const;

    void Draw(Renderer& renderer) override;

protected:
    // One piece of the picture: a rectangle of the frame's trimmed part, in fractions of the trimmed
    // rectangle (0..1 left to right and bottom to top), drawn over `local`.
    struct Piece {
        float u0, v0, u1, v1;
        UnitRect local;
    };
    // Draws the trimmed frame whole; subclasses cut or stretch it.
    virtual void DrawFrame(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame);
    void DrawPiece(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame, const Piece& piece);
    // Draws the part of the trimmed frame inside a rectangle given in fractions of the untrimmed one.
    void DrawWithin(Renderer& renderer, const Atlas& atlas, const AtlasFrame& frame, float left, float bottom,
                    float right, float top);

private:
    void Resolve() const;

    std::string _atlasName;
    std::string _frameName;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;

    mutable bool _resolved = false;
    mutable std::shared_ptr<const Atlas> _atlas;
    mutable const AtlasFrame* _frame = nullptr;
    mutable std::string _reported;  // the last missing frame logged, so it is logged once
};

}  // namespace engine
