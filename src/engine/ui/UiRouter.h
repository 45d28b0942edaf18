#pragma once

// Gives touches to the interface: each touch goes to the topmost active, enabled touchable
// (engine/ui/UiTouchable.h) under it on the interface camera, and to no other (no click-through).
// Topmost means the highest panel depth, then the highest widget depth, then the later in the
// scene. An active blocking panel swallows the touches that nothing of its own depth or above
// takes. Game code keeps reading the raw touches from the input; it may ask whether a touch began
// on the interface.
//
//     auto& router = host.Systems().Add<engine::UiRouter>(std::make_unique<engine::UiRouter>(host));
//     router.SetScreenToWorld([&](engine::Vector2 pixels) { return uiCamera.ScreenToWorld(pixels); });
//     router.Touch(0, engine::UiTouchPhase::Began, {640, 360});
//
// A press is a finger going down on a touchable and coming up on the same one; the click then goes
// to it once. Text typed while a text input has the focus goes to it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/Handle.h"
#include "engine/kernel/SystemSet.h"
#include "engine/kernel/Vector2.h"

namespace engine {

class Component;
class Engine;
class Input;
class TextMeasure;
class UiTouchable;

enum class UiTouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

class UiRouter : public EngineSystem {
public:
    explicit UiRouter(Engine& engine);

    // The router of the component's engine, or null when none was installed.
    static UiRouter* Of(const Component& component);

    // How a screen point (pixels, y up) becomes a world point of the interface camera: unless set,
    // through the camera of the first active interface root (the point itself without one).
    void SetScreenToWorld(std::function<Vector2(Vector2)> convert) { _screenToWorld = std::move(convert); }
    Vector2 ScreenToWorld(Vector2 pixels) const;

    struct Hit {
        UiTouchable* target = nullptr;
        bool blocked = false;  // a blocking panel swallowed it
        bool Taken() const { return target != nullptr || blocked; }
    };
    // What a touch at this world point of the interface camera would reach.
    Hit HitTest(Vector2 worldPoint) const;

    // Routes the frame's touches of the input, in its order, and its typed text and editing keys
    // (Backspace, Return) to the focused input. Without the platform's text entry (headless runs)
    // the letter, digit and space keys type too, so that scripted keys can fill a text input.
    void Step(const Input& input);
    // One touch of the frame, in screen pixels.
    void Touch(int fingerId, UiTouchPhase phase, Vector2 screenPixels);
    // Whether this finger's touch began on the interface (on a touchable or a blocking panel); a
    // touch that ended keeps its answer until the next input step, for game code of that frame.
    bool IsTouchOnInterface(int fingerId) const;
    // What this finger pressed and still holds, or null.
    UiTouchable* Pressed(int fingerId) const;

    // Typing goes to the focused touchable; focus moves with a press elsewhere.
    UiTouchable* Focused() const { return _focused.Get(); }
    void SetFocus(UiTouchable* touchable);
    // Types at once; a window's typed text comes through the input step instead (Input::TypedText).
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();
    // Switches the platform's text entry on and off with the focus (SDL text input in a window).
    void SetTextEntrySwitch(std::function<void(bool)> onOff) { _textEntry = std::move(onOff); }

    // How labels measure their text; the renderer's text installs the real one.
    void SetTextMeasure(TextMeasure* measure) { _measure = measure; }
    TextMeasure* Measure() const { return _measure; }
    // Where pictures' untrimmed pixel sizes come from (the renderer's atlases).
    using PictureSizes = std::function<std::optional<Vector2>(const std::string& atlas, const std::string& sprite)>;
    void SetPictureSizes(PictureSizes lookup) { _pictureSizes = std::move(lookup); }
    std::optional<Vector2> PictureSize(const std::string& atlas, const std::string& sprite) const {
        return _pictureSizes ? _pictureSizes(atlas, sprite) : std::nullopt;
    }

private:
    struct Finger {
        Handle<UiTouchable> pressed;
        bool onInterface = false;
        bool ended = false;  // forgotten at the next input step
    };

    Finger* FindFinger(int fingerId);
    const Finger* FindFinger(int fingerId) const;

    Engine* _engine;
    std::function<Vector2(Vector2)> _screenToWorld;
    std::function<void(bool)> _textEntry;
    std::vector<std::pair<int, Finger>> _fingers;  // a few at a time, kept for their room
    Handle<UiTouchable> _focused;
    TextMeasure* _measure = nullptr;
    PictureSizes _pictureSizes;
};

}  // namespace engine
