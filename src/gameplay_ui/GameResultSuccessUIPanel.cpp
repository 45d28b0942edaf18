/*
 * Plays the stage-cleared screen as a chain in which each step starts the next: dimming, mission
 * result, card with stars, score count-up, one bonus count per star earned in this play, best
 * score, achievement rate with clear time, then the menu. The running score lives in the user data
 * and grows during the chain, so the best score has to be checked after the last bonus. A button
 * press records the completed stage once, picks the stage to select next, saves, and raises its
 * code from the save's callback.
 */
#include "GameResultSuccessUIPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "MissionResultContainer.h"
#include "PanelSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Random.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"
#include "gameplay_ui/KZParticleUIObject.h"

using FX = AudioManager::FX_SOUND;

namespace {

// How long a count-up runs, for the score, for each star bonus and for the achievement rate.
constexpr float CountSeconds = 0.5f;

// The two looks of one star; the position in the table below is the collection index used with
// ShowStar.
struct StarPictures {
    const char* filled;
    const char* empty;
};
// The first star shows the second picture set and the second the first.
constexpr StarPictures Stars[] = {{"Img_CollectionStar2_Fill", "Img_CollectionStar2_Empty"},
                                  {"Img_CollectionStar1_Fill", "Img_CollectionStar1_Empty"},
                                  {"Img_CollectionStar3_Fill", "Img_CollectionStar3_Empty"}};

// From 100 upwards the text is a plain "100%"; below that the rate carries decimals.
std::string RateText(double rate) {
    return rate >= 100.0 ? std::string("100%") : engine::NumberText::TwoDecimals(rate) + "%";
}

// "(15s)" or "(1m 15s)": only the minutes and seconds parts of the time.
std::string ClearTimeText(float seconds) {
    // Fractions are dropped and a zero or negative time counts as 0. For example, 75.9 becomes 75,
    // which gives 1 minute and 15 seconds, "(1m 15s)".
    const long long whole = seconds > 0.0f ? static_cast<long long>(seconds) : 0;
    // Full hours fall away: 3675 seconds are 61 minutes, shown as 1, so the text is again "(1m
    // 15s)".
    const long long m = (whole / 60) % 60;
    const long long s = whole % 60;
    return m == 0 ? "(" + std::to_string(s) + "s)" : "(" + std::to_string(m) + "m " + std::to_string(s) + "s)";
}

// Changes only the local x, keeping the height and depth set up for the sprite, and shows it after
// the move so that it never appears at its old place. A missing sprite is skipped.
void PlaceBeside(const engine::Handle<engine::UiSprite>& sprite, float x) {
    engine::UiSprite* target = sprite.Get();
    if (target == nullptr) return;
    engine::Vector3 at = target->GetTransform().LocalPosition();
    at.x = x;
    target->GetTransform().SetLocalPosition(at);
    target->GetGameObject().SetActive(true);
}

}  // namespace

// Hides what the chain reveals later. The next-stage button stays disabled until
// MenuWidgetTweenPositionDone decides on it, and the mission container is subscribed to before its
// own init so that an event raised from there would not be missed.
void GameResultSuccessUIPanel::InitGameResultSuccessUIPanel() {
    PanelSupport::SetShown(_popupUICommonBgSprite, false);
    PanelSupport::SetShown(_mainContainer, false);
    PanelSupport::SetShown(_menuContainer, false);
    SetButtonsEnabled(_nextStageButton, false);
    if (MissionResultContainer* mission = _missionResultContainer.Get()) {
        mission->MissionResultContainerEvent.Subscribe(this, &GameResultSuccessUIPanel::MissionResultContainerEvent);
        mission->InitMissionResultContainer();
    }
}

void GameResultSuccessUIPanel::GameResultSuccessUIPanelDisappearAction() {
    PopupUICommonBgSpriteDisappearAction();
    GameResultSuccessUIMainWidgetDisappearAction();
    GameResultSuccessUIMenuWidgetDisappearAction();
}

void GameResultSuccessUIPanel::PopupUICommonBgSpriteAppearAction() {
    // False from ShowBackground is taken to mean that the callback will not come, so the next step
    // is called directly; otherwise the chain would stop here. PopIn and DropMenu are used in the
    // same way. Without a background sprite nothing follows.
    if (_popupUICommonBgSprite && !ShowBackground(2.0f, [this] { PopupUICommonBgSpriteTweenAlphaDone(); })) {
        PopupUICommonBgSpriteTweenAlphaDone();
    }
}

