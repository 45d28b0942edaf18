#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiTouchable.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"
#include "support/HeadlessSteps.h"
#include "support/LogCapture.h"
#include "support/core/ServiceHolder.h"

namespace panel_test {

// An engine with the interface, the service holder (user data with starter progress, the built-in
// balance tables, the storage service) and an interface root that the panels' shipped templates are
// instantiated under.
class PanelTest : public ::testing::Test {
protected:
    // With a renderer, headless at 1280 x 720 unless told, labels measure their text in the game's font.
    explicit PanelTest(bool withRenderer = false, int width = 1280, int height = 720) {
        support::UseShippedAssets(host);
        engine::RenderComponents::Register(host.Registry());
        engine::UiComponents::Register(host.Registry());
        engine::BoxCollider::Register(host.Registry());
        StageComponents::Register(host.Registry());
        GamePlayUIComponents::Register(host.Registry());
        if (withRenderer) {
            std::string error;
            renderer = engine::RenderComponents::Install(
                host, engine::Renderer::CreateHeadless(host, width, height, error), error);
            EXPECT_NE(renderer, nullptr) << error;
        }
        router = &engine::UiComponents::Install(host);
        MakeServices();
        uiRoot = engine::GameObject::Create("UIRoot");
        uiRoot->AddComponent<engine::UiRoot>();
    }
    ~PanelTest() override { engine::Time::SetTimeScale(1.0f); }

    void MakeServices() {
        static const GameBalanceDataManagerAccess access;
        const support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(access);
        dataStream = services.dataStream;
        userData = services.userData;
        balance = services.balance;
        services.FillAsTheTitleLeavesIt();
    }

    // The shipped template GamePlayUI/<name>, built under the interface root; its component T.
    template <typename T>
    T* Make(const std::string& name) {
        return MakeFrom<T>("GamePlayUI/" + name);
    }

    // The shipped template <name> (a path under assets/templates), built under the interface root.
    template <typename T>
    T* MakeFrom(const std::string& name) {
        engine::Template shipped = engine::Template::Find(name);
        EXPECT_TRUE(shipped) << name;
        if (!shipped) return nullptr;
        engine::GameObject* made = shipped.Instantiate(uiRoot);
        T* component = made != nullptr ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return component;
    }

    // The object at that path below `root`, or else the first below it of that name (widgets sit in
    // groups anchored to the screen's sides, whose names the tests need not spell out).
    engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
        engine::GameObject* found = root.FindChild(path);
        if (found == nullptr) {
            root.VisitTree([&](engine::GameObject& object) {
                if (found == nullptr && &object != &root && object.Name() == path) found = &object;
            });
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A finger down and up in the middle of the object's touchable area (in screen pixels of
    // `tapCamera` when the interface is shown through one).
    bool Tap(engine::GameObject& object) { return support::TapCentre(*router, object, tapCamera); }

    // Collects the codes an event raises, in order.
    template <typename Sender>
    void Record(engine::Event<Sender*, int>& event, std::vector<int>& codes) {
        event.Subscribe([&codes](Sender*, int code) { codes.push_back(code); });
    }

    void RunFrames(int count) { support::RunFrames(host, count); }

    support::FakePlatform platform;
    support::LogCapture log;
    engine::Engine host;
    engine::Renderer* renderer = nullptr;
    engine::Camera* tapCamera = nullptr;
    engine::UiRouter* router = nullptr;
    engine::GameObject* uiRoot = nullptr;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    GameBalanceDataManager* balance = nullptr;
};

}  // namespace panel_test
