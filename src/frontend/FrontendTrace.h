#pragma once

// The front end's steps in the event trace (engine/kernel/EventTrace.h): codes only, never a text
// the player typed, an id or a token.

#include <string_view>

namespace engine {
class Component;
}

namespace FrontendTrace {

void Note(const engine::Component& from, std::string_view source, int code, std::string_view name = {});

}  // namespace FrontendTrace
