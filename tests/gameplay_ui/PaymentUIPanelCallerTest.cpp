#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "core/DataStreamManager.h"
#include "engine/ui/UiLabel.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/PaymentUIPanel.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"

// The failure panel's purchase pop-up reaches the payment panel through its own control: coins
// bought there with rubies are saved and shown on the pop-up that called it.
namespace {

using panel_test::PanelTest;

TEST_F(PanelTest, ThePurchasePopUpsPlusOpensTheCoinProductsAndCoinsBoughtAreSaved) {
    userData->SelectStageLevel = 1;
    auto* failure = Make<GameResultFailureUIPanel>("GameResultFailureUIPanel");
    ASSERT_NE(failure, nullptr);
    std::vector<int> codes;
    Record(failure->GameResultFailureUIPanelEvent, codes);
    failure->InitGameResultFailureUIPanel();
    failure->GetGameObject().SetActive(true);
    userData->SetGameItem(1, 25);
    userData->SetGameItem(2, 0);
    failure->SelectItemInfoPopUpContainerAppearAction();
    RunFrames(20);
    engine::GameObject& root = failure->GetGameObject();
    engine::GameObject* popUp = Find(root, "SelectItemInfoPopUpContainer");
    ASSERT_TRUE(popUp->ActiveInHierarchy());
    ASSERT_TRUE(Tap(*Find(root, "SelectItemInfoPopUpContainer/BuyCoins")));
    engine::GameObject* payment = Find(root, "PaymentUIPanel");
    EXPECT_TRUE(payment->ActiveSelf());
    EXPECT_EQ(payment->GetComponent<PaymentUIPanel>()->CallObject(),
              popUp->GetComponent<SelectItemInfoPopUpContainer>());
    EXPECT_TRUE(Find(root, "PaymentUIPanel/PaymentGameCoinContainer")->ActiveSelf());
    RunFrames(20);
    ASSERT_TRUE(Tap(*Find(root, "PaymentUIPanel/PaymentGameCoinContainer/Product1")));
    RunFrames(5);
    EXPECT_EQ(userData->GetGameItemCount(1), 15);
    EXPECT_EQ(userData->GetGameItemCount(2), 3000);
    EXPECT_EQ(codes, std::vector<int>{3021}) << "bought and saved";
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
    EXPECT_EQ(Find(*popUp, "Coins")->GetComponent<engine::UiLabel>()->Text(), "3,000");
}

}  // namespace
