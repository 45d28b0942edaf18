#pragma once

// What a run follows scene by scene: it writes "<frame> scene <Name>" to the trace for every scene
// that starts, and plays an input script part by part (engine/input/InputScript.h). A part that
// names a scene begins when that scene starts: its frames, and the trace's, count from there, and
// the random source is seeded again with the run's seed, so that a recorded play replays the same
// after any journey to its scene.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {
class Engine;
}

class ScriptedRun {
public:
    ScriptedRun(engine::Engine& host, std::vector<engine::InputScript> parts, std::optional<std::uint64_t> seed);
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;
    ~ScriptedRun();

    // Hands the first part to the input and starts hearing scene starts; call before the first scene.
    void Begin();

private:
    void OnSceneStart(const std::string& scene);
    void BeginPart(std::size_t part);

    engine::Engine& _host;
    std::vector<engine::InputScript> _parts;
    std::optional<std::uint64_t> _seed;
    std::size_t _part = 0;
    std::int64_t _partStart = 0;
};
