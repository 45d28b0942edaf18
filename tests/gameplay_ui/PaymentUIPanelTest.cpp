/*
 * The payment panel is tested alone for its ruby products, its coin products and a type that has
 * neither, and then inside the failure panel for the translation of its codes. Opening it with
 * type 1 shows the rubies and type 2 the coins; a press then changes the shared user data, the
 * busy indicator and the recorded codes. Frames are run before a tap on a freshly opened list and
 * again afterwards, because the save and the indicator finish later than the press.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/PaymentUIPanel.h"

namespace {

using panel_test::PanelTest;

// Each test starts with an initialised but still hidden panel. The event is recorded from before
// initialisation, so codes holds everything raised since then until a test clears it.
class PaymentUIPanelTest : public PanelTest {
protected:
    PaymentUIPanelTest() {
        payment = Make<PaymentUIPanel>("PaymentUIPanel");
        root = &payment->GetGameObject();
        Record(payment->PaymentUIPanelEvent, codes);
        payment->InitPaymentUIPanel();
    }
    // Paths are relative to the payment panel. The object named must carry a label, since the
    // component is used without a check; the sprite helper below has the same precondition.
    std::string Text(const std::string& path) { return Find(*root, path)->GetComponent<engine::UiLabel>()->Text(); }
    engine::UiSprite& Sprite(const std::string& path) { return *Find(*root, path)->GetComponent<engine::UiSprite>(); }
    engine::GameObject& Busy() { return *Find(*root, "Busy"); }

    PaymentUIPanel* payment = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<int> codes;
};

// Real money is outside the panel's reach: pressing a ruby product shows the busy indicator but
// adds no rubies and raises no code.
TEST_F(PaymentUIPanelTest, RubyProductsShowTheirRealMoneyPricesByLanguageAndBuyNothing) {
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(Text("RubyBalance/RubyCount"), "0");
    payment->AppearPaymentUIPanel(nullptr, 1);
    EXPECT_TRUE(Find(*root, "PaymentGameMoneyContainer")->ActiveSelf());
    EXPECT_FALSE(Find(*root, "PaymentGameCoinContainer")->ActiveSelf());
    EXPECT_EQ(Text("PaymentGameMoneyContainer/Product1/Value"), "0.99");
    EXPECT_EQ(Text("PaymentGameMoneyContainer/Product4/Value"), "29.99");
    EXPECT_EQ(Sprite("PaymentGameMoneyContainer/Product1/Currency").SpriteName(), "Img_DollarIcon1");
    EXPECT_EQ(Sprite("PaymentGameMoneyContainer/Product3/Icon").SpriteName(), "Img_RubyItem3");
    EXPECT_FALSE(Find(*root, "PaymentGameMoneyContainer/Product1/Bonus")->ActiveSelf());
    EXPECT_EQ(Text("PaymentGameMoneyContainer/Product2/Bonus"), "+10%");

    userData->LanguageCode = "Ko";
    // Prices and currency pictures are chosen when the list is filled, so after the language
    // changes the list has to be brought up again before Product2 reads 5,500 with the won icon.
    payment->PopUpPaymentGameMoneyContainer();
    EXPECT_EQ(Text("PaymentGameMoneyContainer/Product2/Value"), "5,500");
    EXPECT_EQ(Sprite("PaymentGameMoneyContainer/Product2/Currency").SpriteName(), "Img_WonIcon1");

    RunFrames(15);
    const int rubies = userData->GetGameItemCount(1);
    ASSERT_TRUE(Tap(*Find(*root, "PaymentGameMoneyContainer/Product2")));
    EXPECT_TRUE(Busy().ActiveSelf());
    EXPECT_EQ(userData->GetGameItemCount(1), rubies);
    EXPECT_TRUE(codes.empty());
    // At 60 frames a second this is a little over one second, enough for the indicator to give up
    // waiting.
    RunFrames(70);
    EXPECT_FALSE(Busy().ActiveSelf()) << "no payment follows, so the indicator goes away again";
}

TEST_F(PaymentUIPanelTest, CoinsArePaidWithRubiesOnceAndSaved) {
    // One ruby short of Product1's price of 10, so the press has to be refused at the boundary.
    userData->SetGameItem(1, 9);
    payment->AppearPaymentUIPanel(nullptr, 2);
    EXPECT_EQ(Text("PaymentGameCoinContainer/Product1/Count"), "3,000");
    EXPECT_EQ(Text("PaymentGameCoinContainer/Product1/Value"), "10");
    RunFrames(15);
    ASSERT_TRUE(Tap(*Find(*root, "PaymentGameCoinContainer/Product1")));
    EXPECT_EQ(codes, std::vector<int>{PaymentUIPanel::CodeNotEnoughRuby});
    EXPECT_TRUE(Find(*root, "PaymentGameMoneyContainer")->ActiveSelf()) << "the rubies come forward";
    EXPECT_FALSE(Find(*root, "PaymentGameCoinContainer")->ActiveSelf());

    userData->SetGameItem(1, 20);
    // The coins are read and not assumed, because this test never sets them; the purchase is
    // checked as a gain of 3,000 over this value.
    const int coins = userData->GetGameItemCount(2);
    // The refused purchase left the ruby list in front, so the coin list has to be brought back
    // before its product can be tapped.
    payment->OnClickGameCoinDisplayInfoButton();
    RunFrames(15);
    codes.clear();
    // No frame runs between the two taps, so the second arrives while the first save is pending.
    // The 20 rubies would pay for both, leaving 0; the 10 that remain show that the second press
    // was ignored for being busy and not for lack of rubies.
    ASSERT_TRUE(Tap(*Find(*root, "PaymentGameCoinContainer/Product1")));
    ASSERT_TRUE(Tap(*Find(*root, "PaymentGameCoinContainer/Product1")));
    EXPECT_EQ(userData->GetGameItemCount(1), 10) << "one press while its save runs";
    EXPECT_EQ(userData->GetGameItemCount(2), coins + 3000);
    // Balances change at the press itself, while the code and the end of the busy state wait for
    // the save, which is done within the next five frames.
    EXPECT_TRUE(Busy().ActiveSelf());
    RunFrames(5);
    EXPECT_EQ(codes, std::vector<int>{PaymentUIPanel::CodeCoinsBought});
    EXPECT_FALSE(Busy().ActiveSelf());
    EXPECT_EQ(Text("RubyBalance/RubyCount"), "10");
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
}

// An unknown type is not an error: the panel still opens and refreshes its balances, and both
// product lists stay hidden.
TEST_F(PaymentUIPanelTest, APaymentTypeWithoutAPopUpShowsOnlyTheBalances) {
    userData->SetGameItem(2, 1234);
    payment->AppearPaymentUIPanel(nullptr, 3);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(Text("CoinBalance/CoinCount"), "1,234");
    EXPECT_FALSE(Find(*root, "PaymentGameMoneyContainer")->ActiveSelf());
    EXPECT_FALSE(Find(*root, "PaymentGameCoinContainer")->ActiveSelf());
    payment->DisappearPaymentUIPanel();
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(PanelTest, TheFailurePanelTurnsPaymentCodesIntoItsToastCodes) {
    userData->SelectStageLevel = 1;
    GameResultFailureUIPanel* failure = Make<GameResultFailureUIPanel>("GameResultFailureUIPanel");
    std::vector<int> codes;
    Record(failure->GameResultFailureUIPanelEvent, codes);
    failure->InitGameResultFailureUIPanel();
    failure->GetGameObject().SetActive(true);
    failure->PaymentUIPanelAppearAction(nullptr, 2);
    engine::GameObject* paymentObject = Find(failure->GetGameObject(), "PaymentUIPanel");
    EXPECT_TRUE(paymentObject->ActiveSelf());
    auto* payment = paymentObject->GetComponent<PaymentUIPanel>();
    // The codes are raised directly on the payment panel's event, so no purchase is needed. Seven
    // go in and six come out: 1001 becomes 3011, 2001 becomes 3021 and so on, while 202 adds
    // nothing to the failure panel's codes.
    for (int state : {1001, 1002, 1003, 2001, 2002, 2003, 202}) payment->PaymentUIPanelEvent.Raise(payment, state);
    EXPECT_EQ(codes, (std::vector<int>{3011, 3012, 3013, 3021, 3022, 3023}));
    // 201 is handled by the failure panel itself, which hides the payment panel.
    payment->PaymentUIPanelEvent.Raise(payment, 201);
    EXPECT_FALSE(paymentObject->ActiveSelf());
}

}  // namespace
