/*
 * Checks how queued events, SDL events and scripts become the touches and keys that a frame sees.
 * Events are put in a queue and take effect when the engine runs its next frame, so a test queues
 * first, runs a frame and then reads the state. A finger or key passes through at most one begin
 * or end per frame, and what does not fit waits for a later frame, which keeps short taps visible.
 * SDL events are first translated to the engine's own fingers, keys and upward y axis. Scripts
 * feed the same state by frame number, counted from the frame in which the script is set.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using enginetest::FrameSeconds;
using Kind = engine::InputEvent::Kind;

// Writes the touches as one line, such as "0:Began(10,20) ", with a space after each one, the last
// included. Positions are cut to whole numbers, so 1.5 would show as 1.
std::string Describe(const Input& input) {
    std::string text;
    // Indexed by the numeric value of the phase, so the names must stand in the order in which
    // TouchPhase declares its members.
    static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    for (const Touch& t : input.Touches()) {
        text += std::to_string(t.fingerId) + ":" + phases[static_cast<int>(t.phase)] + "(" +
                std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)) +
                ") ";
    }
    return text;
}

class InputTest : public ::testing::Test {
protected:
    // Runs one frame and returns the touches as they stand after it. Events queued before the call
    // are what the frame takes in.
    std::string Frame() {
        _engine.RunFrame(FrameSeconds);
        return Describe(_input);
    }
    void Finger(Kind kind, int finger, float x, float y) { _input.Queue({kind, finger, {x, y}}); }
    // The finger and position slots are filled with neutral values just to reach the key, which is
    // the fourth member of the event.
    void KeyEvent(Kind kind, Key key) { _input.Queue({kind, 0, {}, key}); }

    engine::Engine _engine;
    // Bound to the input of the engine above, so it must be declared after it: members are
    // initialized in the order of declaration.
    Input& _input = Input::Of(_engine);
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOnePerFrame) {
    EXPECT_EQ(Frame(), "");
    Finger(Kind::FingerDown, 0, 10, 20);
    EXPECT_EQ(Frame(), "0:Began(10,20) ");
    EXPECT_EQ(Frame(), "0:Stationary(10,20) ");
    Finger(Kind::FingerMove, 0, 12, 25);
    // Moves within a frame are merged. The touch shows the last place, and its delta spans both
    // moves: from (10,20) to (15,30) is (5,10).
    Finger(Kind::FingerMove, 0, 15, 30);
    EXPECT_EQ(Frame(), "0:Moved(15,30) ");
    EXPECT_EQ(_input.GetTouch(0).deltaPosition, (Vector2{5, 10}));
    Finger(Kind::FingerMove, 0, 15, 30);  // no change of place
    EXPECT_EQ(Frame(), "0:Stationary(15,30) ");
    EXPECT_EQ(_input.GetTouch(0).deltaPosition, Vector2::Zero());
    // The lift is one pixel away from the last place, and the ended touch reports where it was
    // lifted. It stays for that one frame and is gone in the next.
    Finger(Kind::FingerUp, 0, 16, 30);
    EXPECT_EQ(Frame(), "0:Ended(16,30) ");
    EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenBeganThenEnded) {
    Finger(Kind::FingerDown, 3, 1, 2);
    Finger(Kind::FingerMove, 3, 4, 5);
    Finger(Kind::FingerUp, 3, 4, 5);
    // Four events for one finger are now waiting. The first frame takes the down and holds back
    // the rest, the second takes the move and the up together, and the third takes the new down.
    // Merging them into one frame would lose the tap.
    Finger(Kind::FingerDown, 3, 7, 7);  // and down again at once
    EXPECT_EQ(Frame(), "3:Began(1,2) ");
    EXPECT_EQ(Frame(), "3:Ended(4,5) ");
    EXPECT_EQ(Frame(), "3:Began(7,7) ");
    Finger(Kind::FingerCancel, 3, 0, 0);
    // The cancel event carries (0,0), but the touch keeps its last known place, (7,7), so a cancel
    // does not look like a jump to the corner.
    EXPECT_EQ(Frame(), "3:Canceled(7,7) ");
    EXPECT_EQ(Frame(), "");
    // Moves and ends of a finger that is not down change nothing.
    Finger(Kind::FingerMove, 9, 1, 1);
    Finger(Kind::FingerUp, 9, 1, 1);
    EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, SeveralTouchesComeInFingerOrder) {
    Finger(Kind::FingerDown, 2, 200, 0);
    Finger(Kind::FingerDown, 0, 0, 0);
    Finger(Kind::FingerDown, 1, 100, 0);
    // The fingers went down in the order 2, 0, 1 and are listed by id, so an index into the list
    // is not a finger id.
    EXPECT_EQ(Frame(), "0:Began(0,0) 1:Began(100,0) 2:Began(200,0) ");
    Finger(Kind::FingerUp, 1, 100, 0);
    Finger(Kind::FingerMove, 2, 210, 0);
    EXPECT_EQ(Frame(), "0:Stationary(0,0) 1:Ended(100,0) 2:Moved(210,0) ");
    Finger(Kind::FingerDown, 1, 50, 0);
    // Finger 1 ended in the frame before, so its new down begins at once with no empty frame
    // between. Finger 2 did not move again and turns stationary at its new place.
    EXPECT_EQ(Frame(), "0:Stationary(0,0) 1:Began(50,0) 2:Stationary(210,0) ");
}

TEST_F(InputTest, KeysAreHeldPressedAndReleased) {
    KeyEvent(Kind::KeyDown, Key::A);
    Frame();
    EXPECT_TRUE(_input.KeyHeld(Key::A));
    EXPECT_TRUE(_input.KeyPressed(Key::A));
    EXPECT_FALSE(_input.KeyReleased(Key::A));
    // A second down for a key that is already held changes nothing: the key stays held and does
    // not count as pressed again.
    KeyEvent(Kind::KeyDown, Key::A);  // a repeat
    Frame();
    EXPECT_TRUE(_input.KeyHeld(Key::A));
    EXPECT_FALSE(_input.KeyPressed(Key::A));
    KeyEvent(Kind::KeyUp, Key::A);
    Frame();
    EXPECT_FALSE(_input.KeyHeld(Key::A));
    EXPECT_TRUE(_input.KeyReleased(Key::A));
    Frame();
    EXPECT_FALSE(_input.KeyReleased(Key::A));

    // Down and up between two frames: pressed in one, released in the next.
    KeyEvent(Kind::KeyDown, Key::W);
    KeyEvent(Kind::KeyUp, Key::W);
    // Escape is queued behind the release of W, yet both keys are pressed in the same frame.
    // Holding back a release delays the key it belongs to, not the events of other keys.
    KeyEvent(Kind::KeyDown, Key::Escape);
    Frame();
    EXPECT_TRUE(_input.KeyPressed(Key::W));
    EXPECT_TRUE(_input.BackKeyPressed());
    EXPECT_FALSE(_input.KeyPressed(Key::D));
    Frame();
    EXPECT_TRUE(_input.KeyReleased(Key::W));
    EXPECT_FALSE(_input.KeyHeld(Key::W));
    EXPECT_FALSE(_input.BackKeyPressed());
    // Escape never got a key-up, so it stays held, while the press of the back key lasted a single
    // frame.
    EXPECT_TRUE(_input.KeyHeld(Key::Escape));
}

TEST_F(InputTest, TheScreenSizeIsKeptAndNeverBelowOnePixel) {
    EXPECT_EQ(_input.ScreenWidth(), 1280);
    EXPECT_EQ(_input.ScreenHeight(), 720);
    _input.SetScreenSize(1024, 768);
    EXPECT_EQ(_input.ScreenWidth(), 1024);
    EXPECT_EQ(_input.ScreenHeight(), 768);
    // Each side is raised to 1 on its own, for zero and for negative sizes alike, which keeps a
    // scale or flip based on the size from working with an empty screen.
    _input.SetScreenSize(0, -5);
    EXPECT_EQ(_input.ScreenWidth(), 1);
    EXPECT_EQ(_input.ScreenHeight(), 1);
}

// Builds a mouse button event from zeroed memory, so fields not named here are 0. The last
// argument is the mouse it came from, which is how SDL marks events it made up from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

// Builds a touch screen event. SDL gives finger positions as fractions of the window from 0 to 1
// with y growing downward, not as pixels.
SDL_Event SdlFinger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Builds a key event from its key code. A nonzero repeat marks a down that the system sends while
// the key is held.
SDL_Event KeyPress(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

TEST_F(InputTest, TheLeftMouseButtonIsFingerZeroWithYUp) {
    _input.SetScreenSize(100, 50);
    EXPECT_TRUE(_input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0)));
    EXPECT_FALSE(_input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_BUTTON_RIGHT)));
    // SDL's own mouse copies of touches would count twice.
    EXPECT_FALSE(_input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    // SDL counts y from the top and the engine from the bottom: with a height of 50, row 0 becomes
    // 50 - 1 - 0 = 49. Below, row 49 becomes 0 in the same way.
    EXPECT_EQ(Frame(), "0:Began(10,49) ");

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 20;
    motion.motion.y = 49;
    EXPECT_FALSE(_input.HandleSdlEvent(motion));  // no button held: not a drag
    // A motion event carries the buttons held at that moment, and the left one is what turns the
    // same motion into a drag.
    motion.motion.state = SDL_BUTTON_LMASK;
    EXPECT_TRUE(_input.HandleSdlEvent(motion));
    EXPECT_EQ(Frame(), "0:Moved(20,0) ");
    _input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 20, 49));
    EXPECT_EQ(Frame(), "0:Ended(20,0) ");
}

TEST_F(InputTest, TouchScreenFingersGetSmallIdsFromOne) {
    // One more than a round number, so the fractions map onto whole pixels: 0.5 of the 100 steps
    // across is 50, and y 0.0 at the top is 50 of the 50 steps up.
    _input.SetScreenSize(101, 51);
    _input.HandleSdlEvent(SdlFinger(SDL_FINGERDOWN, 7, 900, 0.5f, 0.0f));
    _input.HandleSdlEvent(SdlFinger(SDL_FINGERDOWN, 7, 42, 1.0f, 1.0f));
    // This touch device stands for touches that SDL makes up from the mouse. The mouse already has
    // finger 0, so taking them in would count a click twice.
    EXPECT_FALSE(_input.HandleSdlEvent(SdlFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f)));
    // The SDL ids 900 and 42 become 1 and 2 in order of arrival, not of size. Small ids start at 1
    // because 0 belongs to the mouse.
    EXPECT_EQ(Frame(), "1:Began(50,50) 2:Began(100,0) ");
    _input.HandleSdlEvent(SdlFinger(SDL_FINGERUP, 7, 900, 0.5f, 0.0f));
    _input.HandleSdlEvent(SdlFinger(SDL_FINGERMOTION, 7, 42, 0.0f, 1.0f));
    EXPECT_EQ(Frame(), "1:Ended(50,50) 2:Moved(0,0) ");
    // The freed id goes to the next new finger.
    _input.HandleSdlEvent(SdlFinger(SDL_FINGERDOWN, 7, 5, 0.0f, 0.0f));
    EXPECT_EQ(Frame(), "1:Began(0,50) 2:Stationary(0,0) ");
}

TEST_F(InputTest, KeysFromTheWindowAndTheBackKey) {
    EXPECT_TRUE(_input.HandleSdlEvent(KeyPress(SDL_KEYDOWN, SDLK_d)));
    EXPECT_TRUE(_input.HandleSdlEvent(KeyPress(SDL_KEYDOWN, SDLK_ESCAPE)));
    EXPECT_TRUE(_input.HandleSdlEvent(KeyPress(SDL_KEYDOWN, SDLK_1)));
    // A key with no counterpart in the engine is turned down, and the return value tells the
    // caller that the event was not used.
    EXPECT_FALSE(_input.HandleSdlEvent(KeyPress(SDL_KEYDOWN, SDLK_F7)));
    Frame();
    EXPECT_TRUE(_input.KeyPressed(Key::D));
    EXPECT_TRUE(_input.KeyPressed(Key::Alpha1));
    EXPECT_TRUE(_input.BackKeyPressed());
    _input.HandleSdlEvent(KeyPress(SDL_KEYDOWN, SDLK_d, 1));  // repeats are not presses
    Frame();
    EXPECT_FALSE(_input.KeyPressed(Key::D));
    EXPECT_TRUE(_input.KeyHeld(Key::D));

    // Losing the focus lets go of everything, as the key-up would never come.
    _input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    Frame();
    // At this point D, Escape and the left mouse button are all down, so the loss of focus has
    // both keys and a touch to let go.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(_input.HandleSdlEvent(focus));
    Frame();
    EXPECT_FALSE(_input.KeyHeld(Key::D));
    EXPECT_TRUE(_input.KeyReleased(Key::Escape));
    ASSERT_EQ(_input.TouchCount(), 1u);
    // The touch is canceled rather than ended, so code that acts on a finished tap can tell that
    // the finger was not lifted.
    EXPECT_EQ(_input.GetTouch(0).phase, TouchPhase::Canceled);
}

// Records the frames in which it sees a touch begin or a key go down, from its update.
class Watcher : public engine::Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        // Looks the input up through the current engine in each update, as game code without a
        // reference to the engine would.
        Input& input = Input::Of(*engine::Engine::Instance());
        std::string frame = std::to_string(engine::Time::FrameCount());
        for (const Touch& touch : input.Touches()) {
            if (touch.phase == TouchPhase::Began) seen.push_back(frame + " began " + std::to_string(touch.fingerId));
            if (touch.phase == TouchPhase::Ended) seen.push_back(frame + " ended " + std::to_string(touch.fingerId));
        }
        if (input.KeyPressed(Key::A)) seen.push_back(frame + " A");
        if (input.BackKeyPressed()) seen.push_back(frame + " back");
    }
};

TEST_F(InputTest, AScriptReachesComponentsInTheFramesItNames) {
    std::string error;
    auto script = engine::InputScript::Parse(
        "# a tap and two keys\n"
        "3 touch 0 began 640 360\n"
        "\n"
        "5 touch 0 ended 640 360   # lifted\n"
        "4 key a down\r\n"
        "4 key Escape down\n"
        "6 touch 1 began 1 1\n",
        "play.txt", error);
    ASSERT_TRUE(script) << error;
    // Set before any frame has run, so script frame 3 is also engine frame 3, and the numbers the
    // watcher writes can be compared directly with the script.
    _input.SetScript(std::move(*script));
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<Watcher>();
    for (int i = 0; i < 7; ++i) _engine.RunFrame(FrameSeconds);
    // The events are already visible in the update of the frame they name, not one later. The
    // lowercase key name "a" also reaches Key::A.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"3 began 0", "4 A", "4 back", "5 ended 0", "6 began 1"}));
    EXPECT_EQ(_input.Frame(), 7);
}

// Each engine's input counts that engine's frames, whichever engine was made last.
TEST(InputFrames, AScriptFollowsTheFramesOfItsOwnEngine) {
    engine::Engine game;
    engine::Engine other;
    // Puts the other engine five frames ahead. It is also the one made last, so an input that read
    // a shared frame count would start at 5 and miss the script's first two frames.
    for (int i = 0; i < 5; ++i) other.RunFrame(FrameSeconds);
    Input& input = Input::Of(game);
    std::string error;
    auto script = engine::InputScript::Parse("1 key A down\n2 key A up\n", "script", error);
    ASSERT_TRUE(script) << error;
    input.SetScript(std::move(*script));
    EXPECT_EQ(input.Frame(), 0);
    game.RunFrame(FrameSeconds);
    EXPECT_EQ(input.Frame(), 1);
    EXPECT_TRUE(input.KeyPressed(Key::A));
    game.RunFrame(FrameSeconds);
    EXPECT_TRUE(input.KeyReleased(Key::A));
}

// A script set after some frames have run (a run that starts in a later scene) counts from there.
TEST(InputFrames, AScriptCountsFromTheFrameItIsSetIn) {
    engine::Engine game;
    Input& input = Input::Of(game);
    for (int i = 0; i < 3; ++i) game.RunFrame(FrameSeconds);
    std::string error;
    auto script = engine::InputScript::Parse("1 key A down\n", "script", error);
    ASSERT_TRUE(script) << error;
    input.SetScript(std::move(*script));
    game.RunFrame(FrameSeconds);
    // The key named for script frame 1 arrives in engine frame 4, since three frames had run
    // before the script was set. Frame itself keeps counting from the engine's start.
    EXPECT_EQ(input.Frame(), 4);
    EXPECT_TRUE(input.KeyPressed(Key::A));
}

}  // namespace
