#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The error log, which also takes warnings; never pass secrets, tokens or request bodies here.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Error(std::string_view message);
    // Something the game goes on without (no sound device, say): the same log, marked "warning: ".
    static void Warning(std::string_view message);
    // Replaces where errors go (stderr by default); an empty sink restores the default.
    static void SetSink(Sink sink);
};

}  // namespace engine
