#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "support/TempFolder.h"

namespace enginetest {

// Collects what happened, in order, as "label.Step" lines.
class Journal {
public:
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }
    // The lines that start with the given prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : _lines) {
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        }
        return found;
    }

private:
    std::vector<std::string> _lines;
};

class Recorder;

// What a Recorder does inside each step, besides writing it down.
struct RecorderActions {
    using Action = std::function<void(Recorder&)>;
    Action awake = {}, enable = {}, start = {}, update = {}, lateUpdate = {}, disable = {}, destroy = {};
};

// A component that writes every life-cycle step it receives to a journal and can run an action
// inside any of them.
class Recorder : public engine::Component {
public:
    using Actions = RecorderActions;
    using Action = RecorderActions::Action;

    Recorder(Journal& journal, std::string label, Actions actions = {})
        : _journal(&journal), _label(std::move(label)), _actions(std::move(actions)) {}

    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }
    Actions& GetActions() { return _actions; }

protected:
    void Awake() override { Step("Awake", _actions.awake); }
    void OnEnable() override { Step("OnEnable", _actions.enable); }
    void Start() override { Step("Start", _actions.start); }
    void Update() override { Step("Update", _actions.update); }
    void LateUpdate() override { Step("LateUpdate", _actions.lateUpdate); }
    void OnDisable() override { Step("OnDisable", _actions.disable); }
    void OnDestroy() override { Step("OnDestroy", _actions.destroy); }
    void OnApplicationPause(bool paused) override { _journal->Add(_label + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { _journal->Add(_label + ".Quit"); }

private:
    void Step(const char* step, const Action& action) {
        _journal->Add(_label + "." + step);
        if (action) action(*this);
    }

    Journal* _journal;
    std::string _label;
    Actions _actions;
};

inline constexpr double FrameSeconds = 1.0 / 60.0;

// A private assets folder for one test, removed again afterwards.
class TempAssets {
public:
    const std::filesystem::path& Root() const { return _folder.Path(); }
    // Writes <root>/<relative>, making its folders.
    void Write(const std::string& relative, std::string_view text) const {
        std::filesystem::path path = Root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Scene(const std::string& name, std::string_view text) const { Write("scenes/" + name + ".json", text); }
    void Template(const std::string& name, std::string_view text) const { Write("templates/" + name + ".json", text); }

private:
    support::TempFolder _folder;
};

}  // namespace enginetest
