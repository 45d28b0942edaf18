/*
 * Steps through the script parts as scenes start, told by a hook on the engine. Only the part
 * right after the current one can match, so parts play in list order.
 */
#include "ScriptedRun.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/platform/Random.h"

ScriptedRun::ScriptedRun(engine::Engine& host, std::vector<engine::InputScript> parts,
                         std::optional<std::uint64_t> seed)
    : _host(host), _parts(std::move(parts)), _seed(seed) {
    // Gives Begin a part 0 to index even when no script was passed.
    if (_parts.empty()) _parts.emplace_back();
}

ScriptedRun::~ScriptedRun() {
    // The hook captures this, so it must not outlive the object.
    _host.SetSceneStartHook(nullptr);
}

void ScriptedRun::Begin() {
    BeginPart(0);
    _host.SetSceneStartHook([this](const std::string& scene) { OnSceneStart(scene); });
}

void ScriptedRun::BeginPart(std::size_t part) {
    _part = part;
    _partStart = _host.FrameCount();
    engine::Input::Of(_host).SetScript(_parts[part]);
    if (auto* trace = _host.Systems().Find<engine::EventTrace>()) trace->CountFrom(_partStart);
}

void ScriptedRun::OnSceneStart(const std::string& scene) {
    if (_part + 1 < _parts.size() && _parts[_part + 1].StartScene() == scene) {
        BeginPart(_part + 1);
        if (_seed) engine::Random::Seed(*_seed);
    }
    // Comes after BeginPart, so the trace already counts from the new start.
    engine::EventTrace::NoteScene(_host, scene);
}