void GameResultSuccessUIPanel::PopupUICommonBgSpriteTweenAlphaDone() {
    GameResultSuccessUIMissionResultContainerAppearAction();
}

void GameResultSuccessUIPanel::GameResultSuccessUIMissionResultContainerAppearAction() {
    // The card can be reached in two ways: through this callback, or through the container's
    // closed event handled below.
    PopUpMissionResult([this] { GameResultSuccessUIMainWidgetAppearAction(); });
}

void GameResultSuccessUIPanel::MissionResultContainerEvent(MissionResultContainer*, int state) {
    if (state == MissionResultContainer::CodeClosed) GameResultSuccessUIMainWidgetAppearAction();
}

// The index is not checked, so callers must pass 0 to 2.
void GameResultSuccessUIPanel::ShowStar(int index, const char* picture) {
    const engine::Handle<engine::UiSprite>* stars[] = {&_collectionStar1BaseSprite, &_collectionStar2BaseSprite,
                                                       &_collectionStar3BaseSprite};
    PanelSupport::SetSprite(*stars[index], picture);
}

// The clear time and both record icons are hidden first because later steps show them only once
// their values are known. Without a card the chain ends here.
void GameResultSuccessUIPanel::GameResultSuccessUIMainWidgetAppearAction() {
    PanelSupport::SetShown(_resultClearTimeBgSprite, false);
    PanelSupport::SetShown(_newRecord1IconSprite, false);
    PanelSupport::SetShown(_newRecord2IconSprite, false);
    Managers::Audio()->StopBGMSound();
    PanelSupport::PlayFX(FX::FX_PopUp1);
    engine::UiWidget* card = _mainContainer.Get();
    if (card == nullptr) return;
    card->GetGameObject().SetActive(true);
    UserDataManager* userData = Managers::UserData();
    // This first look comes from CheckAcquiredCollections. Stars earned in this play are asked for
    // separately, through CheckGamePlayCollections, and filled one at a time as their bonus is
    // counted.
    for (int i = 0; i < 3; ++i) ShowStar(i, userData->CheckAcquiredCollections(i) ? Stars[i].filled : Stars[i].empty);
    if (!PopIn(_mainContainer, 0.35f, "MainWidgetTweenScaleDone", [this] { MainWidgetTweenScaleDone(); })) {
        MainWidgetTweenScaleDone();
    }
}

void GameResultSuccessUIPanel::MainWidgetTweenScaleDone() {
    StartRoutine("DisplayResultScore", DisplayResultScore(0));
}

void GameResultSuccessUIPanel::GameResultSuccessUIMainWidgetDisappearAction() {
    PanelSupport::SetShown(_mainContainer, false);
}

// Type 0 counts from 0 to the play score, type 1 from the current score up by CollectionBonus.
// After the count it looks for the next earned star and hands over to it, or to the best score
// when none is left.
engine::Routine GameResultSuccessUIPanel::DisplayResultScore(int displayType) {
    UserDataManager* userData = Managers::UserData();
    const int playScore = static_cast<int>(userData->GamePlayScore);
    const int base = displayType == 0 ? 0 : playScore;
    const int add = displayType == 0 ? playScore : CollectionBonus;
    PanelSupport::PlayFX(FX::FX_ScoreCount1);
    float t = 0.0f;
    // Waiting a frame first keeps the time of the starting frame out of the count.
    co_await engine::NextFrame();
    while (true) {
        t += engine::Time::DeltaTime();
        // Leaves before drawing; the exact total is written after the loop, so neither rounding
        // nor a long frame can leave the number short.
        if (t >= CountSeconds) break;
        // With 1200 to add and 0.25 of the 0.5 seconds gone, this shows the base plus 600. The
        // product is taken in double and cut to a whole number.
        const int shown = base + static_cast<int>(static_cast<double>(add) * (t / CountSeconds));
        PanelSupport::SetText(_resultScoreLabel, PanelSupport::CountText(shown));
        co_await engine::NextFrame();
    }
    // Storing the total lets the next bonus start from it and the best score include it. For type
    // 0 this writes back the whole-number play score.
    userData->GamePlayScore = base + add;
    PanelSupport::SetText(_resultScoreLabel, PanelSupport::CountText(base + add));
    if (displayType == 0) {
        co_await engine::WaitSeconds(0.5f);
        _collectionsInfoIndexNumber = 0;
    } else {
        // Steps past the star just rewarded; without this the search would find it again and add
        // its bonus without end.
        _collectionsInfoIndexNumber = _collectionsInfoIndexNumber + 1;
    }
    // Skips one unearned star per frame. If stars 0 and 2 were earned, 0 gets its bonus, 1 is
    // skipped, 2 gets its bonus, and index 3 leads to the best score.
    while (true) {
        const int n = _collectionsInfoIndexNumber;
        if (n > 2) {
            // Type 1 means a bonus has just been counted, so the total stays readable for a
            // moment. With no star earned, the half second after the first count is enough.
            if (displayType == 1) co_await engine::WaitSeconds(0.35f);
            DisplayResultBestScore();
            co_return;
        }
        if (userData->CheckGamePlayCollections(n)) {
            DisplayResultCollections(n);
            co_return;
        }
        _collectionsInfoIndexNumber = n + 1;
        co_await engine::NextFrame();
    }
}

