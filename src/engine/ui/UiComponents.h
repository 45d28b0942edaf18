#pragma once

namespace engine {

class ComponentRegistry;
class Engine;
class UiRouter;

// Registers the interface's component types and the fields scene data may set:
//   UiRoot {uiCamera}; UiPanel {depth, blocksTouches}; UiWidget {width, height, pivot, depth, color, alpha};
//   UiSprite (+ atlas, spriteName, type, fillAmount, flipX, flipY); UiLabel (+ text, fontSize,
//   outline, outlineColor, alignment, lineSpacing); UiTouchable {size, center}; UiButton (+ isEnabled,
//   pressedColor, disabledColor, tweenTarget); UiToggle (+ group, startsActive, optionCanBeNone,
//   activeSprite); UiInput (+ value, label, inputType, validation, characterLimit, defaultText);
//   UiParticles (beside a ParticleSystem); UiPlayTween {tween, direction, resetOnPlay, hideAfterReverse};
//   TweenPosition, TweenScale, TweenRotation, TweenAlpha {from, to, method, style, delay,
//   duration, ignoreTimeScale} (+ worldSpace for positions).
// Callbacks bound by name: UiButton onClick, UiToggle onChange (methods without arguments, or taking
// the toggle's new value), UiInput onChange and onSubmit, every tween's onFinished; each one
// {"target": <id>, "component": <type>, "method": <name>} or an array of them. The tweens offer
// PlayForward, PlayReverse and ResetToBeginning, toggles SetOn(bool) and UiPlayTween Play to bind to.
// Colours are [r, g, b] or [r, g, b, a] from 0 to 1, or "rrggbb" / "rrggbbaa" text; enumerations are
// their numbers.
class UiComponents {
public:
    static void Register(ComponentRegistry& registry);
    // Adds the interface router to the engine and routes the input's touches through it in the
    // input step, before any update sees them; labels measure with the renderer's font and sprites
    // size to its atlases. Call after the renderer's own systems are in.
    static UiRouter& Install(Engine& engine);
};

}  // namespace engine
