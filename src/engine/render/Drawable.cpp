/*
 * Joins a drawable to its renderer while it is enabled, and takes it out again on disable or
 * destruction.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Renderer.h"

namespace engine {

void Drawable::OnEnable() {
    if (Renderer* renderer = Renderer::Of(*this)) renderer->Add(*this);
}

void Drawable::OnDisable() {
    if (_renderer != nullptr) _renderer->Remove(*this);
}

Drawable::~Drawable() {
    if (_renderer != nullptr) _renderer->Remove(*this);
}

}  // namespace engine
