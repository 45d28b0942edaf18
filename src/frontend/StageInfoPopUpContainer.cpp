/*
 * Fills the pop-up for the stage selected in the user data and runs its opening and closing.
 * InitStageInfoPopUpContainer finds the tween first; SetStageInfoPopUpContainer then writes title,
 * stars, record and mission, and one of the pop-up calls shows the result. Filling is not purely a
 * display step, since it can draw a new mission and store it in the user data. The shared
 * _popUpState tells the tween's finish handler what ended: 0 for no animated move, 1 for an
 * animated opening, 2 for an animated closing.
 */
#include "StageInfoPopUpContainer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "StageInfoInMapContainer.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/platform/Random.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"
#include "gameplay_ui/PanelSupport.h"

using FX = AudioManager::FX_SOUND;

namespace {
// Reward types as the mission data gives them; they choose the icon beside the reward's amount.
constexpr int RewardGameMoney = 1;
constexpr int RewardGameCoin = 2;

// Local positions of one picture for a completed and for an open stage. In every layout below the
// completed place lies 110 to the left of the open one at the same height, for instance -190
// against -80 for the first star. The record is shown only with the completed places.
struct StarLayout {
    engine::Vector3 completed;
    engine::Vector3 open;
};
constexpr StarLayout CloudLayout{{-110, 70, 0}, {0, 70, 0}};
constexpr StarLayout StarLayouts[3] = {
    {{-190, 85, 0}, {-80, 85, 0}}, {{-110, 100, 0}, {0, 100, 0}}, {{-30, 85, 0}, {80, 85, 0}}};
// The pictures of stars 1, 2 and 3, each with "_Empty" or "_Fill".
constexpr const char* StarPictures[3] = {"Img_CollectionStar2", "Img_CollectionStar1", "Img_CollectionStar3"};

template <typename T>
void Place(const engine::Handle<T>& link, engine::Vector3 at) {
    if (T* target = link.Get()) target->GetTransform().SetLocalPosition(at);
}

}  // namespace

std::string StageInfoPopUpContainer::ClearTimeText(float seconds) {
    // The check comes before the cast because turning NaN or infinity into an integer is undefined
    // in C++. Those values, zero and negative times all read "0s". Fractions are cut off: 65.9
    // becomes 65 and reads "1m 5s".
    const long long total = std::isfinite(seconds) && seconds > 0.0f ? static_cast<long long>(seconds) : 0;
    // The second remainder drops whole hours: 3725 seconds are 62 minutes, which leaves 2, so the
    // text is "2m 5s".
    const long long minutes = (total / 60) % 60;
    const long long rest = total % 60;
    if (minutes <= 0) return std::to_string(rest) + "s";
    return std::to_string(minutes) + "m " + std::to_string(rest) + "s";
}

float StageInfoPopUpContainer::MissionFill(int cumulative, int condition, bool attained) {
    // Also keeps the division below from dividing by zero.
    if (condition <= 0) return attained ? 1.0f : 0.0f;
    // Both numbers are cast first, as 3 / 10 in integers would give 0 and not 0.3. Progress past
    // the goal, such as 12 of 10, stays at a full bar.
    return std::clamp(static_cast<float>(cumulative) / static_cast<float>(condition), 0.0f, 1.0f);
}

bool StageInfoPopUpContainer::DrawOfferedMission(int stageLevel) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const std::shared_ptr<std::vector<int>> offered = balance->GetStageMapData(stageLevel).StageMissionInfoList;
    if (!offered || offered->empty()) return false;
    // The list is known to hold something here. The upper bound is the list's size, so the pick
    // relies on Range leaving that bound out.
    const int pick = (*offered)[engine::Random::Range(0, static_cast<int>(offered->size()))];
    const GameBalanceDataManager::MissionInfoData mission = balance->GetMissionInfoData(pick);
    // Replaces whatever mission the stage had. The closing 0 and false are the same for each draw,
    // so nothing of the earlier mission is carried over.
    userData->SetStageMissionDataList(stageLevel, mission.IndexNumber, mission.IsCumulative, mission.MissionType,
                                      mission.MissionCondition, mission.CompensationType, mission.CompensationNumber, 0,
                                      false);
    return true;
}

// Must run before any pop-up call, since those use the tween found here. The pop-up ends hidden,
// with its record part hidden too.
void StageInfoPopUpContainer::InitStageInfoPopUpContainer() {
    _stageInfoPopUpContainerTweenScale = GetGameObject().GetComponent<engine::TweenScale>();
    GetGameObject().SetActive(false);
    PanelSupport::SetShown(_recordContainer, false);
    _popUpState = 0;
}

