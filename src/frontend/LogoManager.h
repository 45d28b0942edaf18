#pragma once

// The logo scene's controller: it makes sure the logo's interface is switched on, so that the
// logo's fade plays and ends in the title.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class LogoSceneUIManager;

class LogoManager : public engine::Component {
public:
    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    engine::Handle<LogoSceneUIManager> _logoSceneUIManager;
};
