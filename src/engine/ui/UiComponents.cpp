/*
 * Connects the interface components to scene data and to the running engine. Register gives the
 * component types their data names, fields and callable methods; the readers above it check JSON
 * values and report a bad one through the FieldContext, while the Widget, Touchable and Tween
 * templates register the fields that related types share. Install is the runtime half: it adds the
 * router to the engine's systems, drives it from the input seam and gives it text and picture
 * sizes. A FontCache has to be among the systems before Install runs, since it is looked up once
 * there.
 */
#include "engine/ui/UiComponents.h"

#include <cmath>
#include <memory>
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/kernel/BoundMethod.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/ui/FontTextMeasure.h"
#include "engine/kernel/FieldContext.h"
#include "engine/kernel/FieldValue.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UiAnchor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiPlayTween.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"

namespace engine {
namespace {

// Reads a colour from a hex string or an array of numbers. `color` is assigned only after the
// whole value has passed its checks, so a refused value leaves the member as it was.
bool ReadColor(const Json& value, UiColor& color, FieldContext& context) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // Takes at most the first six characters; a string of the wrong length gets past this line
        // and is refused by the size test below.
        std::optional<UiColor> read = UiColor::FromHex(std::string_view(text).substr(0, 6));
        // The alpha pair is padded to a full colour so that FromHex can parse it, and comes back
        // as the red part: "ff800080" parses "800000" and gives an alpha of about 0.5. Six digits
        // take their alpha from white.
        std::optional<UiColor> alpha =
            text.size() == 8 ? UiColor::FromHex(text.substr(6, 2) + "0000") : std::optional<UiColor>(UiColor::White());
        if (!read || !alpha || (text.size() != 6 && text.size() != 8)) {
            return context.Fail("expected a colour \"rrggbb\" or \"rrggbbaa\"");
        }
        color = read->WithAlpha(alpha->r);
        return true;
    }
    const char* expected = "expected a colour [r, g, b] or [r, g, b, a], each from 0 to 1";
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return context.Fail(expected);
    // The fourth part stays 1 when the array has only three numbers, so [1, 0, 0] is an opaque
    // red.
    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return context.Fail(expected);
        double part = value[i].get<double>();
        if (!std::isfinite(part) || part < 0.0 || part > 1.0) return context.Fail(expected);
        parts[i] = static_cast<float>(part);
    }
    color = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// An enumeration written as its number, one of 0 to `last`.
template <typename E>
bool ReadEnum(const Json& value, E& member, int last, FieldContext& context) {
    // The range is tested as a long long before the narrowing to int, so a number such as
    // 4294967296 is refused instead of wrapping to 0. `last` has to be the highest enumerator, and
    // the values from 0 up to it must have no gaps.
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > last) {
        return context.Fail("expected a whole number from 0 to " + std::to_string(last));
    }
    member = static_cast<E>(value.get<int>());
    return true;
}

