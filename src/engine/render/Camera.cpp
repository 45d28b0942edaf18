/*
 * Converts points between world, viewport and screen through one visible box, centred on the
 * object's position and sized from orthographicSize and the renderer's pixels. World and screen
 * conversions chain through the viewport ones, so a change to one direction needs the matching
 * change in its inverse. Enabling hands the camera to the renderer; disabling and destruction take
 * it back through _renderer, which nothing here assigns.
 */
#include "engine/render/Camera.h"

#include "engine/kernel/GameObject.h"
#include "engine/render/RenderSystems.h"
#include "engine/render/Renderer.h"

namespace engine {

// The renderer in _renderer comes first; the lookup lets a camera without one still convert
// points.
Vector2 Camera::ScreenPixels() const {
    const Renderer* renderer = _renderer != nullptr ? _renderer : Renderer::Of(*this);
    if (renderer == nullptr) return {static_cast<float>(Renderer::DefaultWidth), static_cast<float>(Renderer::DefaultHeight)};
    return {static_cast<float>(renderer->ScreenWidth()), static_cast<float>(renderer->ScreenHeight())};
}

float Camera::Aspect() const {
    Vector2 pixels = ScreenPixels();
    // A screen of zero height counts as square, which avoids dividing by zero.
    return pixels.y > 0.0f ? pixels.x / pixels.y : 1.0f;
}

Vector2 Camera::WorldViewSize() const { return {2.0f * orthographicSize * Aspect(), 2.0f * orthographicSize}; }

float Camera::PixelsPerWorldUnit() const {
    return orthographicSize > 0.0f ? ScreenPixels().y / (2.0f * orthographicSize) : 0.0f;
}

// Needs a non-zero view size. With orthographicSize 1 the view is 2 high, so a point 1 above the
// eye gives 1 / 2 + 0.5 = 1, the top edge.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = GetTransform().Position();
    Vector2 view = WorldViewSize();
    return {(world.x - eye.x) / view.x + 0.5f, (world.y - eye.y) / view.y + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = GetTransform().Position();
    Vector2 view = WorldViewSize();
    return {eye.x + (viewport.x - 0.5f) * view.x, eye.y + (viewport.y - 0.5f) * view.y, eye.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Vector2 pixels = ScreenPixels();
    return {screen.x / pixels.x, screen.y / pixels.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Vector2 pixels = ScreenPixels();
    return {viewport.x * pixels.x, viewport.y * pixels.y, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera* Camera::FindWithTag(std::string_view tag) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() {
    if (Renderer* renderer = Renderer::Of(*this)) renderer->Add(*this);
}

void Camera::OnDisable() {
    if (_renderer != nullptr) _renderer->Remove(*this);
}

Camera::~Camera() {
    // Covers a camera destroyed while _renderer is still set, so the renderer is told before the
    // memory goes.
    if (_renderer != nullptr) _renderer->Remove(*this);
}

}  // namespace engine
