/*
 * Follows one transfer through the real map scene, with the panel and the map working together.
 * The test prepares the player's data, loads the scene, opens the exchange by the coin button's
 * handler, and answers the login and the transfer through the fake HTTP client. Results are read
 * from the map's side: its coin label, its toast, the busy indicator and the frame background. The
 * pages are driven by calling their click handlers, so no touch input or camera is involved.
 */
#include <string>

#include "MapSelectTestSupport.h"
#include "engine/kernel/SceneManager.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "frontend/ExchangeInfoContainer.h"
#include "frontend/ExchangeLoginContainer.h"
#include "frontend/ExchangeMainContainer.h"
#include "frontend/ExchangeUIPanel.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "gameplay_ui/IndicatorIconUIPanel.h"
#include "gameplay_ui/ToastContainer.h"
#include "gameplay_ui/UIFrameBgPanel.h"
#include "support/FakeHttpClient.h"

// The coin exchange in the shipped "MapSelectScene": the coin button opens it over the frame
// background, its codes become the map's toasts and busy indicator, and a saved transfer refreshes
// the map's coins before the completion toast.
namespace {

// Index of the coins among the player's game items; the map's label shows this count and the
// exchange moves it.
constexpr int CoinItem = 2;

class ExchangeOnTheMapTest : public map_test::MapSelectTest {
protected:
    // Install hands back the client that was in force. The destructor puts it back while `http`
    // still exists, because members are destroyed only after the destructor's body has run.
    ExchangeOnTheMapTest() { previousHttp = engine::HttpClient::Install(&http); }
    ~ExchangeOnTheMapTest() override { engine::HttpClient::Install(previousHttp); }

    void Load() {
        const std::optional<engine::DataError> error = host.LoadSceneNow("MapSelectScene");
        ASSERT_FALSE(error) << error->Text();
        RunFrames(2);
        map = engine::SceneManager::FindObjectOfType<MapSelectMainUIPanel>();
        // The panel starts inactive, so the search has to include inactive objects; the map's own
        // panel is found without that.
        exchange = engine::SceneManager::FindObjectOfType<ExchangeUIPanel>(true);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(exchange, nullptr);
    }
    // Gives null both when the background is missing and when it is switched off, so a null result
    // can be read as "not shown".
    engine::UiPanel* FrameBg() {
        auto* frameBg = engine::SceneManager::FindObjectOfType<UIFrameBgPanel>(true);
        if (frameBg == nullptr || !frameBg->GetGameObject().ActiveSelf()) return nullptr;
        return frameBg->GetGameObject().GetComponent<engine::UiPanel>();
    }
    bool Busy() {
        auto* indicator = engine::SceneManager::FindObjectOfType<IndicatorIconUIPanel>(true);
        return indicator != nullptr && indicator->GetGameObject().ActiveSelf();
    }
    std::string MapCoins() {
        return Find(map->GetGameObject(), "GameCoin/Value")->GetComponent<engine::UiLabel>()->Text();
    }
    // The page's bindings are tried in the panel's own tests; here the buttons are pressed in code.
    void Type(engine::Component* page, const std::string& path, const std::string& text) {
        // Sets the value directly, so the input needs no focus.
        Find(page->GetGameObject(), path)->GetComponent<engine::UiInput>()->SetValue(text);
    }

    FakeHttpClient http;
    engine::HttpClient* previousHttp = nullptr;
    MapSelectMainUIPanel* map = nullptr;
    ExchangeUIPanel* exchange = nullptr;
};

TEST_F(ExchangeOnTheMapTest, TheCoinButtonOpensTheExchangeAndATransferRefreshesTheMapsCoins) {
    // The player's data is set before the scene is loaded, so the map and the exchange start from
    // 300 coins.
    userData->SetGameItem(CoinItem, 300);
    userData->GameCorrectDoneSyncTime = 1700000000;
    dataStream->SetInitDataStream("");
    Load();
    EXPECT_FALSE(exchange->GetGameObject().ActiveSelf());
    map->OnClickGameCoinButton();
    RunFrames(20);
    ASSERT_TRUE(exchange->InfoContainer()->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(FrameBg(), nullptr);
    EXPECT_EQ(FrameBg()->depth, 20000);
    EXPECT_GT(exchange->GetGameObject().GetComponent<engine::UiPanel>()->depth, 20000) << "above its frame background";

    exchange->InfoContainer()->OnClickExchangeInfoContainerNextButton();
    RunFrames(20);
    ExchangeLoginContainer* login = exchange->LoginContainer();
    // Both fields are still empty, so this ends in a toast. The count of one post after the next
    // attempt shows that nothing was sent here.
    login->OnClickExchangeLoginContainerLoginButton();
    RunFrames(2);
    EXPECT_EQ(Toast(), "Please enter your Corvenna ID.");

    Type(login, "IdInput", "mira");
    Type(login, "PwInput", "s3cret");
    login->OnClickExchangeLoginContainerLoginButton();
    RunFrames(2);
    EXPECT_TRUE(Busy());
    ASSERT_EQ(http.Posts().size(), 1u);
    // IngameCoin has to equal the player's 300 coins, or the login would be turned down as being
    // for other coins.
    http.Reply(0, 200,
               "{\"ConnectStatus\":200,\"UserID\":\"mira\",\"StoredCoin\":40,\"IngameCoin\":300,"
               "\"GameCorrectDoneSyncTime\":0,\"SessionToken\":\"tok\"}");
    RunFrames(20);
    EXPECT_FALSE(Busy());
    ExchangeMainContainer* main = exchange->MainContainer();
    ASSERT_TRUE(main->GetGameObject().ActiveInHierarchy());

    Type(main, "AmountInput", "100");
    main->OnClickExchangeMainContainerSendCoinButton();
    RunFrames(2);
    ASSERT_EQ(http.Posts().size(), 2u);
    // Sending 100 moves them from one side to the other: 300 - 100 leaves 200 in the game and 40 +
    // 100 makes 140 stored.
    http.Reply(1, 200,
               "{\"ConnectStatus\":200,\"UserID\":\"mira\",\"StoredCoin\":140,\"IngameCoin\":200,"
               "\"GameCorrectDoneSyncTime\":1700000000,\"SessionToken\":\"tok\"}");
    RunFrames(8);
    EXPECT_EQ(MapCoins(), "200");
    EXPECT_EQ(Toast(), "Coin exchange completed.");

    main->OnClickExchangeMainContainerCloseButton();
    RunFrames(20);
    EXPECT_FALSE(exchange->GetGameObject().ActiveSelf());
    // Closing the exchange must also take away the background that was opened with it.
    EXPECT_EQ(FrameBg(), nullptr);
}

}  // namespace