// Callbacks bound by name in data: one {"target": <id>, "component": <type>, "method": <name>} or an
// array of them, appended to the list. A method taking a bool gets `argument()` when one is given
// (a toggle's value); otherwise the methods take nothing.
bool ReadCallbacks(const Json& value, CallbackList& list, FieldContext& context,
                   std::function<bool()> argument = nullptr) {
    // A null binds nothing and counts as a good read.
    if (value.is_null()) return true;
    // A lone object is wrapped so that one loop serves both forms; the error path below gets an
    // index such as "[1]" only when the data really held an array.
    Json entries = value.is_object() ? Json::array({value}) : value;
    if (!entries.is_array()) return context.Fail("expected a method binding or an array of them");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FieldContext::Part part(context, value.is_array() ? "[" + std::to_string(i) + "]" : "");
        const ComponentType* type = nullptr;
        std::string method;
        Component* target = ReadMethodTarget(entries[i], context, type, method);
        // Reading stops at the first bad entry, but the bindings before it have already been added
        // to the list.
        if (target == nullptr) return false;
        // The callback may run long after loading, when its target could be gone. It therefore
        // holds a handle, looks the component up on each run and does nothing if there is none.
        Handle<Component> held(target);
        // The form without arguments is looked up first, so it wins if a type offers both under
        // one name. The method found is copied into the callback, which then needs no further
        // lookup by name.
        if (const ComponentType::Method<>* call = type->FindMethod<>(method)) {
            list.Add(target, method, [held, call = *call] {
                if (Component* live = held.Get()) call(*live);
            });
            continue;
        }
        // A bool method is considered only when the caller supplied `argument`; from a button's
        // onClick, naming one is reported as an error.
        const ComponentType::Method<bool>* withValue = argument ? type->FindMethod<bool>(method) : nullptr;
        if (withValue == nullptr) {
            FieldContext::Part methodPart(context, ".method");
            return context.Fail("\"" + type->Name() + "\" has no method \"" + method + "\" to call here");
        }
        // The argument is fetched when the callback runs, not when the data is read, so the method
        // gets the value of that moment.
        list.Add(target, method, [held, call = *withValue, argument] {
            if (Component* live = held.Get()) call(*live, argument());
        });
    }
    return true;
}

// Adds the alpha field that panels and widgets have in common. It goes through SetAlpha rather
// than a member pointer, after a range check.
template <typename T>
void ElementFields(ComponentFields<T>& fields) {
    fields.Field("alpha", [](T& element, const Json& value, FieldContext& context) {
        float alpha = 1.0f;
        if (!FieldValue<float>::Read(value, alpha, context)) return false;
        // Written as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(alpha >= 0.0f && alpha <= 1.0f)) return context.Fail("expected an alpha from 0 to 1");
        element.SetAlpha(alpha);
        return true;
    });
}

// Registers T under its data name with the fields common to widgets, and returns the field list so
// that the caller can chain the ones that only T has.
template <typename T>
ComponentFields<T> Widget(ComponentRegistry& registry, const char* name) {
    ComponentFields<T> fields = registry.Register<T>(name);
    ElementFields(fields);
    fields.Field("width", &T::width)
        .Field("height", &T::height)
        .Field("pivot", &T::pivot)
        .Field("depth", &T::depth)
        .Field("color", [](T& widget, const Json& value, FieldContext& context) { return ReadColor(value, widget.color, context); });
    return fields;
}

// The counterpart of Widget for things that take touches: registers the touch area's size and
// centre, then hands the list back for more fields.
template <typename T>
ComponentFields<T> Touchable(ComponentRegistry& registry, const char* name) {
    ComponentFields<T> fields = registry.Register<T>(name);
    fields.Field("size", &T::size).Field("center", &T::center);
    return fields;
}

// Registers a tween type with the timing, easing and callback settings of Tweener. `from` and `to`
// are taken from T, so their JSON form follows the type of those members: a number for TweenAlpha,
// a vector for TweenPosition. The play methods are registered by name, which lets callbacks in
// data start one tween when another finishes.
template <typename T>
ComponentFields<T> Tween(ComponentRegistry& registry, const char* name) {
    ComponentFields<T> fields = registry.Register<T>(name);
    fields.Field("from", &T::from)
        .Field("to", &T::to)
        .Field("delay", &T::delay)
        .Field("duration", &T::duration)
        .Field("ignoreTimeScale", &T::ignoreTimeScale)
        .Field("onFinished",
               [](T& tween, const Json& value, FieldContext& context) { return ReadCallbacks(value, tween.onFinished, context); })
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("ResetToBeginning", &Tweener::ResetToBeginning)
        .Field("method", [](T& tween, const Json& value, FieldContext& context) {
            // BounceOut is the highest method accepted; an enumerator added after it stays
            // unreachable from data until this bound moves.
            return ReadEnum(value, tween.method, static_cast<int>(TweenMethod::BounceOut), context);
        })
        .Field("style", [](T& tween, const Json& value, FieldContext& context) {
            // PingPong is the upper bound here, so data may give 0, 1 or 2.
            return ReadEnum(value, tween.style, static_cast<int>(TweenStyle::PingPong), context);
        });
    return fields;
}

}  // namespace

