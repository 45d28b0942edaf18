#pragma once

// The curtain that covers the screen while the stage changes behind it: it slides in from the left
// (world x -4.5 to 0) and out to the right (0 to 4.5) in one second of scaled time each, and reports
// the start and end of its slides. A new slide replaces a running one, which then reports no end.
//
//   slide                 start code  end code  after the end
//   Entree                -           11        covering at x 0
//   Exit                  -           21        parked at x -4.5, switched off
//   ReviveEntree          31          32        covering at x 0
//   ReviveExit            41          42        parked, switched off
//   StartGameExit         71          72        parked, switched off
// StartGameEntree covers at once, with no sound and no code.

#include <functional>
#include <optional>

#include "core/AudioManager.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
}  // namespace engine

class ChangeMapPanel : public engine::Component {
public:
    static constexpr float OffLeftX = -4.5f;
    static constexpr float CoveringX = 0.0f;
    static constexpr float OffRightX = 4.5f;

    using ChangeMapPanelDelegate = std::function<void(ChangeMapPanel*, int)>;
    engine::Event<ChangeMapPanel*, int> ChangeMapPanelEvent;

    void ChangeMapPanelEntree();
    void ChangeMapPanelExit();
    void ChangeMapPanelReviveEntree();
    void ChangeMapPanelReviveExit();
    void ChangeMapPanelStartGameEntree();
    void ChangeMapPanelStartGameExit();

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    struct Slide {
        std::optional<AudioManager::FX_SOUND> sound;
        float fromX;
        float toX;
        int startCode;  // 0: none
        int endCode;
        bool covers;  // stays on at x 0; otherwise parked off screen to the left and switched off
    };

    void ShowStageInfo(bool shown);
    void StartSlide(const char* name, Slide slide);
    engine::Routine SlideModule(Slide slide);

    engine::Handle<engine::UiLabel> _stageInfoTitleLabel;
    engine::Handle<engine::UiLabel> _stageInfoLabel;
};
