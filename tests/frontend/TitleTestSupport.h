#pragma once

// The title scene as it ships, on an engine of its own over fake platform services: the service
// holder with the storage, user-data and balance services, scripted touches and keys, and a trace
// to read what the title did, and the world map it leaves to.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiComponents.h"
#include "frontend/ExchangeComponents.h"
#include "frontend/FrontendComponents.h"
#include "frontend/MapSelectComponents.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"
#include "support/HeadlessSteps.h"
#include "support/LogCapture.h"
#include "support/core/ServiceHolder.h"

namespace title_test {

constexpr int FrameLimit = 2000;

// One run of the game from a scene, on a fresh engine.
class TitleRun {
public:
    explicit TitleRun(const std::string& scene = "TitleScene",
                      const std::optional<std::filesystem::path>& overlay = std::nullopt) {
        support::UseShippedAssets(host);
        host.SetAssetsOverlay(overlay);
        engine::RenderComponents::Register(host.Registry());
        engine::UiComponents::Register(host.Registry());
        engine::BoxCollider::Register(host.Registry());
        StageComponents::Register(host.Registry());
        GamePlayUIComponents::Register(host.Registry());
        FrontendComponents::Register(host.Registry());
        MapSelectComponents::Register(host.Registry());
        ExchangeComponents::Register(host.Registry());
        // The clip libraries and the labels' measures come with the renderer.
        std::string renderError;
        engine::Renderer* renderer = engine::RenderComponents::Install(
            host, engine::Renderer::CreateHeadless(host, 1280, 720, renderError), renderError);
        EXPECT_NE(renderer, nullptr) << renderError;
        // Nothing here looks at the pictures.
        if (renderer != nullptr) renderer->SetDrawing(false);
        engine::UiComponents::Install(host);
        auto out = std::make_unique<std::ostringstream>();
        trace = out.get();
        host.Systems().Add(std::make_unique<engine::EventTrace>(host, std::move(out)));
        host.SetSceneStartHook([this](const std::string& name) { engine::EventTrace::NoteScene(host, name); });
        MakeServices();
        std::optional<engine::DataError> error = host.LoadSceneNow(scene);
        EXPECT_FALSE(error) << (error ? error->Text() : "");
    }
    ~TitleRun() { engine::Time::SetTimeScale(1.0f); }

    void MakeServices() {
        static const GameBalanceDataManagerAccess access;
        const support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(access);
        dataStream = services.dataStream;
        userData = services.userData;
        balance = services.balance;
    }

    void RunFrames(int count) { support::RunFrames(host, count); }
    // Runs until the trace holds `line` (a "source code" pair, as written); false after the limit.
    bool RunUntil(const std::string& line, int limit = FrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (Traced(line)) return true;
            host.RunFrame(support::FrameSeconds);
        }
        return Traced(line);
    }
    // The trace's lines without their frame numbers.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(trace->str());
        std::string text;
        while (std::getline(in, text)) {
            const std::size_t space = text.find(' ');
            if (space != std::string::npos) lines.push_back(text.substr(space + 1));
        }
        return lines;
    }
    // Lines that are `line`, or `line` followed by more words.
    int Count(const std::string& line) const {
        int count = 0;
        for (const std::string& text : Lines()) {
            if (text == line || text.rfind(line + " ", 0) == 0) ++count;
        }
        return count;
    }
    bool Traced(const std::string& line) const { return Count(line) > 0; }
    bool TracedExactly(const std::string& line) const {
        for (const std::string& text : Lines()) {
            if (text == line) return true;
        }
        return false;
    }

    // A finger down and up in the middle of the screen, over two frames.
    void Touch() {
        engine::Input& input = engine::Input::Of(host);
        input.Queue({engine::InputEvent::Kind::FingerDown, 0, {640.0f, 360.0f}, engine::Key::A});
        input.Queue({engine::InputEvent::Kind::FingerUp, 0, {640.0f, 360.0f}, engine::Key::A});
        RunFrames(2);
    }
    // The back key pressed and let go.
    void Back() {
        engine::Input& input = engine::Input::Of(host);
        input.Queue({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
        input.Queue({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::Escape});
        RunFrames(2);
    }

    std::string SceneName() { return host.ActiveScene().Name(); }

    engine::Engine host;
    std::ostringstream* trace = nullptr;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    GameBalanceDataManager* balance = nullptr;
};

}  // namespace title_test
