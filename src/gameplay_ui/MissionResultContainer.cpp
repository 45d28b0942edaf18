/*
 * Shows how the selected stage's mission ended on a card and settles that mission when OK is
 * pressed. InitMissionResultContainer comes first, SetMissionResultContainer then fills the card,
 * and one of the pop methods brings it up. Two values steer the rest: _popUpState tells the one
 * finish handler of the card's tween whether it was opening or closing, and _missionAttainState,
 * chosen while filling, decides whether a stamp appears and what OK does to the mission record.
 */
#include "MissionResultContainer.h"

#include <string>

#include "PanelSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

using FX = AudioManager::FX_SOUND;

void MissionResultContainer::InitMissionResultContainer() {
    // The pop methods reach the tween only through this handle, so this has to run before any of
    // them.
    _missionResultContainerTweenScale = GetGameObject().GetComponent<engine::TweenScale>();
    PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, false);
    PanelSupport::SetShown(_missionResultStampIconSprite, false);
    GetGameObject().SetActive(false);
    _popUpState = 0;
    _missionAttainState = NoMission;
}

void MissionResultContainer::SetMissionResultContainer() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    _popUpState = 0;
    const int stage = userData->SelectStageLevel;
    PanelSupport::SetText(_missionResultContainerStageInfoTitleLabel, "Stage " + std::to_string(stage));
    const UserDataManager::StageMissionData mission = userData->GetStageMissionData(stage);
    // An IndexNumber of 0 means the stage has no mission, so of the card's texts only the title is
    // written.
    if (mission.IndexNumber == 0) return;
    const std::string language = userData->LanguageCode;
    // The stressed part in a deep red that reads on the card.
    PanelSupport::SetText(_missionInfoTextLabel,
                          PanelSupport::MissionMarkup(
                              balance->GetMissionMessage(mission.IndexNumber, language).value_or(""), "[b3261e]"));
    // Types 1 and 2 have an icon here, and the same two are paid out in
    // OnClickMissionResultContainerOkButton. Any other type leaves the icon as it was, so a new
    // type needs a line in both places.
    if (mission.CompensationType == 1) PanelSupport::SetSprite(_missionInfoResultRewardIconSprite, "Img_GameMoney1");
    if (mission.CompensationType == 2) PanelSupport::SetSprite(_missionInfoResultRewardIconSprite, "Img_GameCoin1");
    PanelSupport::SetText(_missionInfoResultRewardTextLabel, PanelSupport::CountText(mission.CompensationNumber));
    const int done = mission.CumulativeNumber;
    const int needed = mission.MissionCondition;
    PanelSupport::SetText(_missionInfoResultTextLabel, std::to_string(done) + "/" + std::to_string(needed));
    if (engine::UiSprite* bar = _missionInfoResultDisplaySignSprite.Get()) {
        // Progress of 3 out of 4 fills the bar to 0.75. A condition of 0 gives an empty bar
        // instead of a division by zero.
        bar->SetFillAmount(needed != 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0.0f);
    }
    // The order of the tests matters. An attained mission counts as attained even if it is
    // cumulative, and an unfinished cumulative one is merely in progress because later plays can
    // add to it. Only an unfinished mission that is not cumulative has failed.
    if (mission.IsAttain) {
        _missionAttainState = Attained;
        PanelSupport::SetSprite(_missionResultStampIconSprite, "Img_CompleteStamp");
        PanelSupport::SetText(_missionResultContainerOkButtonLabel, Constant::ButtonTitleRewardString(language));
    } else if (mission.IsCumulative) {
        _missionAttainState = InProgress;
        PanelSupport::SetText(_missionResultContainerOkButtonLabel, Constant::ButtonTitleOkString(language));
    } else {
        _missionAttainState = Failed;
        PanelSupport::SetSprite(_missionResultStampIconSprite, "Img_FailureStamp");
        PanelSupport::SetText(_missionResultContainerOkButtonLabel, Constant::ButtonTitleOkString(language));
    }
}

