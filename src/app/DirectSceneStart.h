#pragma once

#include <string>

#include "engine/kernel/Component.h"

namespace engine {
class Engine;
}

// What the logo and the title do before any stage can be played, for a run that starts in a named
// scene: the service holder is made (the logo scene holds it), the balance store and the stage maps
// are filled, and the save file is loaded (or, when there is none, the starter data is made and
// saved). A run that starts in the title gets only the holder: the title does the rest itself.
class DirectSceneStart : public engine::Component {
public:
    static constexpr const char* ServicesTemplate = "Managers/GameServices";
    static constexpr int MaxFrames = 600;

    // The service holder, made from its template; false with the reason in `error`.
    static bool MakeServices(std::string& error);
    // The holder, then frames of `host` until the game's data is ready; false with the reason in `error`.
    static bool Prepare(engine::Engine& host, double frameSeconds, std::string& error);

private:
    enum class Outcome { Working, Ready, Failed };

    void Begin();
    void OnDataStream(const std::string& sendMode, int state);

    Outcome _outcome = Outcome::Working;
    std::string _error;
};
