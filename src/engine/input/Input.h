#pragma once

// The engine's input: touches, keys, the back key and the screen size, as they stand in the
// running frame. Devices and scripts feed raw events at any time; the frame's input step (the
// engine's Input seam, first in the frame) turns those queued since into this frame's state.
//
//     engine::Input& input = engine::Input::Of(engine);
//     for (const engine::Touch& touch : input.Touches()) {       // finger order, stable
//         if (touch.phase == engine::TouchPhase::Began) ...
//     }
//     if (input.KeyHeld(engine::Key::A)) ...                      // down now
//     if (input.KeyPressed(engine::Key::W)) ...                   // went down this frame
//     if (input.BackKeyPressed()) ...                             // Escape
//     input.TypedText()                                           // UTF-8 typed since the last frame
//
// Typed text comes from a window's text entry or as Text events (InputEvent::Kind::Text, which a
// script queues too); the input step gathers it for the frame, and the interface router hands it
// to the focused input then.
//
// A touch that begins and ends between two frames is seen as Began in one frame and Ended in the
// next; a key pressed and let go between frames is pressed in one and released in the next. Every
// touch reaches game code, also one that the interface handles.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/kernel/SystemSet.h"
#include "engine/kernel/Vector2.h"

union SDL_Event;

namespace engine {

class Engine;

class Input final : public EngineSystem {
public:
    static constexpr int DefaultScreenWidth = 1280;
    static constexpr int DefaultScreenHeight = 720;
    // Fingers of a touch screen get ids from here up; 0 is the left mouse button.
    static constexpr int FirstScreenFinger = 1;

    // Installs the input step on the engine's Input seam.
    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The engine's input, added to its systems the first time it is asked for.
    static Input& Of(Engine& engine);

    const std::vector<Touch>& Touches() const { return _touches; }
    std::size_t TouchCount() const { return _touches.size(); }
    const Touch& GetTouch(std::size_t index) const { return _touches[index]; }

    bool KeyHeld(Key key) const { return _held[Index(key)]; }
    bool KeyPressed(Key key) const { return _pressed[Index(key)]; }
    bool KeyReleased(Key key) const { return _released[Index(key)]; }
    bool BackKeyPressed() const { return KeyPressed(Key::Escape); }
    // The text typed for this frame, in the order typed; empty when nothing was.
    const std::string& TypedText() const { return _typed; }

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    // Sizes below 1 are taken as 1.
    void SetScreenSize(int width, int height);

    // Raw events, seen from the next input step on.
    void Queue(const InputEvent& event) { _queue.push_back(event); }
    // A window's event: the left mouse button as finger 0, touch-screen fingers from
    // FirstScreenFinger, keys (Escape is the back key), typed text; pixel y is turned to point up with the screen
    // size. Key repeats and the mouse events SDL makes up from touches are left out. False when the
    // event is not input.
    bool HandleSdlEvent(const SDL_Event& event);

    // Events of a script, fed at the frames they name, counted from the frame this is called in
    // (frame 1 is the next one); replaces an earlier script.
    void SetScript(InputScript script);

    // The frame's input step; the engine runs it through the Input seam.
    void Step();
    // The number of the engine's frame whose input this is.
    std::int64_t Frame() const { return _frame; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    // Applies one event; false when it must wait for the next step.
    bool Apply(const InputEvent& event, std::vector<int>& waitingFingers, std::vector<bool>& waitingKeys);
    Touch* FindTouch(int fingerId);
    int ScreenFinger(std::int64_t device, std::int64_t finger, bool starting);
    void ForgetScreenFinger(int fingerId);
    Vector2 FromWindow(float x, float y) const;

    std::vector<Touch> _touches;
    std::vector<bool> _held = std::vector<bool>(KeyCount, false);
    std::vector<bool> _pressed = std::vector<bool>(KeyCount, false);
    std::vector<bool> _released = std::vector<bool>(KeyCount, false);
    std::string _typed;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _stepQueue;
    std::vector<int> _waitingFingers;
    std::vector<bool> _waitingKeys;
    std::optional<InputScript> _script;
    std::int64_t _scriptStart = 0;
    Engine* _engine;
    std::int64_t _frame = 0;
    int _screenWidth = DefaultScreenWidth;
    int _screenHeight = DefaultScreenHeight;

    struct ScreenFingerId {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };
    std::vector<ScreenFingerId> _screenFingers;
};

}  // namespace engine
