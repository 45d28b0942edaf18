#pragma once

// The stage-information pop-up: the stage's number, its record (rate, best time, best score), the
// three collection stars and its mission with the reward and the progress so far. Codes: 101 the
// ready button, 201 closed after its animation.

#include <functional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class TweenScale;
class UiLabel;
class UiSprite;
class UiWidget;
}  // namespace engine

class StageInfoPopUpContainer : public engine::Component {
public:
    static constexpr int CodeReady = 101;
    static constexpr int CodeClosed = 201;
    static constexpr float PopSeconds = 0.2f;
    // The stage-clear mission new save data gives stage 1, kept although no map offers it.
    static constexpr int StarterMission = 7015001;

    using StageInfoPopUpContainerDelegate = std::function<void(StageInfoPopUpContainer*, int)>;
    engine::Event<StageInfoPopUpContainer*, int> StageInfoPopUpContainerEvent;

    // "45s" under a minute, else "1m 5s"; hours are not shown.
    static std::string ClearTimeText(float seconds);
    // The progress bar's fill: cumulative / condition within [0, 1]; a condition of 0 or less fills
    // the bar only for an attained mission.
    static float MissionFill(int cumulative, int condition, bool attained);
    // Gives the stage a mission drawn from those its map offers; false, changing nothing, when the
    // map offers none or a service is missing.
    static bool DrawOfferedMission(int stageLevel);

    int PopUpState() const { return _popUpState; }

    void InitStageInfoPopUpContainer();
    void SetStageInfoPopUpContainer();
    void SetStageInfoPopUpContainerMissionInfoData();
    void PopUpAnimation();
    void PopDownAnimation();
    void StageInfoPopUpContainerTweenScaleDone();
    void PopUpNoAnimation();
    void PopDownNoAnimation();
    void OnClickStageInfoPopUpContainerGameReadyButton();
    void OnClickStageInfoPopUpContainerCloseButton();

    static void Register(engine::ComponentRegistry& registry);

private:
    void PlayPop(bool forward, float duration);
    void ClearMissionInfo();

    engine::Handle<engine::TweenScale> _stageInfoPopUpContainerTweenScale;
    int _popUpState = 0;
    engine::Handle<engine::UiLabel> _stageInfoPopUpTitleLabel;
    engine::Handle<engine::UiSprite> _cloudImageSprite;
    engine::Handle<engine::UiSprite> _stageCollect1Sprite;
    engine::Handle<engine::UiSprite> _stageCollect2Sprite;
    engine::Handle<engine::UiSprite> _stageCollect3Sprite;
    engine::Handle<engine::UiLabel> _missionInfoTextLabel;
    engine::Handle<engine::UiSprite> _missionInfoResultRewardIconSprite;
    engine::Handle<engine::UiLabel> _missionInfoResultRewardTextLabel;
    engine::Handle<engine::UiSprite> _missionInfoResultDisplaySignSprite;
    engine::Handle<engine::UiLabel> _missionInfoResultTextLabel;
    engine::Handle<engine::UiSprite> _gameReadyButtonSprite;
    engine::Handle<engine::UiWidget> _recordContainer;
    engine::Handle<engine::UiLabel> _recordAchievementRateLabel;
    engine::Handle<engine::UiLabel> _recordClearTimeLabel;
    engine::Handle<engine::UiLabel> _recordBestScoreLabel;
};
