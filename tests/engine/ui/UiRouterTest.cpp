/*
 * These tests drive the touch router through a small interface built in code: a root object,
 * panels at chosen depths, and buttons, toggles and text inputs at pixel positions. A touch goes
 * from pixels through the screen-to-world function into a hit test, which picks by panel depth
 * before widget depth. The widget it finds then reacts, and its callbacks write to vectors that
 * the tests compare. The routing cases come first, then press and click, touch areas, toggle
 * groups, and keyboard text with its focus. Tests run no frames, so whatever they see happens
 * inside the router and widget calls themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiWidget.h"

namespace {

using engine::GameObject;
using engine::UiButton;
using engine::UiPanel;
using engine::UiRouter;
using engine::UiTouchPhase;
using engine::Vector2;

// Screen points are interface pixels here: the interface root's scale is undone by the view.
class UiRouterTest : public ::testing::Test {
protected:
    // The engine owns the router and the fixture keeps only a reference to it. Binding it here
    // works because `host` is declared before `router`, and members are initialized in the order
    // of their declaration.
    UiRouterTest() : router(host.Systems().Add(std::make_unique<UiRouter>(host))) {
        GameObject* rootObject = GameObject::Create("UIRoot");
        rootObject->AddComponent<engine::UiRoot>();
        root = rootObject;
        // Dividing by the same factor that the root scales by cancels that scale, so a widget
        // placed at local (300, 0) is touched at pixel (300, 0).
        router.SetScreenToWorld([](Vector2 pixels) { return pixels / engine::UiRoot::PixelsPerUnit; });
    }

    // Panels hang directly under the root, so their depths compare with each other across the
    // whole interface. The fields are written straight after the component is added, before any
    // touch is routed.
    GameObject* Panel(const std::string& name, int depth, bool blocks = false) {
        GameObject* object = GameObject::Create(name, root);
        auto* panel = object->AddComponent<UiPanel>();
        panel->depth = depth;
        panel->blocksTouches = blocks;
        return object;
    }

    // The widget is added before the button, and the button takes its touch area from it. With the
    // default size of 100 by 50 and a centred pivot, a button at (300, 0) covers x 250 to 350 and
    // y -25 to 25.
    UiButton* Button(GameObject* parent, const std::string& name, Vector2 at, int depth = 0, Vector2 size = {100, 50}) {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().SetLocalPosition(engine::Vector3(at));
        auto* widget = object->AddComponent<engine::UiWidget>();
        widget->SetSize(size.x, size.y);
        widget->depth = depth;
        auto* button = object->AddComponent<UiButton>();
        // The name is captured by value because the callback outlives this call. `clicks`
        // therefore holds the names in the order in which the clicks arrived.
        button->onClick.Add(this, "click", [this, name] { clicks.push_back(name); });
        return button;
    }

    // Turns a hit into a word that a test can compare. Blocked is asked first, so a touch
    // swallowed by a panel reads differently from one that met nothing at all. It only looks: no
    // press, focus or click comes of it.
    std::string Target(Vector2 pixels) {
        UiRouter::Hit hit = router.HitTest(router.ScreenToWorld(pixels));
        if (hit.blocked) return "(blocked)";
        return hit.target != nullptr ? hit.target->GetGameObject().Name() : "(none)";
    }

    // Down and up at one point with no frame between them, which is the shortest touch that can
    // click.
    void Tap(Vector2 pixels, int finger = 0) {
        router.Touch(finger, UiTouchPhase::Began, pixels);
        router.Touch(finger, UiTouchPhase::Ended, pixels);
    }

    engine::Engine host;
    UiRouter& router;
    GameObject* root = nullptr;
    std::vector<std::string> clicks;
};

// All buttons but one share the point (0, 0), so only the depths and the enabled and active states
// can decide between them.
TEST_F(UiRouterTest, TheTopmostActiveEnabledTouchableTakesTheTouch) {
    GameObject* hud = Panel("Hud", 10);
    GameObject* pause = Panel("Pause", 3000);
    Button(hud, "HudPause", {0, 0}, 50);
    UiButton* play = Button(pause, "Play", {0, 0}, 1);
    UiButton* restart = Button(pause, "Restart", {0, 0}, 5);
    Button(pause, "SelectMap", {300, 0}, 1);

    // `change` runs before the hit test at `at`, and `doing` is printed when the expectation
    // fails.
    struct Step {
        const char* doing;
        std::function<void()> change;
        Vector2 at;
        const char* expected;
    };
    // The steps build on each other, so their order matters: Restart stays inactive from the
    // second step on, which is why Play is the answer once the depth is restored. Depth 5 puts
    // Pause under Hud at 10, and RestoreDepth brings back 3000. The edge step touches (350, 25),
    // the exact corner of SelectMap: 300 + 100 / 2 and 0 + 50 / 2.
    std::vector<Step> steps{
        {"a higher panel beats a higher widget depth", [] {}, {0, 0}, "Restart"},
        {"within a panel the widget depth decides", [&] { restart->GetGameObject().SetActive(false); }, {0, 0}, "Play"},
        {"a disabled button lets the touch through", [&] { play->SetIsEnabled(false); }, {0, 0}, "HudPause"},
        {"a disabled component takes nothing", [&] { play->SetIsEnabled(true); play->SetEnabled(false); }, {0, 0}, "HudPause"},
        {"a hidden panel takes nothing", [&] { play->SetEnabled(true); pause->SetActive(false); }, {0, 0}, "HudPause"},
        {"depth changes at run time", [&] { pause->SetActive(true); pause->GetComponent<UiPanel>()->SetDepth(5); }, {0, 0}, "HudPause"},
        {"and is put back", [&] { pause->GetComponent<UiPanel>()->RestoreDepth(); }, {0, 0}, "Play"},
        {"edges count", [] {}, {350, 25}, "SelectMap"},
        {"outside everything", [] {}, {0, 200}, "(none)"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Target(step.at), step.expected) << step.doing;
    }
    // Children that were hidden on their own stay hidden when their panel comes back.
    pause->SetActive(false);
    pause->SetActive(true);
    EXPECT_FALSE(restart->GetGameObject().ActiveSelf());
}

TEST_F(UiRouterTest, ABlockingPanelSwallowsWhatLiesBelowIt) {
    GameObject* hud = Panel("Hud", 10);
    Button(hud, "HudPause", {0, 0});
    Button(hud, "HudCoin", {300, 0}, 0);
    GameObject* dialog = Panel("Dialog", 3000, true);
    Button(dialog, "Ok", {0, 0});
    // Busy has no widgets at all, so whatever it swallows is swallowed by the panel alone.
    GameObject* busy = Panel("Busy", 9000, true);
    busy->SetActive(false);

    EXPECT_EQ(Target({0, 0}), "Ok");
    EXPECT_EQ(Target({300, 0}), "(blocked)") << "no touch reaches the game's panel under a dialog";
    // No button lies at (0, 300) in either panel, so blocking does not depend on there being
    // something underneath to protect.
    EXPECT_EQ(Target({0, 300}), "(blocked)");
    busy->SetActive(true);
    EXPECT_EQ(Target({0, 0}), "(blocked)") << "the busy indicator swallows the dialog's button";
    Tap({0, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(router.IsTouchOnInterface(0)) << "the swallowed touch was the interface's, to the end of its frame";
    // A second finger that goes down on a blocked point is tracked by its own number, apart from
    // finger 0.
    router.Touch(1, UiTouchPhase::Began, {300, 0});
    EXPECT_TRUE(router.IsTouchOnInterface(1)) << "game code can tell the touch landed on the interface";
    router.Touch(1, UiTouchPhase::Ended, {300, 0});
    busy->SetActive(false);
    dialog->SetActive(false);
    // With both blocking panels inactive the same point reaches HudCoin again. It is the only
    // entry in `clicks`, so none of the swallowed touches was delivered late.
    Tap({300, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"HudCoin"}));
}

TEST_F(UiRouterTest, AClickNeedsTheSameButtonUnderDownAndUp) {
    GameObject* panel = Panel("Menu", 1);
    UiButton* a = Button(panel, "A", {0, 0});
    Button(panel, "B", {300, 0});
    router.Touch(0, UiTouchPhase::Began, {0, 0});
    EXPECT_TRUE(a->IsPressed());
    EXPECT_NE(a->Widget()->color, engine::UiColor::White()) << "the pressed look";
    // The finger goes down on A and comes up on B. Neither may click: A is no longer under the
    // finger, and B was not under it at the start.
    router.Touch(0, UiTouchPhase::Moved, {300, 0});
    router.Touch(0, UiTouchPhase::Ended, {300, 0});
    EXPECT_FALSE(a->IsPressed());
    EXPECT_EQ(a->Widget()->color, engine::UiColor::White());
    EXPECT_TRUE(clicks.empty());

    router.Touch(0, UiTouchPhase::Began, {0, 0});
    // A canceled touch ends over the button it began on and still must not click, so the phase
    // counts as well as the place.
    router.Touch(0, UiTouchPhase::Canceled, {0, 0});
    EXPECT_TRUE(clicks.empty());

    // Disabled during the press (a button that starts a save): no click follows.
    router.Touch(0, UiTouchPhase::Began, {0, 0});
    a->SetIsEnabled(false);
    router.Touch(0, UiTouchPhase::Ended, {0, 0});
    EXPECT_TRUE(clicks.empty());

    a->SetIsEnabled(true);
    Tap({0, 0});
    // The finger number is arbitrary: finger 3 clicks just as finger 0 does.
    Tap({300, 0}, 3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(UiRouterTest, TouchAreasFollowTheInterfaceScaleAndPivot) {
    GameObject* panel = Panel("Menu", 1);
    UiButton* corner = Button(panel, "Corner", {100, 100});
    corner->Widget()->pivot = {0.0f, 0.0f};  // grows up and right from its position
    // With the pivot at its lower left corner the button covers x 100 to 200 and y 100 to 150, so
    // (150, 120) is inside and (90, 120) is left of it.
    EXPECT_EQ(Target({150, 120}), "Corner");
    EXPECT_EQ(Target({90, 120}), "(none)");
    // The area lies round the object's position, not round the middle of the drawn widget: 40 by
    // 40 at (100, 100) covers 80 to 120 both ways. That takes in (115, 115) and leaves out (150,
    // 120), which the widget itself still covers.
    corner->size = {40, 40};  // an explicit area round its centre
    EXPECT_EQ(Target({115, 115}), "Corner");
    EXPECT_EQ(Target({150, 120}), "(none)");
    // Doubling the panel moves the position to (200, 200) and the half size to 40, so the area
    // ends at 240. If only the position were scaled it would end at 220 and miss (230, 230).
    panel->GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Target({230, 230}), "Corner");
}

// Adds toggles to the router fixture. Each report is the toggle's name with "+" for on or "-" for
// off, in the order of the calls.
struct ToggleFixture : UiRouterTest {
    engine::UiToggle* Toggle(GameObject* parent, const std::string& name, int group, Vector2 at, bool on = false) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetActive(false);  // fields first, as scene data sets them
        object->GetTransform().SetLocalPosition(engine::Vector3(at));
        object->AddComponent<engine::UiWidget>()->SetSize(50, 50);
        auto* toggle = object->AddComponent<engine::UiToggle>();
        toggle->group = group;
        toggle->startsActive = on;
        // The sign is read when the callback runs, so the value must have changed before
        // `onChange` is raised. The callback is added before the object becomes active, so a
        // report raised by the starting state would be caught too.
        toggle->onChange.Add(this, "change", [this, toggle, name] { changes.push_back(name + (toggle->Value() ? "+" : "-")); });
        object->SetActive(true);
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST_F(ToggleFixture, AGroupSwitchesOneOnAndReportsBothEdges) {
    GameObject* panel = Panel("Settings", 1);
    engine::UiToggle* music0 = Toggle(panel, "M0", 11, {0, 0}, true);
    engine::UiToggle* music1 = Toggle(panel, "M1", 11, {100, 0});
    engine::UiToggle* music2 = Toggle(panel, "M2", 11, {200, 0});
    engine::UiToggle* fx0 = Toggle(panel, "F0", 21, {0, 100}, true);
    EXPECT_TRUE(changes.empty()) << "the scene's starting state raises nothing";

    // The member that goes off reports before the one that comes on, and the vector comparison
    // fixes that order.
    music2->SetValue(true);  // set in code, as the settings pop-up does
    EXPECT_EQ(changes, (std::vector<std::string>{"M0-", "M2+"}));
    changes.clear();
    Tap({100, 0});
    EXPECT_EQ(changes, (std::vector<std::string>{"M2-", "M1+"}));
    EXPECT_FALSE(music0->Value());
    EXPECT_TRUE(fx0->Value()) << "another group is left alone";
    changes.clear();
    Tap({100, 0});
    music1->SetValue(true);
    EXPECT_TRUE(changes.empty()) << "a radio button that is on stays on and raises nothing";

    // A group member on a hidden pop-up is switched off too.
    music0->GetGameObject().SetActive(false);
    music0->SetValue(true);
    music2->SetValue(true);
    EXPECT_FALSE(music0->Value());

    // Group 0 means no group: a second tap switches the toggle off again, which a member of a
    // group refuses.
    engine::UiToggle* alone = Toggle(panel, "Alone", 0, {400, 0});
    changes.clear();
    Tap({400, 0});
    Tap({400, 0});
    EXPECT_EQ(changes, (std::vector<std::string>{"Alone+", "Alone-"}));
    EXPECT_FALSE(alone->Value());
}

TEST_F(UiRouterTest, TextInputsTakeTypingWhileFocused) {
    GameObject* panel = Panel("Login", 1);
    // Builds an input 200 by 40 whose label sits on a child object. The inputs are 100 pixels
    // apart, so their touch areas do not overlap.
    auto make = [&](const std::string& name, Vector2 at) {
        GameObject* object = GameObject::Create(name, panel);
        object->GetTransform().SetLocalPosition(engine::Vector3(at));
        object->AddComponent<engine::UiWidget>()->SetSize(200, 40);
        GameObject* shown = GameObject::Create(name + "Label", object);
        auto* input = object->AddComponent<engine::UiInput>();
        input->label = shown->AddComponent<engine::UiLabel>();
        return input;
    };
    engine::UiInput* id = make("Id", {0, 0});
    engine::UiInput* password = make("Password", {0, 100});
    password->inputType = engine::UiInputType::Password;
    engine::UiInput* amount = make("Amount", {0, 200});
    amount->validation = engine::UiInputValidation::Digits;
    amount->characterLimit = 5;
    std::vector<bool> entry;
    router.SetTextEntrySwitch([&](bool on) { entry.push_back(on); });

    // With no input focused the text is dropped, not kept for the next one that gets the focus.
    router.TypeText("lost");
    EXPECT_EQ(id->Value(), "");
    Tap({0, 0});
    EXPECT_TRUE(id->IsSelected());
    router.TypeText("kim ");
    router.TypeText("한글");
    router.Backspace();
    EXPECT_EQ(id->Value(), "kim 한") << "backspace takes a whole character";
    Tap({0, 100});
    EXPECT_FALSE(id->IsSelected());
    // Three characters but five bytes in UTF-8: the mask has one star for each character, while
    // Value keeps the real text.
    router.TypeText("pw한");
    EXPECT_EQ(password->Value(), "pw한");
    EXPECT_EQ(password->label->Text(), "***");
    Tap({0, 200});
    // The filter keeps 1234 from the first piece, so only the 5 of the second fits under the limit
    // of five.
    router.TypeText("-12a3.4");
    router.TypeText("5678");
    EXPECT_EQ(amount->Value(), "12345") << "digits only, five at most";
    // A value set in code passes the same digit filter as typing, and it replaces the old value
    // instead of adding to it.
    amount->SetValue(" 9 9 ");
    EXPECT_EQ(amount->Value(), "99");
    router.Submit();
    EXPECT_EQ(router.Focused(), nullptr);
    Tap({0, 0});
    Tap({500, 500});  // a touch on nothing takes the focus away
    EXPECT_EQ(router.Focused(), nullptr);
    // The switch reports changes of state only. Going from Id to Password to Amount keeps text
    // entry on, so the list has one pair for that run up to Submit and one for the last two taps.
    EXPECT_EQ(entry, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
