/*
 * Loads small JSON scenes and checks that the methods named in their fields are called when a
 * button, toggle or tween fires. The fixture registers the interface components and DemoPanel with
 * the host; Load then writes a scene with a panel and one widget and returns the loader's error,
 * if there is one. Tests find the objects by name, act on the widget and read the calls DemoPanel
 * recorded. Registration has to come before loading, because a binding that names an unknown
 * method makes the load itself fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiToggle.h"

namespace {

using engine::GameObject;

// A panel of the game, as far as the interface sees it: methods that data binds by name.
class DemoPanel : public engine::Component {
public:
    void OnClickOk() { calls.push_back("OnClickOk"); }
    void TweenDone() { calls.push_back("TweenDone"); }
    void OnValueChange() { calls.push_back("OnValueChange"); }
    // The sign keeps the argument in the record, so a test can tell which value the toggle passed.
    void OnMusic(bool on) { calls.push_back(on ? "OnMusic+" : "OnMusic-"); }
    std::vector<std::string> calls;
};

class UiBindingTest : public ::testing::Test {
protected:
    UiBindingTest() {
        engine::UiComponents::Register(host.Registry());
        host.Registry()
            .Register<DemoPanel>("DemoPanel")
            .Method("OnClickOk", &DemoPanel::OnClickOk)
            .Method("TweenDone", &DemoPanel::TweenDone)
            .Method("OnValueChange", &DemoPanel::OnValueChange)
            .Method("OnMusic", &DemoPanel::OnMusic);
        host.SetAssetsRoot(assets.Root());
        router = &host.Systems().Add(std::make_unique<engine::UiRouter>(host));
    }

    // The components text is pasted in after a UiWidget and a comma, so it must hold at least one
    // JSON object, with commas between several. Bindings reach the two objects by the ids panel
    // and w, while GameObject::Find uses the names Panel and W. Returns nullopt when the scene
    // loads.
    std::optional<engine::DataError> Load(const std::string& components) {
        assets.Scene("Bound", R"({"objects": [{"name": "Panel", "id": "panel", "components": [{"type": "DemoPanel"}],
          "children": [{"name": "W", "id": "w", "components": [{"type": "UiWidget"}, )" +
                                  components + "]}]}]}");
        return host.LoadSceneNow("Bound");
    }

    // Declared before host, so the temporary files outlive the engine that loads them.
    enginetest::TempAssets assets;
    engine::Engine host;
    engine::UiRouter* router = nullptr;
};

TEST_F(UiBindingTest, ButtonsTogglesAndTweensCallTheMethodsTheDataNames) {
    ASSERT_EQ(
        Load(
            R"({"type": "UiButton", "fields": {"onClick": {"target": "panel", "component": "DemoPanel", "method": "OnClickOk"}}},
        {"type": "UiToggle", "fields": {"group": 11, "onChange": [
            {"target": "panel", "component": "DemoPanel", "method": "OnValueChange"},
            {"target": "panel", "component": "DemoPanel", "method": "OnMusic"}]}},
        {"type": "TweenScale", "enabled": false, "fields": {"duration": 0, "onFinished": [
            {"target": "panel", "component": "DemoPanel", "method": "TweenDone"}]}})"),
        std::nullopt);
    GameObject* widget = GameObject::Find("W");
    auto* panel = GameObject::Find("Panel")->GetComponent<DemoPanel>();
    widget->GetComponent<engine::UiButton>()->OnClick();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"OnClickOk"}));
    panel->calls.clear();
    widget->GetComponent<engine::TweenScale>()->PlayForward();  // lands at once, then the bound list runs
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"TweenDone"}));
    panel->calls.clear();
    // The calls come in the order of the data, and the two methods differ in parameters:
    // OnValueChange takes none, while OnMusic gets the new value, here true.
    widget->GetComponent<engine::UiToggle>()->SetValue(true);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"OnValueChange", "OnMusic+"}));
}

TEST_F(UiBindingTest, ATweenThatReplaysItselfWhenDonePlaysOncePerUpdate) {
    // No delay and no length: each play lands at once, and its end starts the next play. The data
    // enables the tween, so the first update plays it forward.
    for (const char* play : {"PlayForward", "PlayReverse"}) {
        // Binds the tween's end to another play of the same tween, listed after the TweenDone that
        // counts the plays.
        std::string self = std::string(R"({"target": "w", "component": "TweenScale", "method": ")") + play + "\"}";
        ASSERT_EQ(
            Load(R"({"type": "TweenScale", "fields": {"from": [0, 0, 1], "to": [2, 2, 1], "duration": 0, "onFinished": [
                {"target": "panel", "component": "DemoPanel", "method": "TweenDone"}, )" +
                 self + "]}}"),
            std::nullopt)
            << play;
        GameObject* widget = GameObject::Find("W");
        auto* panel = GameObject::Find("Panel")->GetComponent<DemoPanel>();
        auto* tween = widget->GetComponent<engine::TweenScale>();
        bool reverse = std::string(play) == "PlayReverse";
        for (std::size_t frame = 1; frame <= 3; ++frame) {
            host.RunFrame(enginetest::FrameSeconds);
            EXPECT_EQ(panel->calls.size(), frame) << play << ": one finished call per play, one play per update";
            // With PlayReverse, frame 1 plays forward to 2 and its end asks for a reverse play,
            // which lands at 0 in frame 2 and again in frame 3. With PlayForward the scale is 2 in
            // all three.
            EXPECT_EQ(widget->GetTransform().LocalScale().x, reverse && frame > 1 ? 0.0f : 2.0f) << play;
        }
        // Three updates made three calls; this play lands at once and adds the fourth. The replay
        // its end asks for waits for an update, so the scale is still 2 in the reverse case.
        tween->PlayForward();  // from code too, while no play is under way
        EXPECT_EQ(panel->calls.size(), 4u) << play;
        EXPECT_EQ(widget->GetTransform().LocalScale().x, 2.0f) << play;
    }
}

TEST_F(UiBindingTest, RadioButtonsThatSwitchEachOtherOnSettleOnTheOneSwitched) {
    // Each toggle's change switches the other on: without an end, the group would flip for ever.
    assets.Scene("Cycle", R"({"objects": [
      {"name": "A", "id": "a", "components": [{"type": "UiWidget"}, {"type": "UiToggle", "fields": {"group": 1,
         "onChange": {"target": "b", "component": "UiToggle", "method": "SetOn"}}}]},
      {"name": "B", "id": "b", "components": [{"type": "UiWidget"}, {"type": "UiToggle", "fields": {"group": 1,
         "onChange": {"target": "a", "component": "UiToggle", "method": "SetOn"}}}]}]})");
    ASSERT_EQ(host.LoadSceneNow("Cycle"), std::nullopt);
    auto* a = GameObject::Find("A")->GetComponent<engine::UiToggle>();
    auto* b = GameObject::Find("B")->GetComponent<engine::UiToggle>();
    // A's change calls SetOn on B in the middle of the switch. The switch that began it all must
    // win, leaving A on and B off.
    a->SetValue(true);
    EXPECT_TRUE(a->Value());
    EXPECT_FALSE(b->Value());
    // The same from B's side, this time started by a click.
    b->OnClick();
    EXPECT_FALSE(a->Value());
    EXPECT_TRUE(b->Value());
}

TEST_F(UiBindingTest, ABindingToNothingIsBrokenData) {
    struct Case {
        const char* components;
        const char* message;
    };
    // A method counts as missing when its parameters do not fit the event: a button passes no
    // value, so OnMusic, which takes a bool, is refused here though a toggle may name it. SetOn in
    // the last case is refused too, while the toggles of the Cycle scene can bind it.
    for (
        const Case& c :
        {Case{
             R"({"type": "UiButton", "fields": {"onClick": {"target": "panel", "component": "DemoPanel", "method": "Nope"}}})",
             "has no method \"Nope\""},
         Case{
             R"({"type": "UiButton", "fields": {"onClick": {"target": "panel", "component": "DemoPanel", "method": "OnMusic"}}})",
             "has no method \"OnMusic\""},
         Case{
             R"({"type": "UiButton", "fields": {"onClick": {"target": "ghost", "component": "DemoPanel", "method": "OnClickOk"}}})",
             "ghost"},
         Case{
             R"({"type": "UiButton", "fields": {"onClick": [{"target": "w", "component": "DemoPanel", "method": "OnClickOk"}]}})",
             "has no \"DemoPanel\""},
         Case{R"({"type": "UiButton", "fields": {"onClick": 3}})", "expected a method binding"},
         Case{
             R"({"type": "UiToggle"}, {"type": "UiButton", "fields": {"onClick": {"target": "w", "component": "UiToggle", "method": "SetOn"}}})",
             "has no method \"SetOn\""}}) {
        std::optional<engine::DataError> error = Load(c.components);
        ASSERT_TRUE(error.has_value()) << c.components;
        EXPECT_NE(error->Text().find(c.message), std::string::npos) << error->Text();
        // The text must also name the field, so that whoever wrote the data can find the place.
        EXPECT_NE(error->Text().find("onClick"), std::string::npos) << error->Text();
        ASSERT_EQ(GameObject::Find("Panel"), nullptr) << "nothing of a broken scene is loaded";
    }
}

}  // namespace
