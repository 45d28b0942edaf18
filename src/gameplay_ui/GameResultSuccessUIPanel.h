#pragma once

// The stage-clear panel: the background fades in, the mission result pops up, and after its OK the
// card counts up the score, adds 1000 for each star collection taken in this play, records a new
// best score, counts up the achievement rate, shows the clear time and records a new best rate or
// time; then the menu drops in. A menu button completes the stage, marks the play as ended, saves,
// and after the save reports 101 (next stage), 301 (restart) or 201 (world map), then 9002. Before
// the save it reports 9001.
//
// The stage is completed once: while its save runs, further presses do nothing; a failed save
// reports 9002 (the busy indicator goes away) and a press saves again without completing again.
// The card and menu move on real time; the count-ups and the pauses between steps on scaled time.

#include <functional>

#include "ResultUIPanel.h"
#include "core/Held.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Routine.h"

namespace engine {
class UiLabel;
}  // namespace engine

class KZParticleUIObject;
class GameBalanceDataManager;
class MissionResultContainer;
class UserDataManager;

class GameResultSuccessUIPanel : public ResultUIPanel {
public:
    static constexpr int CodeNextStage = 101;
    static constexpr int CodeSelectMap = 201;
    static constexpr int CodeRestart = 301;
    static constexpr int CollectionBonus = 1000;

    using GameResultSuccessUIPanelDelegate = std::function<void(GameResultSuccessUIPanel*, int)>;
    engine::Event<GameResultSuccessUIPanel*, int> GameResultSuccessUIPanelEvent;

    int CollectionsInfoIndexNumber() const { return _collectionsInfoIndexNumber; }

    void InitGameResultSuccessUIPanel();
    void GameResultSuccessUIPanelAppearAction() { PopupUICommonBgSpriteAppearAction(); }
    void GameResultSuccessUIPanelDisappearAction();
    void PopupUICommonBgSpriteAppearAction();
    void PopupUICommonBgSpriteTweenAlphaDone();
    void GameResultSuccessUIMissionResultContainerAppearAction();
    void GameResultSuccessUIMainWidgetAppearAction();
    void MainWidgetTweenScaleDone();
    void GameResultSuccessUIMainWidgetDisappearAction();
    void GameResultSuccessUIMenuWidgetAppearAction();
    void MenuWidgetTweenPositionDone();
    void GameResultSuccessUIMenuWidgetDisappearAction();
    void SetPauseGameResultSuccessUIMissionResultContainerWidget();
    void MissionResultContainerEvent(MissionResultContainer* container, int state);
    void DisplayResultCollections(int collectionIndexNumber);
    void DisplayResultBestScore();
    // Completes the cleared stage once (unlocking the next with a fresh mission), then selects the
    // stage the button leads to: 1 the next one, 2 (restart) and 3 (world map) the cleared one.
    void StageCompleteProcess(int stageSuccessButtonType);
    void OnClickNextStageButton();
    void OnClickRestartStageButton();
    void OnClickSelectStageButton();

    static void Register(engine::ComponentRegistry& registry);

protected:
    void RaiseCode(int code) override { GameResultSuccessUIPanelEvent.Raise(this, code); }

private:
    engine::Routine DisplayResultScore(int displayType);
    engine::Routine DisplayResultAchievementRate();
    void Leave(int buttonType, int leavingCode);
    static void CompleteStage(UserDataManager& userData, GameBalanceDataManager& balance, int stage);
    void ShowStar(int index, const char* picture);

    engine::Handle<engine::UiLabel> _resultScoreLabel;
    engine::Handle<engine::UiLabel> _resultAchievementRateLabel;
    engine::Handle<engine::UiSprite> _resultClearTimeBgSprite;
    engine::Handle<engine::UiLabel> _resultClearTimeLabel;
    engine::Handle<engine::UiSprite> _newRecord1IconSprite;
    engine::Handle<engine::UiSprite> _newRecord2IconSprite;
    engine::Handle<engine::UiSprite> _collectionStar1BaseSprite;
    engine::Handle<engine::UiSprite> _collectionStar2BaseSprite;
    engine::Handle<engine::UiSprite> _collectionStar3BaseSprite;
    engine::Handle<KZParticleUIObject> _UIEffect_Firecracker1;
    engine::Handle<KZParticleUIObject> _UIEffect_Firecracker2;
    engine::Handle<KZParticleUIObject> _UIEffect_Firecracker3;
    engine::Handle<engine::UiButton> _nextStageButton;
    HeldInt _collectionsInfoIndexNumber;
    bool _stageCompleted = false;
    int _clearedStageLevel = 0;
};