// The names given here are the ones scene data uses, so renaming one breaks the data that mentions
// it. The templates register the type themselves, and the calls chained after them add only what
// is particular to it.
void UiComponents::Register(ComponentRegistry& registry) {
    registry.Register<UiRoot>("UiRoot").Field("uiCamera", &UiRoot::uiCamera);
    ComponentFields<UiPanel> panel = registry.Register<UiPanel>("UiPanel");
    ElementFields(panel);
    panel.Field("depth", &UiPanel::depth).Field("blocksTouches", &UiPanel::blocksTouches);

    Widget<UiWidget>(registry, "UiWidget");
    Widget<UiSprite>(registry, "UiSprite")
        .Field("atlas",
               [](UiSprite& sprite, const Json& value, FieldContext& context) {
                   if (!FieldValue<std::string>::Read(value, sprite.atlas, context)) return false;
                   // Reached only after the name was read successfully: the atlas is made known to
                   // the cache while the data loads, rather than at the sprite's first use.
                   AtlasCache::WantInRunningEngine(sprite.atlas);
                   return true;
               })
        .Field("spriteName", &UiSprite::spriteName)
        .Field("fillAmount", &UiSprite::fillAmount)
        .Field("flipX", &UiSprite::flipX)
        .Field("flipY", &UiSprite::flipY)
        .Field("type", [](UiSprite& sprite, const Json& value, FieldContext& context) {
            return ReadEnum(value, sprite.type, static_cast<int>(UiSpriteType::Filled), context);
        });
    Widget<UiLabel>(registry, "UiLabel")
        .Field("text", &UiLabel::text)
        .Field("fontSize", &UiLabel::fontSize, 1, 512)
        .Field("outline", &UiLabel::outline)
        .Field("lineSpacing", &UiLabel::lineSpacing)
        .Field("outlineColor",
               [](UiLabel& label, const Json& value, FieldContext& context) { return ReadColor(value, label.outlineColor, context); })
        .Field("alignment", [](UiLabel& label, const Json& value, FieldContext& context) {
            return ReadEnum(value, label.alignment, static_cast<int>(UiTextAlignment::Right), context);
        });

    Touchable<UiTouchable>(registry, "UiTouchable");
    Touchable<UiButton>(registry, "UiButton")
        .Field("isEnabled", &UiButton::isEnabled)
        .Field("onClick",
               [](UiButton& button, const Json& value, FieldContext& context) { return ReadCallbacks(value, button.onClick, context); })
        .Field("tweenTarget", &UiButton::tweenTarget)
        .Field("pressedColor",
               [](UiButton& button, const Json& value, FieldContext& context) { return ReadColor(value, button.pressedColor, context); })
        .Field("disabledColor", [](UiButton& button, const Json& value, FieldContext& context) {
            return ReadColor(value, button.disabledColor, context);
        });
    Touchable<UiToggle>(registry, "UiToggle")
        .Field("group", &UiToggle::group)
        .Field("startsActive", &UiToggle::startsActive)
        .Field("optionCanBeNone", &UiToggle::optionCanBeNone)
        .Field("activeSprite", &UiToggle::activeSprite)
        .Field("onChange",
               [](UiToggle& toggle, const Json& value, FieldContext& context) {
                   // The toggle is captured by reference in a callback kept in its own list, and
                   // Value is asked on each run, so a bound bool method receives the state at the
                   // time of the change.
                   return ReadCallbacks(value, toggle.onChange, context, [&toggle] { return toggle.Value(); });
               })
        .Method("SetOn", &UiToggle::SetValue);
    Touchable<UiInput>(registry, "UiInput")
        .Field("value", &UiInput::value)
        .Field("label", &UiInput::label)
        .Field("characterLimit", &UiInput::characterLimit, 0, 100000)
        .Field("defaultText", &UiInput::defaultText)
        .Field("onChange",
               [](UiInput& input, const Json& value, FieldContext& context) { return ReadCallbacks(value, input.onChange, context); })
        .Field("onSubmit",
               [](UiInput& input, const Json& value, FieldContext& context) { return ReadCallbacks(value, input.onSubmit, context); })
        .Field("inputType", [](UiInput& input, const Json& value, FieldContext& context) {
            return ReadEnum(value, input.inputType, static_cast<int>(UiInputType::Password), context);
        })
        .Field("validation", [](UiInput& input, const Json& value, FieldContext& context) {
            return ReadEnum(value, input.validation, static_cast<int>(UiInputValidation::Digits), context);
        });

    registry.Register<UiParticles>("UiParticles");
    registry.Register<UiAnchor>("UiAnchor").Field("side", [](UiAnchor& anchor, const Json& value, FieldContext& context) {
        // 2 is Side::Right, the last of the three sides.
        return ReadEnum(value, anchor.side, 2, context);
    });
    registry.Register<UiPlayTween>("UiPlayTween")
        .Method("Play", &UiPlayTween::Play)
        .Field("tween", &UiPlayTween::tween)
        .Field("resetOnPlay", &UiPlayTween::resetOnPlay)
        .Field("hideAfterReverse", &UiPlayTween::hideAfterReverse)
        .Field("direction", [](UiPlayTween& play, const Json& value, FieldContext& context) {
            // Has its own check because ReadEnum starts at 0 and this setting goes down to -1.
            if (!value.is_number_integer() || value.get<long long>() < -1 || value.get<long long>() > 1) {
                return context.Fail("expected 1 (forward), -1 (reverse) or 0 (each way in turn)");
            }
            play.direction = value.get<int>();
            return true;
        });

    Tween<TweenPosition>(registry, "TweenPosition").Field("worldSpace", &TweenPosition::worldSpace);
    Tween<TweenScale>(registry, "TweenScale");
    Tween<TweenRotation>(registry, "TweenRotation");
    Tween<TweenAlpha>(registry, "TweenAlpha");
}