void StageInfoPopUpContainer::SetStageInfoPopUpContainer() {
    UserDataManager* userData = Managers::UserData();
    _popUpState = 0;
    // The stage comes from the user data and not from a parameter, so the selection has to be made
    // before this call.
    const int stage = userData->SelectStageLevel;
    PanelSupport::SetText(_stageInfoPopUpTitleLabel, "Stage " + std::to_string(stage));
    const UserDataManager::StagePlayInfo record = userData->GetStagePlayInfo(stage);
    const engine::Handle<engine::UiSprite>* stars[3] = {&_stageCollect1Sprite, &_stageCollect2Sprite,
                                                        &_stageCollect3Sprite};
    const bool completed = record.IsCompleteStage;
    // The list is used only for a completed stage and may be null even then; in the other cases
    // all three stars are drawn empty.
    const std::vector<int> collections =
        completed && record.StageCollectionsInfoList ? *record.StageCollectionsInfoList : std::vector<int>();
    for (int i = 0; i < 3; ++i) {
        const bool filled = StageInfoInMapContainer::HasCollection(collections, i);
        if (engine::UiSprite* star = stars[i]->Get())
            star->SetSpriteName(std::string(StarPictures[i]) + (filled ? "_Fill" : "_Empty"));
        Place(*stars[i], completed ? StarLayouts[i].completed : StarLayouts[i].open);
    }
    Place(_cloudImageSprite, completed ? CloudLayout.completed : CloudLayout.open);
    PanelSupport::SetShown(_recordContainer, completed);
    if (completed) {
        const UserDataManager::RecordInfo& best = record.UserRecordInfo;
        PanelSupport::SetText(_recordAchievementRateLabel,
                              StageInfoInMapContainer::AchievementRateText(best.UserAchievementRate));
        PanelSupport::SetText(_recordClearTimeLabel, ClearTimeText(best.UserClearBestTime));
        PanelSupport::SetText(_recordBestScoreLabel, PanelSupport::CountText(best.UserBestScore));
    } else {
        // The pop-up is reused from stage to stage, so the texts are emptied as well as hidden and
        // keep nothing of the last record.
        PanelSupport::SetText(_recordAchievementRateLabel, "");
        PanelSupport::SetText(_recordClearTimeLabel, "");
        PanelSupport::SetText(_recordBestScoreLabel, "");
    }
    SetStageInfoPopUpContainerMissionInfoData();
}

// Empties every element the mission part fills in, so that a stage without a mission shows no
// leftovers.
void StageInfoPopUpContainer::ClearMissionInfo() {
    PanelSupport::SetText(_missionInfoTextLabel, "");
    PanelSupport::SetText(_missionInfoResultRewardTextLabel, "");
    PanelSupport::SetText(_missionInfoResultTextLabel, "");
    PanelSupport::SetShown(_missionInfoResultRewardIconSprite, false);
    if (engine::UiSprite* bar = _missionInfoResultDisplaySignSprite.Get()) bar->SetFillAmount(0.0f);
}

void StageInfoPopUpContainer::SetStageInfoPopUpContainerMissionInfoData() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int stage = userData->SelectStageLevel;
    UserDataManager::StageMissionData mission = userData->GetStageMissionData(stage);
    const std::shared_ptr<std::vector<int>> offered = balance->GetStageMapData(stage).StageMissionInfoList;
    const int index = mission.IndexNumber;
    // A stored mission stays only while the stage's map still offers it. Index 0, which stands for
    // no mission, is normally not on the list and so leads to a draw as well.
    const bool isOffered = offered && std::find(offered->begin(), offered->end(), index) != offered->end();
    // The order of the tests matters: the draw changes the user data, so it runs only when the
    // stored mission is neither offered nor the starter. If it returns false, the stored mission
    // stays. After a draw the local copy is out of date and is read again.
    if (!isOffered && index != StarterMission && DrawOfferedMission(stage))
        mission = userData->GetStageMissionData(stage);
    // A stage without a mission shows none, not the last stage's.
    if (mission.IndexNumber == 0) {
        ClearMissionInfo();
        return;
    }
    // A mission without a message in the user's language gets an empty text, while its reward and
    // progress are still shown.
    PanelSupport::SetText(
        _missionInfoTextLabel,
        PanelSupport::MissionMarkup(
            balance->GetMissionMessage(mission.IndexNumber, userData->LanguageCode).value_or(""), "[ff0000]"));
    PanelSupport::SetShown(_missionInfoResultRewardIconSprite, true);
    if (engine::UiSprite* icon = _missionInfoResultRewardIconSprite.Get()) {
        if (mission.CompensationType == RewardGameMoney) icon->SetSpriteName("Img_GameMoney1");
        if (mission.CompensationType == RewardGameCoin) icon->SetSpriteName("Img_GameCoin1");
    }
    PanelSupport::SetText(_missionInfoResultRewardTextLabel, PanelSupport::CountText(mission.CompensationNumber));
    const int cumulative = mission.CumulativeNumber;
    const int condition = mission.MissionCondition;
    // The text gives the plain numbers and the bar is clamped: progress of 12 for a goal of 10
    // reads "12/10" beside a full bar.
    PanelSupport::SetText(_missionInfoResultTextLabel, std::to_string(cumulative) + "/" + std::to_string(condition));
    if (engine::UiSprite* bar = _missionInfoResultDisplaySignSprite.Get())
        bar->SetFillAmount(MissionFill(cumulative, condition, mission.IsAttain));
}

