/*
 * Sends each message to the installed sink, or to stderr while the sink is empty, which is how it
 * starts.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Error(std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(message);
        return;
    }
    // A string_view need not end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
}

void Log::Warning(std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()("warning: " + std::string(message));
        return;
    }
    std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace engine
