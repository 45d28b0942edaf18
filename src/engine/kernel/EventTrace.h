#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>

#include "engine/kernel/SystemSet.h"

namespace engine {

class Engine;

// A record of the game's event codes, one line each with the frame it happened in, and of the
// scenes that start, in the frame that loads them (their own first frame is the next one):
//     0 scene MainGameScene
//     412 character 20001
//     412 state 6 GameSuccess
// Whole-game tests read it to see what a scripted run did. Without a trace installed, noting an
// event costs one look-up and writes nothing.
class EventTrace : public EngineSystem {
public:
    explicit EventTrace(Engine& engine, std::unique_ptr<std::ostream> out) : _engine(engine), _out(std::move(out)) {}

    // Writes "<frame> <source> <code>[ <name>]" when the engine has a trace.
    static void Note(Engine& engine, std::string_view source, int code, std::string_view name = {});
    // Writes "<frame> scene <name>" when the engine has a trace.
    static void NoteScene(Engine& engine, std::string_view scene);

    // Frames are counted from this engine frame on (the next frame is frame 1).
    void CountFrom(std::int64_t frame) { _firstFrame = frame; }

private:
    void Write(std::string_view source, int code, std::string_view name);
    void WriteLine(std::string_view text);

    Engine& _engine;
    std::unique_ptr<std::ostream> _out;
    std::int64_t _firstFrame = 0;
};

}  // namespace engine
