#pragma once

// The front end's scenes as they ship, drawn headless at one screen shape on an engine of their own
// over fake platform services: the service holder (starter progress, the built-in balance tables),
// a fake HTTP client for the coin exchange, and a test folder searched before assets/ that holds an
// empty "MainGameScene" and an empty copy of the logo scene's service template (the holder is made
// here once, so that every scene of a run shares it).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRouter.h"
#include "support/FakeHttpClient.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace front_screens {

class FrontScreenRun {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    FrontScreenRun(int width, int height);
    ~FrontScreenRun();
    FrontScreenRun(const FrontScreenRun&) = delete;
    FrontScreenRun& operator=(const FrontScreenRun&) = delete;

    // Loads the scene at once; the error's text, or nothing.
    std::optional<std::string> Load(const std::string& scene);
    void RunFrames(int count);
    // The camera that the interface of the running scene is drawn with.
    engine::Camera* InterfaceCamera() const;
    // A finger down and up in the middle of the object's touchable area; false when it has none.
    bool Tap(engine::GameObject& object);
    // The object of that name below `root` (the first in tree order), or null.
    static engine::GameObject* Below(engine::GameObject& root, const std::string& name);

    support::FakePlatform platform;
    support::LogCapture log;
    FakeHttpClient http;
    engine::Engine host;
    engine::Renderer* renderer = nullptr;
    engine::UiRouter* router = nullptr;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    GameBalanceDataManager* balance = nullptr;

private:
    void MakeServices();

    support::TempFolder _overlay;
    engine::HttpClient* _previousHttp = nullptr;
};

}  // namespace front_screens
