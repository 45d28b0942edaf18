/*
 * Sets up a complete engine around the shipped exchange panel and gives tests the means to drive
 * it. The constructor registers the component types, optionally creates a renderer and camera,
 * installs the router and the fake HTTP client, makes the services, and only then instantiates and
 * initialises the panel. Tests act through taps, typed text and frames, answer requests with
 * replies such as those built by LoginReply, and read back labels, posts and the collected codes.
 * The destructor restores the process-wide state that was changed.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/DataStreamManager.h"
#include "core/JsonForm.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Time.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiTouchable.h"
#include "frontend/ExchangeComponents.h"
#include "frontend/ExchangeInfoContainer.h"
#include "frontend/ExchangeLoginContainer.h"
#include "frontend/ExchangeMainContainer.h"
#include "frontend/ExchangeUIPanel.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "support/FakeHttpClient.h"
#include "support/FakePlatform.h"
#include "support/HeadlessSteps.h"
#include "support/LogCapture.h"
#include "support/core/ServiceHolder.h"

namespace exchange_test {

// Index of the coins among the player's game items.
constexpr int CoinItem = 2;

// An engine with the interface, the service holder (starter progress, the built-in balance tables,
// the storage service over the fake platform), a fake HTTP client and the shipped coin-exchange
// panel, initialised as the world map does it; the panel's codes are collected in `codes`.
class ExchangeTest : public ::testing::Test {
protected:
    // Without a size there is no renderer, and `renderer` and `camera` stay null; taps are then
    // made with a null camera.
    explicit ExchangeTest(int width = 0, int height = 0) {
        // The assets and the component types must be in place before the panel's template is
        // looked up and instantiated further down.
        support::UseShippedAssets(host);
        engine::RenderComponents::Register(host.Registry());
        engine::UiComponents::Register(host.Registry());
        GamePlayUIComponents::Register(host.Registry());
        ExchangeComponents::Register(host.Registry());
        if (width > 0) {
            std::string error;
            renderer = engine::RenderComponents::Install(
                host, engine::Renderer::CreateHeadless(host, width, height, error), error);
            EXPECT_NE(renderer, nullptr) << error;
        }
        router = &engine::UiComponents::Install(host);
        previousHttp = engine::HttpClient::Install(&http);
        // Made before the panel, so that the player's data and the balance tables exist when its
        // pages are created and initialised.
        MakeServices();
        uiRoot = engine::GameObject::Create("UIRoot");
        auto* root = uiRoot->AddComponent<engine::UiRoot>();
        if (renderer != nullptr) {
            engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
            cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera = cameraObject->AddComponent<engine::Camera>();
            camera->orthographicSize = 1.0f;
            camera->backgroundColor = Backdrop;
            root->uiCamera = camera;
        }
        engine::Template shipped = engine::Template::Find("MapSelectUI/ExchangeUIPanel");
        EXPECT_TRUE(shipped);
        engine::GameObject* made = shipped ? shipped.Instantiate(uiRoot) : nullptr;
        panel = made != nullptr ? made->GetComponent<ExchangeUIPanel>() : nullptr;
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // so the failure is recorded here and the constructor is left by hand. The page pointers
        // then stay null.
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return;
        info = panel->InfoContainer();
        login = panel->LoginContainer();
        main = panel->MainContainer();
        EXPECT_TRUE(info != nullptr && login != nullptr && main != nullptr);
        // Subscribed before the initialisation, so a code raised during it would be recorded as
        // well.
        panel->ExchangeUIPanelEvent.Subscribe([this](ExchangeUIPanel*, int code) { codes.push_back(code); });
        panel->InitExchangeUIPanel();
    }
    // The installed client and the time scale are shared by the whole process and would otherwise
    // carry over into the next test. The client has to be replaced before `http` is destroyed.
    ~ExchangeTest() override {
        engine::HttpClient::Install(previousHttp);
        engine::Time::SetTimeScale(1.0f);
    }

    void MakeServices() {
        // Static, so one object serves each fixture in the process and outlives the services made
        // with it.
        static const GameBalanceDataManagerAccess access;
        const support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(access);
        dataStream = services.dataStream;
        userData = services.userData;
        balance = services.balance;
        services.FillAsTheTitleLeavesIt();
        // Set after the general fill so that these values stand over whatever it left. Login
        // replies in the tests have to match the 1000 coins.
        userData->SetGameItem(CoinItem, 1000);
        userData->GameCorrectDoneSyncTime = 1700000000;
        dataStream->SetInitDataStream("");
    }

    void RunFrames(int count) { support::RunFrames(host, count); }

    // Records a failure with the path when nothing is found and still returns null, so callers
    // have to check the result before using it.
    engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
        engine::GameObject* found = root.FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A finger down and up in the middle of the object's touchable area.
    bool Tap(engine::GameObject* object) { return object != nullptr && support::TapCentre(*router, *object, camera); }
    // Gives false for a null page or an unknown path, which lets a test stop with ASSERT_TRUE.
    bool TapIn(engine::Component* page, const std::string& path) {
        return page != nullptr && Tap(Find(page->GetGameObject(), path));
    }

    // Gives the input the focus by a tap and types into it as the keyboard would.
    void Type(engine::Component* page, const std::string& path, const std::string& text) {
        ASSERT_TRUE(TapIn(page, path)) << path;
        auto* input = Find(page->GetGameObject(), path)->GetComponent<engine::UiInput>();
        ASSERT_NE(input, nullptr) << path;
        // OnTextInput is called on the input directly and not by way of the focus, so this check
        // is what shows that the tap really selected it.
        ASSERT_TRUE(input->IsSelected()) << path;
        input->OnTextInput(text);
    }
    engine::UiInput* Input(engine::Component* page, const std::string& path) {
        engine::GameObject* object = Find(page->GetGameObject(), path);
        return object != nullptr ? object->GetComponent<engine::UiInput>() : nullptr;
    }
    std::string LabelText(engine::Component* page, const std::string& path) {
        engine::GameObject* object = Find(page->GetGameObject(), path);
        auto* label = object != nullptr ? object->GetComponent<engine::UiLabel>() : nullptr;
        // The marker keeps a missing label apart from one whose text is empty.
        return label != nullptr ? label->Text() : std::string("(none)");
    }

    // The panel opened by the map and the information page's Next pressed, with the tweens done.
    void OpenLogin() {
        panel->PopUpExchangeInfoContainer();
        RunFrames(20);
        ASSERT_TRUE(TapIn(info, "Next"));
        RunFrames(20);
        ASSERT_TRUE(login->GetGameObject().ActiveInHierarchy());
    }

    // The body of post `index`, as the JSON text it carried.
    std::string PostField(std::size_t index, const std::string& name) const {
        // Both markers are returned in place of a value and are not JSON, so they cannot be taken
        // for a request body.
        if (index >= http.Posts().size()) return "(no post)";
        for (const auto& field : http.Posts()[index].fields) {
            if (field.name == name) return field.value;
        }
        return "(no field)";
    }

    // The in-game count comes before the stored one in the parameters but after it in the text.
    // LoginReply(201, "", 0, 0, "") gives
    // {"ConnectStatus":201,"StoredCoin":0,"IngameCoin":0,"GameCorrectDoneSyncTime":0}, without the
    // keys for user and token.
    static std::string LoginReply(int status, const std::string& user, int ingame, int stored,
                                  const std::string& token) {
        std::string text = "{\"ConnectStatus\":" + std::to_string(status);
        // The user and the token are inserted without escaping, so they must not contain quotes or
        // backslashes.
        if (!user.empty()) text += ",\"UserID\":\"" + user + "\"";
        text += ",\"StoredCoin\":" + std::to_string(stored) + ",\"IngameCoin\":" + std::to_string(ingame) +
                ",\"GameCorrectDoneSyncTime\":0";
        if (!token.empty()) text += ",\"SessionToken\":\"" + token + "\"";
        return text + "}";
    }

    // A login as "mira" accepted by the platform with `stored` coins on it; the exchange page is open.
    void LogIn(int stored = 50) {
        OpenLogin();
        Type(login, "IdInput", "mira");
        Type(login, "PwInput", "s3cret");
        ASSERT_TRUE(TapIn(login, "Login"));
        RunFrames(2);
        // The reply below goes to post 0, so LogIn has to come before any other request of the
        // test.
        ASSERT_EQ(http.Posts().size(), 1u);
        // Uses the player's present coin count, so the login is also accepted when a test has
        // changed the coins beforehand.
        http.Reply(0, 200, LoginReply(200, "mira", userData->GetGameItemCount(CoinItem), stored, "tok-123"));
        RunFrames(20);
        ASSERT_TRUE(main->GetGameObject().ActiveInHierarchy());
        // Removes the codes of the login, so a test sees only those of its own steps.
        codes.clear();
    }

    // Members are destroyed in reverse order: `host` goes before `http`, `log`, `platform` and
    // `codes`, so what the engine tears down can still reach them. Keep these declared ahead of
    // it.
    std::vector<int> codes;
    support::FakePlatform platform;
    support::LogCapture log;
    FakeHttpClient http;
    engine::HttpClient* previousHttp = nullptr;
    engine::Engine host;
    // The pointers from here on are plain references to objects made by the engine or the
    // services; the fixture does not delete them.
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
    engine::UiRouter* router = nullptr;
    engine::GameObject* uiRoot = nullptr;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    GameBalanceDataManager* balance = nullptr;
    ExchangeUIPanel* panel = nullptr;
    ExchangeInfoContainer* info = nullptr;
    ExchangeLoginContainer* login = nullptr;
    ExchangeMainContainer* main = nullptr;

    // The camera's background colour, which a screen test can compare with a pixel to tell whether
    // something was drawn over it.
    static constexpr engine::Color Backdrop{0.30f, 0.55f, 0.36f, 1.0f};
};

}  // namespace exchange_test