// Expects a tween, so callers test the handle first. They also set _popUpState before calling,
// because the finish handler reads it to tell a closing from the rest.
void StageInfoPopUpContainer::PlayPop(bool forward, float duration) {
    engine::TweenScale* tween = _stageInfoPopUpContainerTweenScale.Get();
    tween->duration = duration;
    tween->onFinished.Set(this, "StageInfoPopUpContainerTweenScaleDone",
                          [this] { StageInfoPopUpContainerTweenScaleDone(); });
    tween->Play(forward);
}

void StageInfoPopUpContainer::PopUpAnimation() {
    GetGameObject().SetActive(true);
    // Without a tween the pop-up is simply shown, with no sound and no change of state.
    if (!_stageInfoPopUpContainerTweenScale) return;
    _popUpState = 1;
    PlayPop(true, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void StageInfoPopUpContainer::PopDownAnimation() {
    if (!_stageInfoPopUpContainerTweenScale) return;
    // State 2 is what lets the finish handler hide the pop-up and report the close.
    _popUpState = 2;
    PlayPop(false, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

// Runs at the end of openings too, which is why any state but 2 is ignored. The object is hidden
// before the event goes out, so a listener to CodeClosed finds the pop-up already gone.
void StageInfoPopUpContainer::StageInfoPopUpContainerTweenScaleDone() {
    if (_popUpState != 2) return;
    GetGameObject().SetActive(false);
    StageInfoPopUpContainerEvent.Raise(this, CodeClosed);
}

void StageInfoPopUpContainer::PopUpNoAnimation() {
    GetGameObject().SetActive(true);
    // With state 0 the finish of the zero-length play changes nothing.
    _popUpState = 0;
    if (_stageInfoPopUpContainerTweenScale) PlayPop(true, 0.0f);
}

// Hides the pop-up without raising CodeClosed, so a caller that needs to react has to do so
// itself. State 0 also cancels a closing under way, whose finish would otherwise still report. The
// tween is played back while the object is still active.
void StageInfoPopUpContainer::PopDownNoAnimation() {
    _popUpState = 0;
    if (_stageInfoPopUpContainerTweenScale) PlayPop(false, 0.0f);
    GetGameObject().SetActive(false);
}

// Only reports the press; the pop-up stays open until someone closes it.
void StageInfoPopUpContainer::OnClickStageInfoPopUpContainerGameReadyButton() {
    StageInfoPopUpContainerEvent.Raise(this, CodeReady);
}

void StageInfoPopUpContainer::OnClickStageInfoPopUpContainerCloseButton() {
    // The listener hears of the close only when the animation has finished, not at the press.
    PopDownAnimation();
}

// The scale tween is not listed, as InitStageInfoPopUpContainer takes it from the pop-up's own
// object. The three methods are registered by name, so each string must stay in step with whatever
// refers to it.
void StageInfoPopUpContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<StageInfoPopUpContainer>("StageInfoPopUpContainer")
        .Field("_stageInfoPopUpTitleLabel", &StageInfoPopUpContainer::_stageInfoPopUpTitleLabel)
        .Field("_cloudImageSprite", &StageInfoPopUpContainer::_cloudImageSprite)
        .Field("_stageCollect1Sprite", &StageInfoPopUpContainer::_stageCollect1Sprite)
        .Field("_stageCollect2Sprite", &StageInfoPopUpContainer::_stageCollect2Sprite)
        .Field("_stageCollect3Sprite", &StageInfoPopUpContainer::_stageCollect3Sprite)
        .Field("_missionInfoTextLabel", &StageInfoPopUpContainer::_missionInfoTextLabel)
        .Field("_missionInfoResultRewardIconSprite", &StageInfoPopUpContainer::_missionInfoResultRewardIconSprite)
        .Field("_missionInfoResultRewardTextLabel", &StageInfoPopUpContainer::_missionInfoResultRewardTextLabel)
        .Field("_missionInfoResultDisplaySignSprite", &StageInfoPopUpContainer::_missionInfoResultDisplaySignSprite)
        .Field("_missionInfoResultTextLabel", &StageInfoPopUpContainer::_missionInfoResultTextLabel)
        .Field("_gameReadyButtonSprite", &StageInfoPopUpContainer::_gameReadyButtonSprite)
        .Field("_recordContainer", &StageInfoPopUpContainer::_recordContainer)
        .Field("_recordAchievementRateLabel", &StageInfoPopUpContainer::_recordAchievementRateLabel)
        .Field("_recordClearTimeLabel", &StageInfoPopUpContainer::_recordClearTimeLabel)
        .Field("_recordBestScoreLabel", &StageInfoPopUpContainer::_recordBestScoreLabel)
        .Method("StageInfoPopUpContainerTweenScaleDone",
                &StageInfoPopUpContainer::StageInfoPopUpContainerTweenScaleDone)
        .Method("OnClickStageInfoPopUpContainerGameReadyButton",
                &StageInfoPopUpContainer::OnClickStageInfoPopUpContainerGameReadyButton)
        .Method("OnClickStageInfoPopUpContainerCloseButton",
                &StageInfoPopUpContainer::OnClickStageInfoPopUpContainerCloseButton);
}
