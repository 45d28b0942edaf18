/*
 * Feeds touches, keys and typed text to a host and checks what the interface made of them. Input
 * comes from a parsed script, an SDL event or a queued event; RunFrame delivers it in the input
 * step, where touches reach the widgets and typing reaches the input that has the focus. Some
 * callbacks note the frame they ran in, which shows that nothing happened too early or between
 * frames. A watcher component reads the raw touches in its Update and asks the router whose they
 * are.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiWidget.h"

namespace {

using engine::GameObject;

// Scripted touches and keys reach the interface in the frame's input step.
TEST(UiInputStepTest, ScriptedTouchesPressButtonsAndKeysTypeIntoTheFocusedInput) {
    engine::Engine host;
    engine::UiRouter& router = engine::UiComponents::Install(host);
    // Takes the place of a camera: pixel (640, 360) becomes the interface origin, where Ok sits,
    // and (640, 560) becomes (0, 200), the position of Amount.
    router.SetScreenToWorld([](engine::Vector2 pixels) { return pixels - engine::Vector2{640, 360}; });

    GameObject* ok = GameObject::Create("Ok");
    ok->AddComponent<engine::UiWidget>()->SetSize(100, 50);
    std::vector<std::int64_t> clicks;
    ok->AddComponent<engine::UiButton>()->onClick.Add(nullptr, "click", [&] { clicks.push_back(engine::Input::Of(host).Frame()); });
    GameObject* amount = GameObject::Create("Amount");
    amount->GetTransform().SetLocalPosition({0, 200, 0});
    amount->AddComponent<engine::UiWidget>()->SetSize(200, 40);
    auto* input = amount->AddComponent<engine::UiInput>();
    input->validation = engine::UiInputValidation::Digits;
    int changes = 0;
    input->onChange.Add(nullptr, "change", [&] { ++changes; });

    std::string error;
    // The tap in frames 5 and 6 gives Amount the focus. The keys then make 1, no change for A, 12,
    // 1 again after Backspace, and 15: four changes. Return drops the focus, so the 9 goes
    // nowhere.
    std::optional<engine::InputScript> script = engine::InputScript::Parse(R"(
        2 touch 0 began 640 360
        3 touch 0 ended 640 360
        5 touch 0 began 640 560
        6 touch 0 ended 640 560
        7 key Alpha1 down
        8 key Alpha1 up
        8 key A down
        9 key Alpha2 down
        10 key Backspace down
        11 key Alpha5 down
        12 key Return down
        13 key Alpha9 down
    )", "script", error);
    ASSERT_TRUE(script.has_value()) << error;
    engine::Input::Of(host).SetScript(std::move(*script));
    // Enough runs to reach the last key, at frame 13. The last touch ended in frame 6, so none is
    // left when TouchCount is read.
    for (int frame = 0; frame < 14; ++frame) host.RunFrame(1.0 / 60.0);

    EXPECT_EQ(clicks, (std::vector<std::int64_t>{3})) << "clicked once, in the frame the finger came up";
    EXPECT_EQ(input->Value(), "15") << "letters refused, backspace took the 2, Return ended the typing";
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(router.Focused(), nullptr);
    EXPECT_EQ(engine::Input::Of(host).TouchCount(), 0u) << "game code still sees the raw touches of each frame";
}

// Text typed in the window waits for the next frame's input step, as touches and keys do, so what
// a text change starts runs inside the frame like what a touch starts.
TEST(UiInputStepTest, TextTypedInTheWindowReachesTheFocusedInputInTheInputStep) {
    engine::Engine host;
    engine::UiRouter& router = engine::UiComponents::Install(host);
    GameObject* name = GameObject::Create("Name");
    name->AddComponent<engine::UiWidget>()->SetSize(200, 40);
    auto* input = name->AddComponent<engine::UiInput>();
    std::vector<std::int64_t> changedIn;  // frames, -1 for between frames
    input->onChange.Add(nullptr, "change", [&] { changedIn.push_back(host.InFrame() ? host.FrameCount() : -1); });
    // A first frame with nothing typed, so the text below arrives in frame 2. The focus is set
    // directly, as no tap takes place here.
    host.RunFrame(1.0 / 60.0);
    router.SetFocus(input);

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // Written as two literals because a hex escape takes in all the hex digits that follow: joined
    // up, \x9c1 would be read as one escape.
    std::strcpy(typed.text.text, "\xed\x95\x9c" "1");  // a Hangul syllable and a digit
    EXPECT_TRUE(engine::Input::Of(host).HandleSdlEvent(typed));
    EXPECT_EQ(input->Value(), "") << "nothing reaches the interface between frames";
    host.RunFrame(1.0 / 60.0);
    EXPECT_EQ(input->Value(), "\xed\x95\x9c" "1");
    // The whole text makes one change, not one for each character.
    EXPECT_EQ(changedIn, (std::vector<std::int64_t>{2}));

    // A script types the same way, through a Text event.
    engine::InputEvent scripted;
    scripted.kind = engine::InputEvent::Kind::Text;
    scripted.text = "23";
    engine::Input::Of(host).Queue(scripted);
    host.RunFrame(1.0 / 60.0);
    EXPECT_EQ(engine::Input::Of(host).TypedText(), "23");
    EXPECT_EQ(input->Value(), "\xed\x95\x9c" "123");
    // No text arrives in this frame, so the list of changes below stops at frame 3.
    host.RunFrame(1.0 / 60.0);
    EXPECT_EQ(engine::Input::Of(host).TypedText(), "") << "typed for one frame only";
    EXPECT_EQ(changedIn, (std::vector<std::int64_t>{2, 3}));
}

// Game code reading the raw touches asks the router whether each one is the interface's, also in
// the frame the finger comes up (a tap on a button must not also reach the game).
class TapWatcher : public engine::Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        engine::Engine& host = *GetEngine();
        engine::UiRouter* router = host.Systems().Find<engine::UiRouter>();
        for (const engine::Touch& touch : engine::Input::Of(host).Touches()) {
            // Touches that move or rest are passed over, so a tap leaves two entries however long
            // it is held.
            if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Ended) continue;
            seen.push_back(std::string(touch.phase == engine::TouchPhase::Began ? "began " : "ended ") +
                           (router->IsTouchOnInterface(touch.fingerId) ? "interface" : "game"));
        }
    }
};

TEST(UiInputStepTest, ATouchOnTheInterfaceStaysTheInterfacesInTheFrameItEnds) {
    engine::Engine host;
    engine::UiRouter& router = engine::UiComponents::Install(host);
    router.SetScreenToWorld([](engine::Vector2 pixels) { return pixels - engine::Vector2{640, 360}; });
    GameObject* pause = GameObject::Create("Pause");
    pause->AddComponent<engine::UiWidget>()->SetSize(100, 50);
    int clicks = 0;
    pause->AddComponent<engine::UiButton>()->onClick.Add(nullptr, "click", [&] { ++clicks; });
    auto* watcher = GameObject::Create("Watcher")->AddComponent<TapWatcher>();
    std::string error;
    // The first tap maps to (0, 0), on the Pause button; the second maps to (-540, -260), far
    // outside its 100 by 50 box.
    std::optional<engine::InputScript> script = engine::InputScript::Parse(R"(
        2 touch 0 began 640 360
        3 touch 0 ended 640 360
        5 touch 0 began 100 100
        6 touch 0 ended 100 100
    )", "script", error);
    ASSERT_TRUE(script.has_value()) << error;
    engine::Input::Of(host).SetScript(std::move(*script));
    for (int frame = 0; frame < 8; ++frame) host.RunFrame(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    // Finger 0 makes both taps, so the second must not inherit the interface as its owner from the
    // first.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"began interface", "ended interface", "began game", "ended game"}));
    EXPECT_FALSE(router.IsTouchOnInterface(0));
}

}  // namespace
