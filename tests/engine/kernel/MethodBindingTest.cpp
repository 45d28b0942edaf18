/*
 * Checks that JSON data can bind a component's handler fields to methods registered by name on
 * another component. The fixture registers the types, each binding test writes a small shop
 * template whose button carries the binding, and loading it gives either handlers that call into
 * that instance's own panel or one error naming the path inside the file. The last test uses the
 * component registry by itself, on a fresh engine without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/BoundMethod.h"
#include "engine/kernel/DataFixture.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"

namespace {

using engine::BoundMethod;
using engine::GameObject;
using engine::Template;
using enginetest::DataFixture;
using enginetest::FrameSeconds;

// Holds the call log that the handlers write to and the tests read. `OnClose` is declared here and
// not in the derived panel, so a binding to it under "ShopPanel" depends on an inherited method
// being registered for the derived type.
class BasePanel : public engine::Component {
public:
    void OnClose() { calls.push_back("close"); }
    std::vector<std::string> calls;
};

class ShopPanel : public BasePanel {
public:
    void OnClickBuy() { calls.push_back("buy"); }
    void OnToggleSound(bool on) { calls.push_back(on ? "sound on" : "sound off"); }
};

class Button : public engine::Component {
public:
    // The three fields differ in shape: a vector takes a JSON array of bindings, the others take
    // one binding object, and the template argument decides which method signatures may be named.
    std::vector<BoundMethod<>> onClick;
    BoundMethod<bool> onChange;
    BoundMethod<> onFinished;
};

class MethodBindingTest : public DataFixture {
protected:
    void SetUp() override {
        // Type and method names in a template are looked up among these registrations, so they
        // must be made before a template that uses them is read. The `Method` and `Field` calls
        // apply to the type registered at the head of their chain.
        _engine.Registry()
            .Register<ShopPanel>("ShopPanel")
            .Method("OnClickBuy", &ShopPanel::OnClickBuy)
            .Method("OnClose", &BasePanel::OnClose)  // inherited
            .Method("OnToggleSound", &ShopPanel::OnToggleSound);
        _engine.Registry()
            .Register<Button>("Button")
            .Field("onClick", &Button::onClick)
            .Field("onChange", &Button::onChange)
            .Field("onFinished", &Button::onFinished);
    }

    // A shop whose button names `binding` under `field`.
    void WriteShop(const std::string& field, const std::string& binding) {
        // `binding` is spliced in as a whole JSON value: field `onClick` with `[...]` gives
        // `"fields": {"onClick": [...]}`. The button is child 0 and its only component is
        // component 0, and the expected error paths below are built on that order.
        _assets.Template("Shop", R"({"name": "Shop", "children": [
            {"name": "Buy", "components": [{"type": "Button", "fields": {")" +
                                     field + R"(": )" + binding + R"(}}]},
            {"name": "Panel", "id": "panel", "components": [{"type": "ShopPanel"}, {"type": "Settings"}]}]})");
        _engine.SetAssetsRoot(_assets.Root());  // forget the template read before
    }
};

TEST_F(MethodBindingTest, DataBindsButtonsTogglesAndCallbacksToRegisteredMethods) {
    // The button comes before its panel in the file.
    WriteShop("onClick", R"([{"target": "panel", "component": "ShopPanel", "method": "OnClickBuy"},
                             {"target": "panel", "component": "ShopPanel", "method": "OnClose"}])");
    GameObject* shop = Template::Find("Shop").Instantiate();
    ASSERT_NE(shop, nullptr) << (_errors.empty() ? "" : _errors[0]);
    auto* button = shop->FindChild("Buy")->GetComponent<Button>();
    auto* panel = shop->FindChild("Panel")->GetComponent<ShopPanel>();
    ASSERT_EQ(button->onClick.size(), 2u);
    EXPECT_EQ(button->onClick[0].Target(), panel);  // the copy's own panel, not the prototype's
    // Handlers run in the order of the JSON array, which is why the log reads "buy" and then
    // "close".
    for (const auto& handler : button->onClick) EXPECT_TRUE(handler.Invoke());
    // This field is not in the JSON, so it stays unbound: it tests false, and `Invoke` returns
    // false instead of failing.
    EXPECT_FALSE(button->onFinished);
    EXPECT_FALSE(button->onFinished.Invoke());
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"buy", "close"}));

    WriteShop("onChange", R"({"target": "panel", "component": "ShopPanel", "method": "OnToggleSound"})");
    // The first shop is still alive here, so two instances hold an object made from id "panel";
    // the toggle has to reach the one in its own copy.
    GameObject* second = Template::Find("Shop").Instantiate();
    ASSERT_NE(second, nullptr) << (_errors.empty() ? "" : _errors[0]);
    auto* toggle = second->FindChild("Buy")->GetComponent<Button>();
    toggle->onChange.Invoke(true);
    toggle->onChange.Invoke(false);
    auto* secondPanel = second->FindChild("Panel")->GetComponent<ShopPanel>();
    EXPECT_EQ(secondPanel->calls, (std::vector<std::string>{"sound on", "sound off"}));

    // A binding whose target is gone does nothing.
    engine::Object::Destroy(secondPanel);
    // Lets a frame pass so that the destruction has taken effect before the handler is tried
    // again.
    _engine.RunFrame(FrameSeconds);
    EXPECT_FALSE(toggle->onChange.Invoke(true));
}

TEST_F(MethodBindingTest, BindingsThatNameNothingAreBrokenData) {
    struct Case {
        const char* field;
        const char* binding;
        const char* at;  // the path after the component's fields
        const char* message;
    };
    // A method must exist and also fit the field. `OnClickBuy` is registered but takes nothing, so
    // `onChange` refuses it; `OnToggleSound` takes a bool, so `onFinished` refuses it.
    const Case cases[] = {
        {"onFinished", R"({"target": "panel", "component": "ShopPanel", "method": "OnClickSell"})", "onFinished.method",
         R"("ShopPanel" has no method "OnClickSell" without arguments)"},
        {"onChange", R"({"target": "panel", "component": "ShopPanel", "method": "OnClickBuy"})", "onChange.method",
         "taking a bool"},
        {"onFinished", R"({"target": "panel", "component": "ShopPanel", "method": "OnToggleSound"})",
         "onFinished.method", "without arguments"},
        {"onFinished", R"({"target": "till", "component": "ShopPanel", "method": "OnClickBuy"})", "onFinished.target",
         R"(no object with id "till")"},
        {"onFinished", R"({"target": "panel", "component": "Shop", "method": "OnClickBuy"})", "onFinished.component",
         R"(unknown component type "Shop")"},
        {"onFinished", R"({"target": "panel", "component": "Button", "method": "OnClickBuy"})", "onFinished.component",
         R"(has no "Button")"},
        {"onFinished", R"({"target": "panel", "component": "ShopPanel"})", "onFinished.method", "expected a string"},
        {"onFinished", R"({"target": "panel", "component": "ShopPanel", "method": "OnClickBuy", "args": 1})",
         "onFinished.args", "unknown key"},
        {"onClick", R"(["OnClickBuy"])", "onClick[0]", "expected {"},
    };
    for (const auto& c : cases) {
        // Emptied in each round, so a size of 1 below means that this binding was reported exactly
        // once.
        _errors.clear();
        WriteShop(c.field, c.binding);
        EXPECT_FALSE(Template::Find("Shop")) << c.binding;
        ASSERT_EQ(_errors.size(), 1u) << c.binding;
        // For `onFinished.method` this gives `Shop.json:
        // children[0].components[0].fields.onFinished.method: `. The closing colon keeps a longer
        // path from matching by its beginning.
        std::string at = "Shop.json: children[0].components[0].fields." + std::string(c.at) + ": ";
        EXPECT_NE(_errors[0].find(at), std::string::npos) << _errors[0];
        EXPECT_NE(_errors[0].find(c.message), std::string::npos) << _errors[0];
    }
}

TEST(ComponentRegistryNames, ListsEachTypeOnceInNameOrder) {
    engine::Engine host;
    engine::ComponentRegistry& registry = host.Registry();
    EXPECT_TRUE(registry.Names().empty());
    registry.Register<ShopPanel>("ShopPanel");
    registry.Register<Button>("Button");
    registry.Register<Button>("Button");  // twice: an error, not a second entry
    registry.Register<BasePanel>("BasePanel");
    // Registered as ShopPanel, Button, BasePanel, yet listed alphabetically, with the repeated
    // Button appearing once.
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"BasePanel", "Button", "ShopPanel"}));
}

}  // namespace
