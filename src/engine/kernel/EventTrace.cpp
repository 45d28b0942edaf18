#include "engine/kernel/EventTrace.h"

#include "engine/kernel/Engine.h"

namespace engine {

void EventTrace::Note(Engine& engine, std::string_view source, int code, std::string_view name) {
    if (EventTrace* trace = engine.Systems().Find<EventTrace>()) trace->Write(source, code, name);
}

void EventTrace::Write(std::string_view source, int code, std::string_view name) {
    *_out << _engine.FrameCount() - _firstFrame << ' ' << source << ' ' << code;
    if (!name.empty()) *_out << ' ' << name;
    // Flushed a line at a time, so a run that stops early still leaves what it did.
    *_out << std::endl;
}

}  // namespace engine