// The tween must exist, since it is used here without a test; each caller checks the handle first.
// Callers also set _popUpState before the call, because the finish handler reads it.
void MissionResultContainer::PlayPop(bool forward, float duration) {
    engine::TweenScale* tween = _missionResultContainerTweenScale.Get();
    tween->duration = duration;
    // Opening and closing share this handler, which is why the direction has to be kept in
    // _popUpState.
    tween->onFinished.Set(this, "MissionResultContainerTweenScaleDone",
                          [this] { MissionResultContainerTweenScaleDone(); });
    tween->Play(forward);
}

void MissionResultContainer::PopUpAnimation() {
    GetGameObject().SetActive(true);
    if (_missionResultContainerTweenScale) {
        // State 1 makes the finish handler go on to ShowAfterPopUp, which brings the stamp or the
        // OK button.
        _popUpState = 1;
        // OK stays off while the card grows, so the mission cannot be settled before its result
        // has been shown.
        PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, false);
        PlayPop(true, PopSeconds);
    }
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void MissionResultContainer::PopDownAnimation() {
    if (_missionResultContainerTweenScale) {
        // State 2 makes the finish handler switch the object off, so the card stays visible while
        // it shrinks.
        _popUpState = 2;
        PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, false);
        PlayPop(false, PopSeconds);
    }
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void MissionResultContainer::PopUpNoAnimation() {
    GetGameObject().SetActive(true);
    if (_missionResultContainerTweenScale) {
        // State 0 makes the finish handler do nothing: no stamp is played after this kind of
        // opening, and OK has to be enabled right here.
        _popUpState = 0;
        PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, true);
        PlayPop(true, 0.0f);
    }
}

void MissionResultContainer::PopDownNoAnimation() {
    if (_missionResultContainerTweenScale) {
        _popUpState = 0;
        PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, false);
        PlayPop(false, 0.0f);
    }
    // Switched off directly, with or without a tween, because in state 0 the finish handler leaves
    // the object alone.
    GetGameObject().SetActive(false);
}

void MissionResultContainer::MissionResultContainerTweenScaleDone() {
    if (_popUpState == 2) {
        GetGameObject().SetActive(false);
    } else if (_popUpState == 1) {
        ShowAfterPopUp();
    }
}

void MissionResultContainer::ShowAfterPopUp() {
    const int state = _missionAttainState;
    if (state == Attained || state == Failed) {
        engine::UiSprite* stamp = _missionResultStampIconSprite.Get();
        // Without a stamp there is no later step that would enable OK, so it happens now.
        if (stamp == nullptr) {
            PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, true);
            return;
        }
        stamp->GetGameObject().SetActive(true);
        // The stamp's own tween ends in MissionResultStampIconSpriteTweenScaleDone; without one, OK at once.
        engine::TweenScale* stampTween = stamp->GetGameObject().GetComponent<engine::TweenScale>();
        if (stampTween == nullptr) {
            MissionResultStampIconSpriteTweenScaleDone();
            return;
        }
        stampTween->onFinished.Set(this, "MissionResultStampIconSpriteTweenScaleDone",
                                   [this] { MissionResultStampIconSpriteTweenScaleDone(); });
        // Rewound first, so that a stamp whose tween has already run once plays from its start
        // again.
        stampTween->ResetToBeginning();
        stampTween->PlayForward();
    } else {
        PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, true);
    }
}

// The common end of the stamp step. It is reached from the stamp's tween, directly when the stamp
// has no tween, and from the pause methods, so OK and the sound come together on all three paths.
void MissionResultContainer::MissionResultStampIconSpriteTweenScaleDone() {
    PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, true);
    PanelSupport::PlayFX(FX::FX_Doong1);
}

// Puts an open card straight into its final state: an attained or failed mission gets its stamp
// without the tween, and OK is enabled in either case.
void MissionResultContainer::SetPauseGameResultSuccessUIMissionResultContainerWidget() {
    // A card that is already closed, or not yet opened, gets neither a stamp nor a sound.
    if (!GetGameObject().ActiveSelf()) return;
    const int state = _missionAttainState;
    if (state == Attained || state == Failed) {
        PanelSupport::SetShown(_missionResultStampIconSprite, true);
        MissionResultStampIconSpriteTweenScaleDone();
    } else {
        PanelSupport::SetButtonEnabled(_missionResultContainerOkButtonSprite, true);
    }
}

