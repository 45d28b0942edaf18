#pragma once

// The failure panel: the stage dims, a revive is offered for revive items (the price grows with
// each revive of the play up to a cap; too few items open the purchase pop-up in its revive
// variant), and if the player declines, the mission result, then a failure card with a game-over
// message and the next-stage, restart and select-stage buttons. Codes: 101, 201, 301 after their
// save; 1004 a revive paid and saved; 3001 to 3004 toasts; 9001 busy, 9002 done.
//
// Every button that saves or spends acts once per press: while a save runs, presses do nothing. A
// failed save reports 9002 so the busy indicator goes away; a revive already paid is not paid
// again when the player presses once more. Codes 3011 to 3023 pass on the payment panel's results.

#include <functional>

#include "ResultUIPanel.h"
#include "engine/kernel/Event.h"

namespace engine {
class Object;
class UiLabel;
}  // namespace engine

class ItemPurchaseButton;
class MissionResultContainer;
class PaymentUIPanel;
class SelectItemInfoPopUpContainer;

class GameResultFailureUIPanel : public ResultUIPanel {
public:
    static constexpr int CodeNextStage = 101;
    static constexpr int CodeSelectMap = 201;
    static constexpr int CodeRestart = 301;
    static constexpr int CodeRevived = 1004;
    static constexpr int CodeNotEnoughRevive = 3001;
    static constexpr int CodePurchased = 3002;
    static constexpr int CodeNotEnoughRuby = 3003;
    static constexpr int CodeNotEnoughCoin = 3004;
    // The payment panel's results, passed on.
    static constexpr int CodeRubiesBought = 3011;
    static constexpr int CodeRubiesFailed = 3012;
    static constexpr int CodeConnectFailed = 3013;
    static constexpr int CodeCoinsBought = 3021;
    static constexpr int CodeCoinsFailed = 3022;
    static constexpr int CodeCoinsNotEnoughRuby = 3023;
    static constexpr int ReviveShopItem = 80001;
    // The revive button's look: ready to revive, or opening the shop for too few items.
    static constexpr const char* ReviveReadyPicture = "Btn_Common_Green";
    static constexpr const char* ReviveShopPicture = "Btn_Common_Orange";

    using GameResultFailureUIPanelDelegate = std::function<void(GameResultFailureUIPanel*, int)>;
    engine::Event<GameResultFailureUIPanel*, int> GameResultFailureUIPanelEvent;

    // The revive items the next revive of this play costs.
    static int RevivePrice();

    void InitGameResultFailureUIPanel();
    void GameResultFailureUIPanelAppearAction() { PopupUICommonBgSpriteAppearAction(); }
    void PopupUICommonBgSpriteAppearAction();
    void PopupUICommonBgSpriteTweenAlphaDone();
    void GameResultFailureUIReviveWidgetAppearAction();
    void GameResultFailureUIReviveWidgetAppearActionNoPopUp();
    void ReviveWidgetTweenScaleDone();
    void SetGameResultFailureIReviveWidget();
    void GameResultFailureUIReviveWidgetDisappearAction();
    void GameResultFailureUIMissionResultContainerAppearAction();
    void MissionResultContainerEvent(MissionResultContainer* container, int state);
    void GameResultFailureUIMainWidgetAppearAction();
    void MainWidgetTweenScaleDone();
    void GameResultFailureUIMainWidgetDisappearAction();
    void GameResultFailureUIMenuWidgetAppearAction();
    void MenuWidgetTweenPositionDone();
    void GameResultFailureUIMenuWidgetDisappearAction();
    void GameResultFailureUIPanelDisappearAction();
    void SetPauseGameResultFailureUIReviveWidget();
    void SetPauseGameResultFailureUIMissionResultContainerWidget();
    void SelectItemInfoPopUpContainerAppearAction();
    void SelectItemInfoPopUpContainerDisappearAction();
    void SelectItemInfoPopUpContainerEvent(SelectItemInfoPopUpContainer* popUp, int state);
    void SelectItemInfoPopUpContainerItemPurchaseButtonEvent(SelectItemInfoPopUpContainer* popUp,
                                                             ItemPurchaseButton* option, int state);
    // Opens the payment panel for `callObject` (whose balances it refreshes after a purchase),
    // with the dimming layer raised above everything under it.
    void PaymentUIPanelAppearAction(engine::Object* callObject, int paymentType);
    void PaymentUIPanelDisappearAction();
    void PaymentUIPanelEvent(PaymentUIPanel* panel, int state);
    void OnClickReviveOkButton();
    void OnClickReviveCancelButton();
    void OnClickNextStageButton();
    void OnClickRestartStageButton();
    void OnClickSelectStageButton();

    static void Register(engine::ComponentRegistry& registry);

protected:
    void RaiseCode(int code) override { GameResultFailureUIPanelEvent.Raise(this, code); }

private:
    void LeaveStage(int leavingCode);
    void SetReviveButtonsEnabled(bool enabled);

    engine::Handle<engine::UiWidget> _reviveContainer;
    engine::Handle<engine::UiLabel> _reviveItemCountLabel;
    engine::Handle<engine::UiLabel> _reviveExplanationLabel;
    engine::Handle<engine::UiButton> _reviveOkButton;
    engine::Handle<engine::UiLabel> _reviveContainerOkButtonLabel;
    engine::Handle<engine::UiButton> _reviveCancelButton;
    engine::Handle<engine::UiSprite> _balloonMessageFrameSprite;
    engine::Handle<engine::UiLabel> _balloonMessageLabel;
    engine::Handle<engine::UiButton> _nextStageButton;
    engine::Handle<SelectItemInfoPopUpContainer> _selectItemInfoPopUpContainer;
    engine::Handle<PaymentUIPanel> _paymentUIPanel;
    bool _revivePaid = false;
};