void GameResultSuccessUIPanel::DisplayResultCollections(int collectionIndexNumber) {
    const engine::Handle<engine::UiSprite>* stars[] = {&_collectionStar1BaseSprite, &_collectionStar2BaseSprite,
                                                       &_collectionStar3BaseSprite};
    const engine::Handle<KZParticleUIObject>* effects[] = {&_UIEffect_Firecracker1, &_UIEffect_Firecracker2,
                                                           &_UIEffect_Firecracker3};
    // An index outside 0 to 2 would skip only the picture and the effect; the sound and the bonus
    // count below would still run.
    if (collectionIndexNumber >= 0 && collectionIndexNumber <= 2) {
        ShowStar(collectionIndexNumber, Stars[collectionIndexNumber].filled);
        engine::UiSprite* star = stars[collectionIndexNumber]->Get();
        KZParticleUIObject* effect = effects[collectionIndexNumber]->Get();
        // The effect is given the star's world position, not its local one, as the two objects
        // need not share a parent.
        if (star != nullptr && effect != nullptr) effect->ResetEffectObject(star->GetTransform().Position());
    }
    PanelSupport::PlayFX(FX::FX_Congratulation1);
    // Started from inside the running count-up, which ends right after: a new routine of the same name.
    StartRoutine("DisplayResultScore", DisplayResultScore(1));
}

void GameResultSuccessUIPanel::DisplayResultBestScore() {
    UserDataManager* userData = Managers::UserData();
    // A result of 1 is treated as a new record and shows the icon.
    if (userData->SetRecordInfoUserBestScoreData(userData->SelectStageLevel, userData->GamePlayScore) == 1) {
        engine::UiLabel* score = _resultScoreLabel.Get();
        const float width = score != nullptr ? score->PrintedSize().x : 0.0f;
        // Half the printed width plus a gap: a score 200 wide puts the icon at x 140. The label
        // must already hold its final text, or the width would belong to another number.
        PlaceBeside(_newRecord2IconSprite, width * 0.5f + 40.0f);
    }
    StartRoutine("DisplayResultAchievementRate", DisplayResultAchievementRate());
}

