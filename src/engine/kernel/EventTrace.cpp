#include "engine/kernel/EventTrace.h"

#include <string>

#include "engine/kernel/Engine.h"

namespace engine {

void EventTrace::Note(Engine& engine, std::string_view source, int code, std::string_view name) {
    if (EventTrace* trace = engine.Systems().Find<EventTrace>()) trace->Write(source, code, name);
}

void EventTrace::NoteScene(Engine& engine, std::string_view scene) {
    if (EventTrace* trace = engine.Systems().Find<EventTrace>()) trace->WriteLine(std::string("scene ").append(scene));
}

void EventTrace::Write(std::string_view source, int code, std::string_view name) {
    std::string text(source);
    text.append(" ").append(std::to_string(code));
    if (!name.empty()) text.append(" ").append(name);
    WriteLine(text);
}

void EventTrace::WriteLine(std::string_view text) {
    // Flushed a line at a time, so a run that stops early still leaves what it did.
    *_out << _engine.FrameCount() - _firstFrame << ' ' << text << std::endl;
}

}  // namespace engine
