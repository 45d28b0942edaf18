/*
 * Passes a code to the event trace of the component's engine; a component without an engine leaves
 * no note.
 */
#include "frontend/FrontendTrace.h"

#include "engine/kernel/Component.h"
#include "engine/kernel/EventTrace.h"

namespace FrontendTrace {

void Note(const engine::Component& from, std::string_view source, int code, std::string_view name) {
    if (engine::Engine* host = from.GetEngine()) engine::EventTrace::Note(*host, source, code, name);
}

}  // namespace FrontendTrace
