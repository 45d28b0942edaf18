#pragma once

#include <memory>
#include <string>

namespace engine {

class ComponentRegistry;
class Engine;
class Renderer;

// The presentation's component types for scene data ("Camera", "Sprite", "SlicedSprite",
// "FilledSprite", "ClippedSprite", "SpriteAnimator", "ParticleSystem", "TextMesh"), and the
// systems they need.
class RenderComponents {
public:
    static void Register(ComponentRegistry& registry);

    // Adds the font cache, the atlas and clip caches and the renderer to the engine, and draws
    // every frame in its Render seam. Call before the first scene. Null, with the reason in
    // `error`, when the font is missing.
    static Renderer* Install(Engine& engine, std::unique_ptr<Renderer> renderer, std::string& error);
};

}  // namespace engine