// Success and failure need no separate handling, as _missionAttainState already decides about the
// stamp.
void MissionResultContainer::SetPauseGameResultFailureUIMissionResultContainerWidget() {
    SetPauseGameResultSuccessUIMissionResultContainerWidget();
}

// Acts on the state found when the card was filled. Attained pays and draws a new mission, Failed
// starts the same one over, and InProgress or NoMission leave the record untouched. The card then
// closes and reports in every case.
void MissionResultContainer::OnClickMissionResultContainerOkButton() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int stage = userData->SelectStageLevel;
    const int state = _missionAttainState;
    if (state == Attained) {
        // The reward is read and paid before SetStageMissionDataList puts the next mission in the
        // place of this one.
        const UserDataManager::StageMissionData mission = userData->GetStageMissionData(stage);
        if (mission.IndexNumber != 0) {
            if (mission.CompensationType == 1) userData->SetGainGameItem(1, mission.CompensationNumber);
            if (mission.CompensationType == 2) userData->SetGainGameItem(2, mission.CompensationNumber);
        }
        const auto offered = balance->GetStageMapData(stage).StageMissionInfoList;
        // When the stage offers no missions, the present record stays in place.
        if (offered && !offered->empty()) {
            const int pick = (*offered)[engine::Random::Range(0, static_cast<int>(offered->size()))];
            const GameBalanceDataManager::MissionInfoData next = balance->GetMissionInfoData(pick);
            userData->SetStageMissionDataList(stage, next.IndexNumber, next.IsCumulative, next.MissionType,
                                              next.MissionCondition, next.CompensationType, next.CompensationNumber, 0,
                                              false);
        }
        // Paid once: a second press before the container closes must not pay again.
        _missionAttainState = NoMission;
    } else if (state == Failed) {
        userData->RetryStageMissionData(stage);
    }
    // Closed before the event is raised, so a listener that opens the next container finds this
    // one already off.
    PopDownNoAnimation();
    MissionResultContainerEvent.Raise(this, CodeClosed);
}

// The registered names are plain strings apart from the member pointers, so renaming a member in
// code does not rename its entry here.
void MissionResultContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<MissionResultContainer>("MissionResultContainer")
        .Field("_missionResultContainerStageInfoTitleLabel",
               &MissionResultContainer::_missionResultContainerStageInfoTitleLabel)
        .Field("_missionResultContainerOkButtonSprite", &MissionResultContainer::_missionResultContainerOkButtonSprite)
        .Field("_missionResultContainerOkButtonLabel", &MissionResultContainer::_missionResultContainerOkButtonLabel)
        .Field("_missionInfoTextLabel", &MissionResultContainer::_missionInfoTextLabel)
        .Field("_missionInfoResultRewardIconSprite", &MissionResultContainer::_missionInfoResultRewardIconSprite)
        .Field("_missionInfoResultRewardTextLabel", &MissionResultContainer::_missionInfoResultRewardTextLabel)
        .Field("_missionInfoResultDisplaySignSprite", &MissionResultContainer::_missionInfoResultDisplaySignSprite)
        .Field("_missionInfoResultTextLabel", &MissionResultContainer::_missionInfoResultTextLabel)
        .Field("_missionResultStampIconSprite", &MissionResultContainer::_missionResultStampIconSprite)
        .Method("MissionResultContainerTweenScaleDone", &MissionResultContainer::MissionResultContainerTweenScaleDone)
        .Method("MissionResultStampIconSpriteTweenScaleDone",
                &MissionResultContainer::MissionResultStampIconSpriteTweenScaleDone)
        .Method("OnClickMissionResultContainerOkButton",
                &MissionResultContainer::OnClickMissionResultContainerOkButton);
}