// Sets up the interface for an engine and returns the router, which the engine's systems own. Each
// call adds another router.
UiRouter& UiComponents::Install(Engine& engine) {
    UiRouter& router = engine.Systems().Add(std::make_unique<UiRouter>(engine));
    Input& input = Input::Of(engine);
    // Input steps first so that the router works on this frame's touches; the other way round it
    // would act on the state from the frame before. The callback holds references to both, so they
    // must live as long as the seam can run.
    engine.SetSeam(FrameSeam::Input, [&input, &router] {
        input.Step();
        router.Step(input);
    });
    // Without a font cache the router is given no text measure here. The measure is handed to the
    // systems as well, which keeps the pointer passed to the router valid while they hold it.
    if (FontCache* fonts = engine.Systems().Find<FontCache>()) {
        router.SetTextMeasure(&engine.Systems().Add(std::make_unique<FontTextMeasureSystem>(*fonts)));
    }
    // Answers how large a sprite's picture is. The atlas cache is looked up on each question, not
    // once as the font cache is, so it may be added after Install. The answer is nullopt when
    // there is no cache, the atlas name is empty, or the atlas or frame is not found.
    router.SetPictureSizes([&engine](const std::string& atlas, const std::string& sprite) -> std::optional<Vector2> {
        AtlasCache* cache = engine.Systems().Find<AtlasCache>();
        // `found` shares ownership of the atlas, which keeps the frame pointer below usable until
        // the size has been copied out.
        std::shared_ptr<const Atlas> found = cache != nullptr && !atlas.empty() ? cache->Find(atlas) : nullptr;
        const AtlasFrame* frame = found != nullptr ? found->FindFrame(sprite) : nullptr;
        if (frame == nullptr) return std::nullopt;
        return Vector2{static_cast<float>(frame->sourceW), static_cast<float>(frame->sourceH)};
    });
    return router;
}

}  // namespace engine
