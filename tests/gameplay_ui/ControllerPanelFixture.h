/*
 * Builds a headless engine around the controller panel and lets a test play the part of the
 * player. The constructor registers the component types, sets up renderer, input and router, and
 * loads the scene; a test then checks Ready, queues fingers or keys, and calls Frame to get the
 * codes raised in that one step. ScreenAt turns a part of the panel into the pixel position that
 * the finger methods take. The engine is a member, so each fixture object has a host of its own.
 */
#pragma once

// The game-play scene's interface as far as the controller panel needs it: the ratio camera listed
// first, a main camera, a stage collider in front of the interface, and the shipped controller
// panel template under an interface root on layer 5, the only layer its camera shows. The panel's
// codes are collected per frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRouter.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "gameplay_ui/KZControllerPanel.h"
#include "stage/StageComponents.h"

namespace stagetest {

// Reads the whole file in binary, so its bytes arrive unchanged. The root is TV_ASSETS_DIR, or
// "assets" under the working directory when the variable is unset. A file that cannot be opened
// gives an empty string, not an error.
inline std::string ShippedAsset(const std::string& relative) {
    const char* dir = std::getenv("TV_ASSETS_DIR");
    std::filesystem::path root = dir != nullptr ? dir : "assets";
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The mask 32 is 1 << 5, which is layer 5. Ground stands at z -5, between the UI camera at -10 and
// the interface at 0, and its 8 by 8 box is centred on the camera's x of 100, so it lies in front
// of the panel as seen from that camera.
inline constexpr const char* ControllerScene = R"({"objects": [
  {"name": "RatioCamera", "components": [{"type": "KZRatioCamera", "fields": {"_cameraList": ["main", "ui"]}}]},
  {"name": "Main Camera", "id": "main", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "fields": {"orthographicSize": 1.0}}]},
  {"name": "Ground", "tag": "GROUND", "position": [100, 0, -5],
   "components": [{"type": "BoxCollider", "fields": {"size": [8, 8]}}]},
  {"name": "UICamera", "id": "ui", "position": [100, 0, -10], "components": [{"type": "Camera",
    "fields": {"orthographicSize": 1.0, "depth": 2, "cullingMask": 32, "clearFlags": 1}}]},
  {"name": "UIRoot", "layer": 5, "position": [100, 0, 0], "components": [{"type": "UiRoot", "fields": {"uiCamera": "ui"}}],
   "children": [{"template": "UI/KZControllerPanel", "position": [12, 0, 0]}]}]})";

class ControllerPanelFixture {
public:
    explicit ControllerPanelFixture(int width = 1280, int height = 720) {
        host.SetAssetsRoot(assets.Root());
        // The scene names its components by type, so these registrations have to come before
        // LoadSceneNow.
        engine::BoxCollider::Register(host.Registry());
        engine::RenderComponents::Register(host.Registry());
        engine::UiComponents::Register(host.Registry());
        StageComponents::Register(host.Registry());
        GamePlayUIComponents::Register(host.Registry());
        std::string error;
        std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(host, width, height, error);
        // Expectations in this constructor record a failure and let construction go on, which is
        // why the pointers below may stay null and Ready exists.
        EXPECT_NE(renderer, nullptr) << error;
        if (renderer != nullptr) host.Systems().Add(std::move(renderer));
        engine::PhysicsWorld::Of(host);
        input = &engine::Input::Of(host);
        // The same size as the renderer's, so pixels from ScreenAt and pixels in input events mean
        // the same place.
        input->SetScreenSize(width, height);
        router = &engine::UiComponents::Install(host);

        // The scene refers to this template by name, so it is stored before the scene is loaded.
        assets.Template("UI/KZControllerPanel", ShippedAsset("templates/UI/KZControllerPanel.json"));
        assets.Scene("Controller", ControllerScene);
        std::optional<engine::DataError> loadError = host.LoadSceneNow("Controller");
        EXPECT_EQ(loadError, std::nullopt) << (loadError ? loadError->Text() : "");

        engine::GameObject* cameraObject = engine::GameObject::Find("UICamera");
        uiCamera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        engine::GameObject* main = engine::GameObject::Find("Main Camera");
        mainCamera = main != nullptr ? main->GetComponent<engine::Camera>() : nullptr;
        engine::GameObject* panelObject = engine::GameObject::Find("KZControllerPanel");
        panel = panelObject != nullptr ? panelObject->GetComponent<KZControllerPanel>() : nullptr;
        if (panel != nullptr) {
            // The handler keeps this, so the fixture must stay at the address where it was built.
            panel->KZControllerPanelEvent.Subscribe([this](KZControllerPanel* sender, int code) {
                EXPECT_EQ(sender, panel);
                codes.push_back(code);
            });
        }
    }

    // To be checked first: Part and ScreenAt follow these pointers without a test of their own.
    bool Ready() const { return uiCamera != nullptr && mainCamera != nullptr && panel != nullptr; }

    // Runs one frame and gives the codes the panel raised in it.
    std::vector<int> Frame(double seconds = enginetest::FrameSeconds) {
        // Drops codes left from before, such as those a direct call raised between frames, so the
        // result belongs to this frame alone. The caller gets a copy, which the next Frame does
        // not change.
        codes.clear();
        host.RunFrame(seconds);
        return codes;
    }

    // A part by its path, or else by its name anywhere below the panel (the parts sit in groups
    // anchored to the screen's sides).
    engine::GameObject* Part(const std::string& path) const {
        engine::GameObject* found = panel->GetGameObject().FindChild(path);
        if (found != nullptr) return found;
        // The first object visited with that name wins, as later matches find the pointer already
        // set; with no match the result is null.
        panel->GetGameObject().VisitTree([&](engine::GameObject& object) {
            if (found == nullptr && object.Name() == path) found = &object;
        });
        return found;
    }
    // Where a part of the panel shows on the screen, in pixels.
    engine::Vector2 ScreenAt(const std::string& path) const {
        return uiCamera->WorldToScreenPoint(Part(path)->GetTransform().Position()).XY();
    }

    void Finger(engine::InputEvent::Kind kind, int finger, engine::Vector2 at) {
        engine::InputEvent event;
        event.kind = kind;
        event.fingerId = finger;
        event.position = at;
        input->Queue(event);
    }
    void Down(int finger, engine::Vector2 at) { Finger(engine::InputEvent::Kind::FingerDown, finger, at); }
    void Move(int finger, engine::Vector2 at) { Finger(engine::InputEvent::Kind::FingerMove, finger, at); }
    void Up(int finger, engine::Vector2 at) { Finger(engine::InputEvent::Kind::FingerUp, finger, at); }
    void Key(engine::Key key, bool down) {
        engine::InputEvent event;
        event.kind = down ? engine::InputEvent::Kind::KeyDown : engine::InputEvent::Kind::KeyUp;
        event.key = key;
        input->Queue(event);
    }

    // Declared before the host, so it is destroyed after it. The raw pointers further down are
    // borrowed, not owned.
    enginetest::TempAssets assets;
    engine::Engine host;
    engine::Input* input = nullptr;
    engine::UiRouter* router = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::Camera* mainCamera = nullptr;
    KZControllerPanel* panel = nullptr;
    std::vector<int> codes;
};

}  // namespace stagetest
