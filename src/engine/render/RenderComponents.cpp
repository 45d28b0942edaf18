/*
 * Ties the render components to scene data and the renderer to the engine. Register gives each
 * component type its data name and, for each field, either a plain member (some with a range) or a
 * reader that checks the JSON value and then stores it or passes it to a setter. A reader that
 * refuses a value returns false, with the reason left in the FieldContext. Install is the separate
 * start-up step: it opens the font, adds the caches and the renderer as systems, and hooks drawing
 * into the frame.
 */
#include "engine/render/RenderComponents.h"

#include <cmath>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteClip.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// [r, g, b] or [r, g, b, a], each from 0 to 1.
bool ReadColor(const Json& value, Color& color, FieldContext& context) {
    // The size is settled first, so the loop below cannot run past the four parts.
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        return context.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    }
    // Alpha stays 1 when only three parts are given: [1, 0, 0] reads as opaque red.
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return context.Fail("expected numbers from 0 to 1");
        double part = value[i].get<double>();
        if (!std::isfinite(part) || part < 0.0 || part > 1.0) return context.Fail("expected numbers from 0 to 1");
        parts[i] = static_cast<float>(part);
    }
    // Written only once every part has passed, so a refused colour leaves the component's earlier
    // one whole.
    color = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// Reads a whole number from 0 to count - 1, as used for enum fields: a count of 9 takes 0 to 8.
// The type is checked before the value is fetched, and the range is compared as long long, so a
// number too big for int is refused before the narrowing below. `chosen` is untouched on failure.
bool ReadChoice(const Json& value, int count, int& chosen, FieldContext& context) {
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() >= count) {
        return context.Fail("expected a whole number from 0 to " + std::to_string(count - 1));
    }
    chosen = value.get<int>();
    return true;
}

// Zero is refused along with negative numbers. `out` may be the component's own member, so it is
// written only after the checks and keeps its default on failure.
bool ReadPositive(const Json& value, float& out, FieldContext& context) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0.0) {
        return context.Fail("expected a number above 0");
    }
    out = value.get<float>();
    return true;
}

// Adds the fields that all the sprite types share. T needs SetAtlas, SetFrame, SetColor, SetFlipX,
// SetFlipY and SetVisible; each reader fills a local first and calls the setter only when the read
// succeeded, so a bad value never reaches the sprite.
template <class T>
void SpriteFields(ComponentFields<T> fields) {
    fields
        .Field("atlas",
               [](T& sprite, const Json& value, FieldContext& context) {
                   std::string name;
                   if (!FieldValue<std::string>::Read(value, name, context)) return false;
                   // Announces the atlas while the data is still being read, rather than when the
                   // sprite is first drawn.
                   AtlasCache::WantInRunningEngine(name);
                   sprite.SetAtlas(name);
                   return true;
               })
        .Field("frame",
               [](T& sprite, const Json& value, FieldContext& context) {
                   std::string name;
                   if (!FieldValue<std::string>::Read(value, name, context)) return false;
                   // Nothing here checks that the atlas holds this frame, so a misspelt name gets
                   // through the reading of the data.
                   sprite.SetFrame(name);
                   return true;
               })
        .Field("color",
               [](T& sprite, const Json& value, FieldContext& context) {
                   Color color;
                   if (!ReadColor(value, color, context)) return false;
                   sprite.SetColor(color);
                   return true;
               })
        .Field("flipX",
               [](T& sprite, const Json& value, FieldContext& context) {
                   bool flip = false;
                   if (!FieldValue<bool>::Read(value, flip, context)) return false;
                   sprite.SetFlipX(flip);
                   return true;
               })
        .Field("flipY",
               [](T& sprite, const Json& value, FieldContext& context) {
                   bool flip = false;
                   if (!FieldValue<bool>::Read(value, flip, context)) return false;
                   sprite.SetFlipY(flip);
                   return true;
               })
        .Field("visible", [](T& sprite, const Json& value, FieldContext& context) {
            bool visible = true;
            if (!FieldValue<bool>::Read(value, visible, context)) return false;
            // This is Drawable's drawing switch, not the component's enabled state: a sprite read
            // with false stays with its renderer and is only not drawn.
            sprite.SetVisible(visible);
            return true;
        });
}

}  // namespace