engine::Routine GameResultSuccessUIPanel::DisplayResultAchievementRate() {
    UserDataManager* userData = Managers::UserData();
    const int total = userData->GameStageTotalAchievementElementCount;
    // A stage without elements gives 0 instead of a division by zero, and the result is capped at
    // 100. For example, 45 of 60 gives 75.
    const double rate =
        total != 0 ? std::min(100.0, static_cast<double>(static_cast<int>(userData->GameStageAchievementElementCount)) /
                                         total * 100.0)
                   : 0.0;
    PanelSupport::PlayFX(FX::FX_ScoreCount1);
    float t = 0.0f;
    while (true) {
        t += engine::Time::DeltaTime();
        if (t >= CountSeconds) break;
        PanelSupport::SetText(_resultAchievementRateLabel, RateText(rate * (t / CountSeconds)));
        co_await engine::NextFrame();
    }
    // The final text has to be set before the width is measured below, since both the clear time
    // and the record icon are placed by it.
    PanelSupport::SetText(_resultAchievementRateLabel, RateText(rate));
    co_await engine::WaitSeconds(0.25f);
    engine::UiLabel* rateLabel = _resultAchievementRateLabel.Get();
    const float width = rateLabel != nullptr ? rateLabel->PrintedSize().x : 0.0f;
    PlaceBeside(_resultClearTimeBgSprite, width * 0.5f + 10.0f);
    co_await engine::WaitSeconds(0.25f);
    const float clearTime = userData->GamePlayClearTime;
    PanelSupport::SetText(_resultClearTimeLabel, ClearTimeText(clearTime));
    co_await engine::WaitSeconds(0.25f);
    // The rate and the clear time are handed over together for the selected stage, so the icon
    // shown on a result of 1 stands for the pair.
    if (userData->SetRecordInfoUserAchievementRateData(userData->SelectStageLevel, static_cast<float>(rate),
                                                       clearTime) == 1) {
        PlaceBeside(_newRecord1IconSprite, width * 0.5f + 20.0f);
    }
    co_await engine::WaitSeconds(0.25f);
    // The menu comes last, after both record calls, so it is not offered while they are still
    // pending.
    GameResultSuccessUIMenuWidgetAppearAction();
}

void GameResultSuccessUIPanel::GameResultSuccessUIMenuWidgetAppearAction() {
    if (_menuContainer && !DropMenu([this] { MenuWidgetTweenPositionDone(); })) MenuWidgetTweenPositionDone();
}

void GameResultSuccessUIPanel::MenuWidgetTweenPositionDone() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // The last stage has no next one: with a limit of 50, stage 49 enables the button and stage 50
    // does not.
    PanelSupport::SetButtonEnabled(_nextStageButton, userData->SelectStageLevel < balance->LimitStageLevel);
    PanelSupport::SetButtonEnabled(_restartStageButton, true);
    PanelSupport::SetButtonEnabled(_selectStageButton, true);
}

void GameResultSuccessUIPanel::GameResultSuccessUIMenuWidgetDisappearAction() {
    HideMenu();
}

void GameResultSuccessUIPanel::SetPauseGameResultSuccessUIMissionResultContainerWidget() {
    if (MissionResultContainer* mission = _missionResultContainer.Get()) {
        mission->SetPauseGameResultSuccessUIMissionResultContainerWidget();
    }
}

void GameResultSuccessUIPanel::StageCompleteProcess(int stageSuccessButtonType) {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // The cleared level is remembered because SelectStageLevel is changed below; reading it again
    // on a second press could complete the wrong stage.
    if (!_stageCompleted) {
        _stageCompleted = true;
        _clearedStageLevel = userData->SelectStageLevel;
        CompleteStage(*userData, *balance, _clearedStageLevel);
    }
    // A press after a failed save does its own step, whichever button went first: the next stage
    // for the next-stage button, the cleared one for the others.
    if (_clearedStageLevel >= balance->LimitStageLevel) return;
    // After clearing stage 7, next-stage selects 8; if that save fails and restart is pressed, 7
    // is selected again. On the last stage the selection is left alone.
    userData->SelectStageLevel = stageSuccessButtonType == 1 ? _clearedStageLevel + 1 : _clearedStageLevel;
}

// Marks the stage complete and opens the following one, with a mission picked at random from those
// offered for it. Changes only the user data in memory; Leave starts the save afterwards.
void GameResultSuccessUIPanel::CompleteStage(UserDataManager& userData, GameBalanceDataManager& balance, int stage) {
    userData.SetCompleteStage(stage);
    if (stage >= balance.LimitStageLevel) {
        userData.IsLastStage = true;
        return;
    }
    const int next = stage + 1;
    // When the next stage already has play info, replaying this one keeps that info, its mission
    // and LastStageLevel as they are.
    if (userData.CheckExistStagePlayInfo(next)) return;
    userData.LastStageLevel = next;
    userData.CreateStagePlayInfo(next);
    const auto offered = balance.GetStageMapData(next).StageMissionInfoList;
    // A stage that offers no missions is still opened, just without one.
    if (!offered || offered->empty()) return;
    // The upper bound is the list's size, so this relies on Range leaving that bound out.
    const int pick = (*offered)[engine::Random::Range(0, static_cast<int>(offered->size()))];
    const GameBalanceDataManager::MissionInfoData mission = balance.GetMissionInfoData(pick);
    userData.SetStageMissionDataList(next, mission.IndexNumber, mission.IsCumulative, mission.MissionType,
                                     mission.MissionCondition, mission.CompensationType, mission.CompensationNumber, 0,
                                     false);
}

