/*
 * Two scenarios start on the failure panel and reach the payment panel by tapping BuyCoins on the
 * purchase pop-up. The first follows one purchase through balances, event code, save file and the
 * label on the pop-up; the second draws the same view and saves it as a picture for each language.
 * Both set the stage level, initialise and activate the failure panel, then open the pop-up and
 * run frames before tapping. The panels share the fixture's user data, so a purchase in one panel
 * can show in another.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "core/DataStreamManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/PaymentUIPanel.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"
#include "support/TempFolder.h"

// The failure panel's purchase pop-up reaches the payment panel through its own control: coins
// bought there with rubies are saved and shown on the pop-up that called it.
namespace {

using panel_test::PanelTest;

TEST_F(PanelTest, ThePurchasePopUpsPlusOpensTheCoinProductsAndCoinsBoughtAreSaved) {
    userData->SelectStageLevel = 1;
    auto* failure = Make<GameResultFailureUIPanel>("GameResultFailureUIPanel");
    ASSERT_NE(failure, nullptr);
    std::vector<int> codes;
    // Recording starts before initialisation, so the exact comparison of codes further down also
    // rules out stray events from setting up and opening the panels.
    Record(failure->GameResultFailureUIPanelEvent, codes);
    failure->InitGameResultFailureUIPanel();
    failure->GetGameObject().SetActive(true);
    // Item 1 holds the rubies and item 2 the coins. Starting with no coins makes the final balance
    // equal to what the product gives.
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
    // The payment panel remembers the component that opened it, here the pop-up and not the
    // failure panel around it.
    EXPECT_EQ(payment->GetComponent<PaymentUIPanel>()->CallObject(),
              popUp->GetComponent<SelectItemInfoPopUpContainer>());
    EXPECT_TRUE(Find(root, "PaymentUIPanel/PaymentGameCoinContainer")->ActiveSelf());
    RunFrames(20);
    // Product1 costs 10 rubies and gives 3,000 coins, so 25 rubies become 15 and 0 coins become
    // 3,000.
    ASSERT_TRUE(Tap(*Find(root, "PaymentUIPanel/PaymentGameCoinContainer/Product1")));
    RunFrames(5);
    EXPECT_EQ(userData->GetGameItemCount(1), 15);
    EXPECT_EQ(userData->GetGameItemCount(2), 3000);
    // The code comes from the failure panel, which turns the payment panel's own code into its
    // 302x range before raising it.
    EXPECT_EQ(codes, std::vector<int>{3021}) << "bought and saved";
    EXPECT_TRUE(platform.Files().Exists(DataStreamManager::SaveFileName));
    // The pop-up was open during the whole purchase, so its label has to be refreshed while it is
    // showing, with the thousands separator.
    EXPECT_EQ(Find(*popUp, "Coins")->GetComponent<engine::UiLabel>()->Text(), "3,000");
}

}  // namespace

namespace {

// The payment panel's coin products over the failure panel's purchase pop-up, drawn at 1280 x 720
// in both languages (kept in TV_GAMEPLAY_UI_SHOTS when set).
class PaymentUIPanelShotTest : public panel_test::PanelTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The screen size is left to the base fixture, while the picture's name carries 1280x720 as
    // fixed text; the two have to be changed together.
    PaymentUIPanelShotTest() : PanelTest(true) {
        engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        // The interface and the tap helper get the same camera, so a tap lands where the picture
        // shows the button.
        uiRoot->GetComponent<engine::UiRoot>()->uiCamera = camera;
        tapCamera = camera;
    }
    support::TempFolder overlay;
};

TEST_P(PaymentUIPanelShotTest, TheCoinProductsAreDrawnOverThePurchasePopUp) {
    ASSERT_NE(renderer, nullptr);
    userData->LanguageCode = GetParam();
    userData->SelectStageLevel = 1;
    auto* failure = Make<GameResultFailureUIPanel>("GameResultFailureUIPanel");
    failure->InitGameResultFailureUIPanel();
    failure->GetGameObject().SetActive(true);
    failure->SelectItemInfoPopUpContainerAppearAction();
    RunFrames(20);
    ASSERT_TRUE(Tap(*Find(failure->GetGameObject(), "SelectItemInfoPopUpContainer/BuyCoins")));
    // Keeping frames starts after the tap and before the last 30 frames, so the picture is taken
    // from the opened payment panel.
    renderer->KeepFrames();
    RunFrames(30);
    std::string error;
    const std::string name = std::string("payment-1280x720-") + GetParam() + ".png";
    // The temporary folder takes the picture on every run, so saving is tested even when no folder
    // for keeping it is named.
    ASSERT_TRUE(renderer->SaveScreenshot(overlay.Path() / name, error)) << error;
    if (const char* keep = std::getenv("TV_GAMEPLAY_UI_SHOTS")) {
        ASSERT_TRUE(renderer->SaveScreenshot(std::filesystem::path(keep) / name, error)) << error;
    }
}

// The parameter serves both as the language code and as part of the file name, giving
// payment-1280x720-En.png and payment-1280x720-Ko.png, so neither run overwrites the other.
INSTANTIATE_TEST_SUITE_P(TwoLanguages, PaymentUIPanelShotTest, ::testing::Values("En", "Ko"));

}  // namespace
