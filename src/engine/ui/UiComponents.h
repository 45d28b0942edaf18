#pragma once

namespace engine {

class ComponentRegistry;

// Registers the interface's component types and the fields scene data may set:
//   UiRoot; UiPanel {depth, blocksTouches}; UiWidget {width, height, pivot, depth, color, alpha};
//   UiSprite (+ atlas, spriteName, type, fillAmount, flipX, flipY); UiLabel (+ text, fontSize,
//   outline, outlineColor, alignment, lineSpacing); UiTouchable {size, center}; UiButton (+ isEnabled,
//   pressedColor, disabledColor, tweenTarget); UiToggle (+ group, startsActive, optionCanBeNone,
//   activeSprite); UiInput (+ value, label, inputType, validation, characterLimit, defaultText);
//   UiPlayTween {tween, direction, resetOnPlay};
//   TweenPosition, TweenScale, TweenRotation, TweenAlpha {from, to, method, style, delay,
//   duration, ignoreTimeScale} (+ worldSpace for positions).
// Colours are [r, g, b] or [r, g, b, a] from 0 to 1, or "rrggbb" / "rrggbbaa" text; enumerations are
// their numbers.
class UiComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
