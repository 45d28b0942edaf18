/*
 * Builds an engine that can load the shipped scenes without a window, then steps it and touches it
 * as a player would. The constructor sets up asset folders, component types, renderer, interface
 * and services in that order, and scenes are loaded afterwards through Load. Taps travel through
 * the interface's router at screen positions found with the interface camera. The HTTP client and
 * the time scale are shared by the whole process, so the destructor puts them back.
 */
#include "FrontScreenRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "balance/GameBalanceDataManagerAccess.h"
#include "core/Managers.h"
#include "engine/input/Input.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTouchable.h"
#include "frontend/ExchangeComponents.h"
#include "frontend/FrontendComponents.h"
#include "frontend/MapSelectComponents.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "stage/StageComponents.h"
#include "support/core/ServiceHolder.h"

namespace front_screens {

FrontScreenRun::FrontScreenRun(int width, int height) {
    // Without the variable the path is relative, so the tests must then run from the folder that
    // holds assets.
    const char* assets = std::getenv("TV_ASSETS_DIR");
    host.SetAssetsRoot(assets != nullptr ? assets : "assets");
    std::filesystem::create_directories(_overlay.Path() / "scenes");
    std::filesystem::create_directories(_overlay.Path() / "templates" / "Managers");
    // The unnamed stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(_overlay.Path() / "scenes" / "MainGameScene.json") << "{\"objects\": []}\n";
    std::ofstream(_overlay.Path() / "templates" / "Managers" / "GameServices.json") << "{\"name\": \"NoServices\"}\n";
    host.SetAssetsOverlay(_overlay.Path());

    engine::RenderComponents::Register(host.Registry());
    engine::UiComponents::Register(host.Registry());
    engine::BoxCollider::Register(host.Registry());
    StageComponents::Register(host.Registry());
    GamePlayUIComponents::Register(host.Registry());
    FrontendComponents::Register(host.Registry());
    MapSelectComponents::Register(host.Registry());
    ExchangeComponents::Register(host.Registry());

    std::string error;
    renderer =
        engine::RenderComponents::Install(host, engine::Renderer::CreateHeadless(host, width, height, error), error);
    // A constructor cannot use the ASSERT macros, since they return a value-less result, so a
    // failure is recorded here and renderer stays null.
    EXPECT_NE(renderer, nullptr) << error;
    router = &engine::UiComponents::Install(host);
    engine::Input::Of(host).SetScreenSize(width, height);
    _previousHttp = engine::HttpClient::Install(&http);
    MakeServices();
}

FrontScreenRun::~FrontScreenRun() {
    // Must happen before the members go: the installed client is the http member, and a later
    // caller would reach a destroyed object.
    engine::HttpClient::Install(_previousHttp);
    engine::Time::SetTimeScale(1.0f);
}

void FrontScreenRun::MakeServices() {
    // Static, so it outlives the services made with it and serves later runs too.
    static const GameBalanceDataManagerAccess access;
    const support::Services<GameBalanceDataManager> services = support::MakeServices<GameBalanceDataManager>(access);
    dataStream = services.dataStream;
    userData = services.userData;
    balance = services.balance;
    balance->MakeGameBalanceData();
    balance->MakeGameMapData();
    userData->MakeUserData();
    dataStream->SetInitDataStream("");
}

std::optional<std::string> FrontScreenRun::Load(const std::string& scene) {
    const std::optional<engine::DataError> failed = host.LoadSceneNow(scene);
    if (failed) return failed->Text();
    return std::nullopt;
}

void FrontScreenRun::RunFrames(int count) {
    // The step is fixed and not measured, so 60 frames are one second of game time on any machine.
    for (int i = 0; i < count; ++i) host.RunFrame(FrameSeconds);
}

engine::Camera* FrontScreenRun::InterfaceCamera() const {
    for (engine::UiRoot* root : engine::SceneManager::FindObjectsOfType<engine::UiRoot>()) {
        if (engine::Camera* camera = root->uiCamera.Get()) return camera;
    }
    return nullptr;
}

bool FrontScreenRun::Tap(engine::GameObject& object) {
    auto* touchable = object.GetComponent<engine::UiTouchable>();
    engine::Camera* camera = InterfaceCamera();
    engine::UiRect area;
    // WorldArea also fills area, so it has to come last, after the null checks. True from this
    // method means that the touch was sent, not that the object reacted.
    if (touchable == nullptr || camera == nullptr || !touchable->WorldArea(area)) return false;
    const engine::Vector2 middle = area.Center();
    const engine::Vector3 at = camera->WorldToScreenPoint({middle.x, middle.y, 0.0f});
    router->Touch(0, engine::UiTouchPhase::Began, {at.x, at.y});
    // Same finger and same point as the start, so the touch counts as a press and not a drag.
    router->Touch(0, engine::UiTouchPhase::Ended, {at.x, at.y});
    return true;
}

engine::GameObject* FrontScreenRun::Below(engine::GameObject& root, const std::string& name) {
    engine::GameObject* found = nullptr;
    root.VisitTree([&](engine::GameObject& object) {
        // The visit goes on after a match, so the null test is what keeps the first one; the root
        // itself is left out even if it bears the name.
        if (found == nullptr && &object != &root && object.Name() == name) found = &object;
    });
    return found;
}

}  // namespace front_screens
