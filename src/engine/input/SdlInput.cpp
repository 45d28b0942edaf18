// Input::HandleSdlEvent: a window's SDL events as the engine's raw input.
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"

namespace engine {
namespace {

// The arithmetic needs Key to list A to Z and Alpha0 to Alpha9 without gaps, in the order of SDL's
// key codes. SDLK_c is 2 past SDLK_a, so it gives the third letter, Key::C. Reordering TV_KEYS
// would silently map letters or digits wrongly.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    }
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

// SDL counts y down from the top edge, the engine up from the bottom. In a window 720 high, y 0
// becomes 719 and y 719 becomes 0.
Vector2 Input::FromWindow(float x, float y) const {
    return {x, static_cast<float>(_screenHeight - 1) - y};
}

// Maps SDL's pair of device and finger to a small id that stays the same until the finger is
// forgotten. Only a starting finger is added to the list.
int Input::ScreenFinger(std::int64_t device, std::int64_t finger, bool starting) {
    for (const ScreenFingerId& known : _screenFingers) {
        if (known.device == device && known.finger == finger) return known.id;
    }
    // A move or lift of a finger not in the list, as after a loss of focus cleared it, gets -1,
    // and the caller drops the event.
    if (!starting) return -1;
    // Takes the lowest free id: with the first two in use and the first then lifted, the next
    // finger gets the first again.
    int id = FirstScreenFinger;
    while (std::any_of(_screenFingers.begin(), _screenFingers.end(),
                       [id](const ScreenFingerId& f) { return f.id == id; })) {
        ++id;
    }
    _screenFingers.push_back({device, finger, id});
    return id;
}

void Input::ForgetScreenFinger(int fingerId) {
    std::erase_if(_screenFingers, [fingerId](const ScreenFingerId& f) { return f.id == fingerId; });
}

// Only queues events. The left mouse button acts as finger 0, while touches get their ids from
// ScreenFinger. False means that the event gave the engine nothing.
bool Input::HandleSdlEvent(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse click; taking both would make two fingers out
            // of one.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp;
            Queue({kind, 0, FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            return true;
        }
        case SDL_MOUSEMOTION:
            // A pointer moving with the left button up is no finger on the screen.
            if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0) return false;
            Queue({Kind::FingerMove, 0,
                   FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            // The reverse case: a touch that SDL made from the mouse, which the mouse cases
            // already cover.
            if (f.touchId == SDL_MOUSE_TOUCHID) return false;
            int id = ScreenFinger(f.touchId, f.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            // Touch positions come as fractions of the window.
            Vector2 at =
                FromWindow(f.x * static_cast<float>(_screenWidth - 1), f.y * static_cast<float>(_screenHeight - 1));
            Kind kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown
                        : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                     : Kind::FingerMove;
            // Frees the id for the next finger down; the local copy still goes out with the
            // FingerUp.
            if (kind == Kind::FingerUp) ForgetScreenFinger(id);
            Queue({kind, id, at});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats count as handled but queue nothing, so holding a key gives a single KeyDown.
            if (event.key.repeat != 0) return true;
            std::optional<Key> key = KeyOf(event.key.keysym.sym);
            if (!key) return false;
            Queue({event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, 0, {}, *key});
            return true;
        }
        case SDL_TEXTINPUT: {
            InputEvent typed;
            typed.kind = Kind::Text;
            typed.text = event.text.text;
            Queue(typed);
            return true;
        }
        case SDL_WINDOWEVENT:
            // Keys let go and fingers lifted while another window had the focus never arrive.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            // Walks the enum by number, which works because Key runs from 0 to KeyCount - 1
            // without gaps.
            for (int k = 0; k < KeyCount; ++k) {
                if (_held[static_cast<std::size_t>(k)]) Queue({Kind::KeyUp, 0, {}, static_cast<Key>(k)});
            }
            // With the list cleared as well, late moves of these fingers are ignored until each is
            // pressed anew.
            for (const Touch& touch : _touches) Queue({Kind::FingerCancel, touch.fingerId, touch.position});
            _screenFingers.clear();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