// Only type 1 moves on to the next stage; types 2 and 3 both keep the cleared one and differ only
// in the code raised.
void GameResultSuccessUIPanel::OnClickNextStageButton() {
    Leave(1, CodeNextStage);
}
void GameResultSuccessUIPanel::OnClickRestartStageButton() {
    Leave(2, CodeRestart);
}
void GameResultSuccessUIPanel::OnClickSelectStageButton() {
    Leave(3, CodeSelectMap);
}

void GameResultSuccessUIPanel::Leave(int buttonType, int leavingCode) {
    // A press during a save does nothing, so the selected stage cannot change under it and no
    // second save starts.
    if (IsSaving()) return;
    GameResultSuccessUIPanelEvent.Raise(this, CodeBusyOn);
    StageCompleteProcess(buttonType);
    // The leaving code is raised from the save's callback, after the user data has been updated.
    // It is captured by value because the callback may run once this call has returned.
    SaveThenReport(true, [this, leavingCode] { GameResultSuccessUIPanelEvent.Raise(this, leavingCode); });
}

// Ties the names used for lookup to the members, with the common ones added by RegisterShared. The
// strings are separate from the C++ names, so renaming a member does not rename its entry;
// "MainWidgetTweenScaleDone" is also the name passed to PopIn.
void GameResultSuccessUIPanel::Register(engine::ComponentRegistry& registry) {
    auto fields = registry.Register<GameResultSuccessUIPanel>("GameResultSuccessUIPanel");
    RegisterShared(fields);
    fields.Field("_resultScoreLabel", &GameResultSuccessUIPanel::_resultScoreLabel)
        .Field("_resultAchievementRateLabel", &GameResultSuccessUIPanel::_resultAchievementRateLabel)
        .Field("_resultClearTimeBgSprite", &GameResultSuccessUIPanel::_resultClearTimeBgSprite)
        .Field("_resultClearTimeLabel", &GameResultSuccessUIPanel::_resultClearTimeLabel)
        .Field("_newRecord1IconSprite", &GameResultSuccessUIPanel::_newRecord1IconSprite)
        .Field("_newRecord2IconSprite", &GameResultSuccessUIPanel::_newRecord2IconSprite)
        .Field("_collectionStar1BaseSprite", &GameResultSuccessUIPanel::_collectionStar1BaseSprite)
        .Field("_collectionStar2BaseSprite", &GameResultSuccessUIPanel::_collectionStar2BaseSprite)
        .Field("_collectionStar3BaseSprite", &GameResultSuccessUIPanel::_collectionStar3BaseSprite)
        .Field("_UIEffect_Firecracker1", &GameResultSuccessUIPanel::_UIEffect_Firecracker1)
        .Field("_UIEffect_Firecracker2", &GameResultSuccessUIPanel::_UIEffect_Firecracker2)
        .Field("_UIEffect_Firecracker3", &GameResultSuccessUIPanel::_UIEffect_Firecracker3)
        .Field("_menuContainer", &GameResultSuccessUIPanel::_menuContainer)
        .Field("_nextStageButton", &GameResultSuccessUIPanel::_nextStageButton)
        .Field("_missionResultContainer", &GameResultSuccessUIPanel::_missionResultContainer)
        .Method("OnClickNextStageButton", &GameResultSuccessUIPanel::OnClickNextStageButton)
        .Method("OnClickRestartStageButton", &GameResultSuccessUIPanel::OnClickRestartStageButton)
        .Method("OnClickSelectStageButton", &GameResultSuccessUIPanel::OnClickSelectStageButton)
        .Method("PopupUICommonBgSpriteTweenAlphaDone", &GameResultSuccessUIPanel::PopupUICommonBgSpriteTweenAlphaDone)
        .Method("MainWidgetTweenScaleDone", &GameResultSuccessUIPanel::MainWidgetTweenScaleDone)
        .Method("MenuWidgetTweenPositionDone", &GameResultSuccessUIPanel::MenuWidgetTweenPositionDone);
}
