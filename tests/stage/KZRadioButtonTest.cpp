/*
 * Loads a scene with two radio buttons in one toggle group and records what they report when
 * switched by code or by touch. A toggle's change calls the button's method, which raises an event
 * with the button's index; the listener adds the toggle's value at that moment. Changing one
 * button therefore usually gives two reports, the one going off first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiToggle.h"
#include "stage/KZRadioButton.h"
#include "stage/StageComponents.h"

namespace {

using Reports = std::vector<std::pair<int, bool>>;  // index, the toggle's value when it reported

class KZRadioButtonTest : public ::testing::Test {
protected:
    KZRadioButtonTest() {
        host.SetAssetsRoot(assets.Root());
        engine::UiComponents::Register(host.Registry());
        StageComponents::Register(host.Registry());
        router = &host.Systems().Add(std::make_unique<engine::UiRouter>(host));
        // Low starts active, so the group has a selection from the outset. The change callbacks
        // are bound by method name, so the text must match the registered name letter for letter,
        // OnValueChanage included.
        assets.Scene("Settings", R"({"objects": [
          {"name": "Low", "id": "low", "position": [-100, 0, 0], "components": [
            {"type": "UiWidget", "fields": {"width": 60, "height": 60}},
            {"type": "UiToggle", "fields": {"group": 3, "startsActive": true,
              "onChange": {"target": "low", "component": "KZRadioButton", "method": "OnValueChanage"}}},
            {"type": "KZRadioButton", "fields": {"_radioButtonIndex": 1}}]},
          {"name": "High", "id": "high", "position": [100, 0, 0], "components": [
            {"type": "UiWidget", "fields": {"width": 60, "height": 60}},
            {"type": "UiToggle", "fields": {"group": 3,
              "onChange": {"target": "high", "component": "KZRadioButton", "method": "OnValueChanage"}}},
            {"type": "KZRadioButton", "fields": {"_radioButtonIndex": 2}}]}]})");
        std::optional<engine::DataError> error = host.LoadSceneNow("Settings");
        EXPECT_EQ(error, std::nullopt) << (error ? error->Text() : "");
        low = engine::GameObject::Find("Low")->GetComponent<KZRadioButton>();
        high = engine::GameObject::Find("High")->GetComponent<KZRadioButton>();
        // Listeners are attached after loading, so reports holds just what a test itself causes.
        for (KZRadioButton* button : {low, high}) {
            button->KZRadioButtonEvent.Subscribe([this](KZRadioButton* sender, int index) {
                reports.emplace_back(index, sender->ThisToggle()->Value());
            });
        }
    }

    // A touch that begins and ends at the same point. The widgets are 60 wide and centred at -100
    // and 100, so x = -100 falls on Low.
    void Tap(engine::Vector2 at) {
        router->Touch(0, engine::UiTouchPhase::Began, at);
        router->Touch(0, engine::UiTouchPhase::Ended, at);
    }

    enginetest::TempAssets assets;
    engine::Engine host;
    engine::UiRouter* router = nullptr;
    KZRadioButton* low = nullptr;
    KZRadioButton* high = nullptr;
    Reports reports;
};

TEST_F(KZRadioButtonTest, ReportsItsIndexOnBothEdgesOfTheToggle) {
    low->InitKZRadioButton();
    high->InitKZRadioButton();
    EXPECT_EQ(high->RadioButtonIndexNumber(), 2);

    high->SetToggleState(true);
    EXPECT_EQ(reports, (Reports{{1, false}, {2, true}})) << "the group's other toggle goes off first";
    reports.clear();
    Tap({-100, 0});
    EXPECT_EQ(reports, (Reports{{2, false}, {1, true}}));
    reports.clear();
    Tap({-100, 0});
    EXPECT_TRUE(reports.empty()) << "a radio button that is on stays on";
    low->SetToggleState(true);
    EXPECT_TRUE(reports.empty()) << "no change, no report";
}

// The index in the scene data takes effect through InitKZRadioButton; until then a button reports
// 0, even though its toggle already works.
TEST_F(KZRadioButtonTest, AButtonNeverInitialisedReportsZero) {
    EXPECT_EQ(high->RadioButtonIndexNumber(), 0);
    high->SetToggleState(true);
    EXPECT_EQ(reports, (Reports{{0, false}, {0, true}}));
}

TEST_F(KZRadioButtonTest, WithoutAListenerNothingIsRaised) {
    // The event keeps one handler, so subscribing an empty one removes the recorder set in the
    // fixture. Low still switches off, but its report is missing from the list.
    low->KZRadioButtonEvent.Subscribe(KZRadioButton::KZRadioButtonDelegate::Handler());
    low->InitKZRadioButton();
    high->InitKZRadioButton();
    high->SetToggleState(true);
    EXPECT_EQ(reports, (Reports{{2, true}}));
    EXPECT_FALSE(low->ThisToggle()->Value());
}

}  // namespace
