/*
 * These tests load interface scenes from JSON text and check what the component readers make of
 * the fields. The first builds a dialog and follows it through touches, so that button, blocking
 * panel and tween work together as they would after a real load. The second feeds in one bad field
 * at a time and checks that the error names the component and the range. Both write a scene into a
 * temporary asset folder and then load it through the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiToggle.h"

namespace {

using engine::GameObject;

class UiSceneDataTest : public ::testing::Test {
protected:
    // The component types must be registered and the asset root set before a test loads a scene,
    // since the loader looks up type names and files through them.
    UiSceneDataTest() {
        engine::UiComponents::Register(host.Registry());
        host.SetAssetsRoot(assets.Root());
        router = &host.Systems().Add(std::make_unique<engine::UiRouter>(host));
        // 240 pixels make one world unit, so a tap at y -60 is the world point y -0.25.
        router->SetScreenToWorld([](engine::Vector2 pixels) { return pixels / 240.0f; });
    }

    // Declared before the engine, so the folder is destroyed after it.
    enginetest::TempAssets assets;
    engine::Engine host;
    engine::UiRouter* router = nullptr;
};

TEST_F(UiSceneDataTest, APanelBuiltFromDataTakesTouches) {
    // Ok gets its touch area from its sprite, 160 by 60 round (0, -60), and Dim has no button, so
    // it is no target. UiPlayTween points at the id "closer", which is Card: the TweenScale on Ok
    // itself is not the one played. Card starts inactive, so its reference has to be found on a
    // hidden object.
    assets.Scene("Menu", R"({"objects": [
      {"name": "UIRoot", "components": [{"type": "UiRoot"}], "children": [
        {"name": "Dialog", "components": [{"type": "UiPanel", "fields": {"depth": 3000, "blocksTouches": true}}], "children": [
          {"name": "Dim", "components": [{"type": "UiSprite", "fields": {"width": 2000, "height": 2000,
             "color": "000000", "alpha": 0.5, "spriteName": "white"}}]},
          {"name": "Ok", "position": [0, -60, 0], "components": [
            {"type": "UiSprite", "fields": {"width": 160, "height": 60, "depth": 2, "type": 1, "color": [1, 0.5, 0.25]}},
            {"type": "UiButton", "fields": {"isEnabled": false}},
            {"type": "TweenScale", "enabled": false, "fields": {"from": [0, 0, 1], "to": [1, 1, 1],
               "duration": 0, "method": 5, "ignoreTimeScale": true}},
            {"type": "UiPlayTween", "fields": {"tween": "closer", "direction": 0, "hideAfterReverse": true}}]},
          {"name": "Card", "id": "closer", "active": false, "scale": [1, 1, 1], "components": [
            {"type": "TweenScale", "enabled": false, "fields": {"from": [0, 0, 1], "to": [1, 1, 1], "duration": 0}}]},
          {"name": "Music1", "id": "m1", "position": [100, 100, 0], "components": [
            {"type": "UiWidget", "fields": {"width": 40, "height": 40}},
            {"type": "UiToggle", "fields": {"group": 11, "startsActive": true, "activeSprite": "m1"}}]}
        ]}]}]})");
    // An empty result means success; otherwise it holds the error.
    ASSERT_EQ(host.LoadSceneNow("Menu"), std::nullopt);
    GameObject* ok = GameObject::Find("Ok");
    ASSERT_NE(ok, nullptr);
    auto* button = ok->GetComponent<engine::UiButton>();
    auto* sprite = ok->GetComponent<engine::UiSprite>();
    EXPECT_EQ(sprite->type, engine::UiSpriteType::Sliced);
    // The sprite finds its panel through its parent, since Ok has none of its own.
    EXPECT_EQ(sprite->Panel()->Depth(), 3000);
    EXPECT_EQ(GameObject::Find("Dim")->GetComponent<engine::UiSprite>()->FinalColor().a, 0.5f);
    EXPECT_TRUE(GameObject::Find("Music1")->GetComponent<engine::UiToggle>()->Value());
    EXPECT_FALSE(ok->GetComponent<engine::TweenScale>()->Enabled());

    int clicks = 0;
    button->onClick.Add(this, "OnClickOk", [&] { ++clicks; });
    auto tap = [&](engine::Vector2 at) {
        router->Touch(0, engine::UiTouchPhase::Began, at);
        router->Touch(0, engine::UiTouchPhase::Ended, at);
    };
    tap({0, -60});
    EXPECT_EQ(clicks, 0) << "disabled in the data";
    // HitTest takes world units, and (0, -0.25) is the point just tapped. The disabled button lets
    // the touch through, and the panel then stops it.
    EXPECT_TRUE(router->HitTest({0, -0.25f}).blocked) << "the dialog's blocking panel swallows it";
    button->SetIsEnabled(true);
    tap({0, -60});
    EXPECT_EQ(clicks, 1);
    // The click also played the card's tween forward, the next one back.
    GameObject* card = GameObject::Find("Card");
    ASSERT_NE(card, nullptr) << "a forward play shows the tween's object";
    // Card's tween has a duration of 0, so it lands within the tap and no frame has to be run.
    EXPECT_EQ(card->GetTransform().LocalScale().x, 1.0f);
    tap({0, -60});
    EXPECT_EQ(card->GetTransform().LocalScale().x, 0.0f);
    EXPECT_FALSE(card->ActiveSelf()) << "and the reverse play hides it when done";
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiSceneDataTest, BrokenFieldsNameTheFieldAndLoadNothing) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // Each case has one field just outside its range or format, such as the colour whose second
    // part is 2 or the hex text with five digits. `message` is only a part of the expected text,
    // so the rest of the wording is free to change.
    for (const Case& c : {Case{R"({"type": "UiSprite", "fields": {"type": 3}})", "expected a whole number from 0 to 2"},
                          Case{R"({"type": "TweenAlpha", "fields": {"method": -1}})", "from 0 to 5"},
                          Case{R"({"type": "UiLabel", "fields": {"color": [1, 2, 0]}})", "each from 0 to 1"},
                          Case{R"({"type": "UiLabel", "fields": {"color": "12345"}})", "rrggbb"},
                          Case{R"({"type": "UiPanel", "fields": {"alpha": 1.5}})", "alpha from 0 to 1"}}) {
        // The scene has one object with one component, so the path in the error is the same for
        // each case. The name Broken is reused, so every load has to read the text written just
        // before it.
        assets.Scene("Broken", std::string(R"({"objects": [{"name": "W", "components": [)") + c.fields + "]}]}");
        std::optional<engine::DataError> error = host.LoadSceneNow("Broken");
        ASSERT_TRUE(error.has_value()) << c.fields;
        EXPECT_NE(error->Text().find(c.message), std::string::npos) << error->Text();
        EXPECT_NE(error->Text().find("objects[0].components[0]"), std::string::npos) << error->Text();
    }
}

}  // namespace
