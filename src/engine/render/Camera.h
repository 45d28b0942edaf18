#pragma once

#include <cstdint>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "engine/render/Color.h"

namespace engine {

class Renderer;

// An orthographic camera looking along +z from its object's position (its rotation is not used).
// It shows a box `orthographicSize` half-units high and as wide as the screen's aspect makes it,
// draws the layers of its culling mask, and cameras draw in order of depth (lowest first: the
// parallax camera, the main camera, the interface camera). Screen points are pixels with the origin
// at the bottom-left and y up (as touches are); viewport points run 0 to 1 the same way; the z of
// either is the distance along +z from the camera.
//
// Scene data: {"type": "Camera", "fields": {"orthographicSize": 1.0, "depth": 0, "cullingMask": -1,
//              "clearFlags": 0, "backgroundColor": [0.1, 0.2, 0.3, 1]}}
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor = 0, DepthOnly = 1 };  // DepthOnly draws over what is there

    float orthographicSize = 1.0f;
    float depth = 0.0f;
    // Bit n set: objects on layer n are drawn. -1 draws every layer.
    int cullingMask = -1;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};

    // The screen in pixels (the renderer's; 1280 x 720 without one) and its width / height.
    Vector2 ScreenPixels() const;
    float Aspect() const;
    // The visible world size: (2 x size x aspect, 2 x size).
    Vector2 WorldViewSize() const;
    float PixelsPerWorldUnit() const;
    bool Culls(int layer) const { return layer < 0 || layer > 31 || (static_cast<std::uint32_t>(cullingMask) & (1u << layer)) == 0; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // The active, enabled camera on the first active object with that tag, or null.
    static Camera* FindWithTag(std::string_view tag);
    // The camera tagged "MainCamera".
    static Camera* Main() { return FindWithTag(MainCameraTag); }
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr const char* ParallaxCameraTag = "ParallaxCamera";

    std::uint64_t Sequence() const { return _sequence; }
    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    Renderer* _renderer = nullptr;
    std::uint64_t _sequence = 0;
};

}  // namespace engine