// The strings are what scene data must use, so renaming one breaks the data that names it, while a
// C++ member can be renamed freely as long as its string stays.
void RenderComponents::Register(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("orthographicSize",
               [](Camera& camera, const Json& value, FieldContext& context) {
                   return ReadPositive(value, camera.orthographicSize, context);
               })
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags",
               [](Camera& camera, const Json& value, FieldContext& context) {
                   int flags = 0;
                   if (!ReadChoice(value, 2, flags, context)) return false;
                   // ReadChoice has let through only 0 or 1, so the cast cannot make a value from
                   // any other number.
                   camera.clearFlags = static_cast<Camera::ClearFlags>(flags);
                   return true;
               })
        .Field("backgroundColor", [](Camera& camera, const Json& value, FieldContext& context) {
            return ReadColor(value, camera.backgroundColor, context);
        });

    SpriteFields(registry.Register<Sprite>("Sprite"));
    // SpriteFields returns nothing to chain on, so the registration is held in a variable and the
    // type's own fields are added after the shared ones.
    auto sliced = registry.Register<SlicedSprite>("SlicedSprite");
    SpriteFields(sliced);
    sliced.Field("dimensions", &SlicedSprite::dimensions);
    auto filled = registry.Register<FilledSprite>("FilledSprite");
    SpriteFields(filled);
    filled.Field("fillAmount", [](FilledSprite& sprite, const Json& value, FieldContext& context) {
        float amount = 1.0f;
        if (!FieldValue<float>::Read(value, amount, context)) return false;
        // Goes through the setter, unlike `dimensions` above, which is bound straight to its
        // member.
        sprite.SetFillAmount(amount);
        return true;
    });
    auto clipped = registry.Register<ClippedSprite>("ClippedSprite");
    SpriteFields(clipped);
    clipped.Field("clipBottomLeft", &ClippedSprite::clipBottomLeft).Field("clipTopRight", &ClippedSprite::clipTopRight);

    registry.Register<SpriteAnimator>("SpriteAnimator")
        .Field("libraries",
               [](SpriteAnimator& animator, const Json& value, FieldContext& context) {
                   if (!FieldValue<std::vector<std::string>>::Read(value, animator.libraries, context)) return false;
                   // Runs only after the whole list has been read, so a list that fails to read
                   // asks for no clips.
                   for (const std::string& name : animator.libraries) SpriteClipCache::WantInRunningEngine(name);
                   return true;
               })
        .Field("defaultClip", &SpriteAnimator::defaultClip)
        .Field("playAutomatically", &SpriteAnimator::playAutomatically);

    // The ranges keep to what ParticleSystem can work with. A lifetime of 0 is allowed: such a
    // particle is gone at the next Simulate, and if drawn before that it already has its end size
    // and colour. Speed, angle and gravity have no range; a negative gravity makes particles rise.
    // A maxParticles of 0 emits nothing at all, the burst included.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("burstCount", &ParticleSystem::burstCount, 0, ParticleSystem::MostParticles)
        .Field("emissionRate", &ParticleSystem::emissionRate, 0.0f, 100000.0f)
        .Field("duration", &ParticleSystem::duration, 0.0f, 3600.0f)
        .Field("lifetime", &ParticleSystem::lifetime, 0.0f, 3600.0f)
        .Field("speed", &ParticleSystem::speed)
        .Field("angle", &ParticleSystem::angle)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startSize", &ParticleSystem::startSize, 0.0f, 1000.0f)
        .Field("endSize", &ParticleSystem::endSize, 0.0f, 1000.0f)
        .Field("startColor", [](ParticleSystem& particles, const Json& value,
                                FieldContext& context) { return ReadColor(value, particles.startColor, context); })
        .Field("endColor", [](ParticleSystem& particles, const Json& value,
                              FieldContext& context) { return ReadColor(value, particles.endColor, context); })
        .Field("atlas",
               [](ParticleSystem& particles, const Json& value, FieldContext& context) {
                   if (!FieldValue<std::string>::Read(value, particles.atlas, context)) return false;
                   // The name is wanted even if no frame is given, although Draw uses the atlas
                   // only when both are set and otherwise draws plain squares.
                   AtlasCache::WantInRunningEngine(particles.atlas);
                   return true;
               })
        .Field("frame", &ParticleSystem::frame)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles, 0, ParticleSystem::MostParticles);

    registry.Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("fontSize",
               [](TextMesh& label, const Json& value, FieldContext& context) {
                   // The limits, like the 0 to 64 for outlineWidth below, lie within what
                   // FontCache::Font clamps to, so a size or outline from data is not altered
                   // there when passed on as it is.
                   if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 512) {
                       return context.Fail("expected a font size from 1 to 512 pixels");
                   }
                   label.fontSize = value.get<int>();
                   return true;
               })
        .Field("pixelsPerUnit", [](TextMesh& label, const Json& value,
                                   FieldContext& context) { return ReadPositive(value, label.pixelsPerUnit, context); })
        .Field("color", [](TextMesh& label, const Json& value,
                           FieldContext& context) { return ReadColor(value, label.color, context); })
        .Field("outlineColor", [](TextMesh& label, const Json& value,
                                  FieldContext& context) { return ReadColor(value, label.outlineColor, context); })
        .Field("outlineWidth", &TextMesh::outlineWidth, 0, 64)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("anchor", [](TextMesh& label, const Json& value, FieldContext& context) {
            int anchor = 0;
            if (!ReadChoice(value, 9, anchor, context)) return false;
            // The number is the enumerator's value, so reordering Anchor would change what
            // existing data means.
            label.anchor = static_cast<TextMesh::Anchor>(anchor);
            return true;
        });
}

// Takes over the renderer and gives back a plain pointer to it, owned by the engine's systems. The
// font is the only step that reports failure, and it comes first: on null nothing has been added
// to the engine, `error` holds the reason, and the renderer passed in is destroyed on return.
Renderer* RenderComponents::Install(Engine& engine, std::unique_ptr<Renderer> renderer, std::string& error) {
    std::unique_ptr<FontCache> fonts = FontCache::Create(error);
    if (fonts == nullptr) return nullptr;
    // Added oldest first: the renderer goes first at shutdown, before the fonts its text came from.
    engine.Systems().Add(std::move(fonts));
    engine.Systems().Add(std::make_unique<AtlasCache>(engine));
    engine.Systems().Add(std::make_unique<SpriteClipCache>(engine));
    // `renderer` is empty after the move, so the rest of the method must use `added`.
    Renderer& added = engine.Systems().Add(std::move(renderer));
    // The capture refers to the renderer itself, not to a local, so it outlives this call; it must
    // not be run once the renderer is gone.
    engine.SetSeam(FrameSeam::Render, [&added] { added.RenderFrame(); });
    return &added;
}

}  // namespace engine
