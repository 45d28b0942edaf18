#pragma once

// The stage mission's result, shown first by both result panels: stage number, mission text,
// reward, progress as a fraction and a bar, and a stamp (completed, or failed for a single-play
// mission). OK settles the mission (an attained one pays its reward and is replaced by a new
// mission of the stage; a failed one starts again from 0), closes at once and reports 101. Nothing
// is saved here: the owner's next save takes it along.
//
// A stage record without a mission still gets an OK button (the owner's sequence would otherwise
// stop there), and OK then changes nothing.

#include <functional>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class TweenScale;
class UiButton;
class UiLabel;
class UiSprite;
}  // namespace engine

class MissionResultContainer : public engine::Component {
public:
    static constexpr int CodeClosed = 101;
    static constexpr float PopSeconds = 0.35f;

    enum AttainState { NoMission = 0, Attained = 1, Failed = 2, InProgress = 3 };

    using MissionResultContainerDelegate = std::function<void(MissionResultContainer*, int)>;
    engine::Event<MissionResultContainer*, int> MissionResultContainerEvent;

    int MissionAttainState() const { return _missionAttainState; }
    int PopUpState() const { return _popUpState; }

    void InitMissionResultContainer();
    void SetMissionResultContainer();
    void PopUpAnimation();
    void PopDownAnimation();
    void PopUpNoAnimation();
    void PopDownNoAnimation();
    void MissionResultContainerTweenScaleDone();
    void MissionResultStampIconSpriteTweenScaleDone();
    void SetPauseGameResultSuccessUIMissionResultContainerWidget();
    void SetPauseGameResultFailureUIMissionResultContainerWidget();
    void OnClickMissionResultContainerOkButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    void ShowAfterPopUp();
    void PlayPop(bool forward, float duration);

    engine::Handle<engine::TweenScale> _missionResultContainerTweenScale;
    int _popUpState = 0;
    engine::Handle<engine::UiLabel> _missionResultContainerStageInfoTitleLabel;
    engine::Handle<engine::UiButton> _missionResultContainerOkButtonSprite;
    engine::Handle<engine::UiLabel> _missionResultContainerOkButtonLabel;
    engine::Handle<engine::UiLabel> _missionInfoTextLabel;
    engine::Handle<engine::UiSprite> _missionInfoResultRewardIconSprite;
    engine::Handle<engine::UiLabel> _missionInfoResultRewardTextLabel;
    engine::Handle<engine::UiSprite> _missionInfoResultDisplaySignSprite;
    engine::Handle<engine::UiLabel> _missionInfoResultTextLabel;
    engine::Handle<engine::UiSprite> _missionResultStampIconSprite;
    HeldInt _missionAttainState;
};
