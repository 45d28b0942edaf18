#pragma once

// The logo scene's interface. The logo and its fade are scene data; the fade's finished callback
// is bound to LogoSpriteTweenAlphaDone, which moves on to the title.

#include "engine/kernel/Component.h"

namespace engine {
class ComponentRegistry;
}

class LogoSceneUIManager : public engine::Component {
public:
    static constexpr const char* TitleSceneName = "TitleScene";

    void LogoSpriteTweenAlphaDone();

    static void Register(engine::ComponentRegistry& registry);
};
