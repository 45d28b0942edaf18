#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UiLabel.h"
#include "frontend/ExchangeComponents.h"
#include "frontend/MapSelectComponents.h"
#include "gameplay_ui/PanelTestSupport.h"
#include "gameplay_ui/ToastContainer.h"
#include "support/TempFolder.h"

namespace map_test {

// The panel fixture with the world map's components, and a test folder searched before assets/ that
// holds an empty "MainGameScene", so that a stage start loads something small.
class MapSelectTest : public panel_test::PanelTest {
protected:
    explicit MapSelectTest(bool withRenderer = false) : PanelTest(withRenderer) {
        MapSelectComponents::Register(host.Registry());
        ExchangeComponents::Register(host.Registry());
        std::filesystem::create_directories(overlay.Path() / "scenes");
        std::ofstream(overlay.Path() / "scenes" / "MainGameScene.json") << "{\"objects\": []}\n";
        host.SetAssetsOverlay(overlay.Path());
    }

    // The toast's message while one shows, else nothing.
    std::string Toast() {
        auto* toast = engine::SceneManager::FindObjectOfType<ToastContainer>(true);
        if (toast == nullptr || !toast->GetGameObject().ActiveInHierarchy()) return {};
        return Find(toast->GetGameObject(), "ToastMessage")->GetComponent<engine::UiLabel>()->Text();
    }

    // The game's event trace, kept in memory: the map notes each save's result as "mapsave".
    void KeepTrace() {
        auto out = std::make_unique<std::ostringstream>();
        trace = out.get();
        host.Systems().Add(std::make_unique<engine::EventTrace>(host, std::move(out)));
    }
    int TraceCount(const std::string& source, int code) const {
        std::istringstream lines(trace != nullptr ? trace->str() : std::string());
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            long frame = 0;
            std::string from;
            int value = 0;
            if (fields >> frame >> from >> value && from == source && value == code) ++count;
        }
        return count;
    }

    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }

    support::TempFolder overlay;
    std::ostringstream* trace = nullptr;
};

}  // namespace map_test
