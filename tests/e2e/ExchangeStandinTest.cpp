/*
 * Drives coin transfers from touches on the panel to the save on disk and checks that both sides
 * agree on the balances. The fixture starts the server, loads the configuration, writes a save
 * with known coins and only then builds the game on that folder. Each code the panel raises is
 * appended to one list; a helper notes the list's length, taps, and runs frames until an ending
 * code appears past that place. Results are read from codes, labels, user data in memory, the
 * server and the save. The save is read last, because reading it ends the game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StandinServer.h"
#include "TestCertificates.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/AppConfig.h"
#include "core/DataStreamManager.h"
#include "core/JsonForm.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiRouter.h"
#include "engine/ui/UiTouchable.h"
#include "frontend/ExchangeComponents.h"
#include "frontend/ExchangeInfoContainer.h"
#include "frontend/ExchangeLoginContainer.h"
#include "frontend/ExchangeMainContainer.h"
#include "frontend/ExchangeUIPanel.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "support/FakeDevice.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/core/SaveFolderGame.h"
#include "support/core/ServiceHolder.h"

// The coin exchange against the platform's stand-in on loopback, over TLS checked against the
// test's own certificate authority: the game's configuration comes from TV_SERVER_ADDRESS and
// TV_CA_BUNDLE as it does at start, the requests go through the real HTTPS client, and the save is
// the real one on a data folder, read back afterwards as the next launch would.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Fault = StandinServer::Fault;

constexpr int CoinItem = 2;
// The opening balances of the two sides. Literals in the tests follow from them, such as the
// labels "100" and "20" and, after sending 5, 95 and 25, so a change here has to reach those too.
constexpr int StartCoins = 100;
constexpr int StoredCoins = 20;
constexpr char Account[] = "player1";
// The space and the ampersand are deliberate test input: a login succeeds only if both characters
// reach the platform unchanged.
constexpr char Password[] = "pass word&1";
constexpr int TimeoutSeconds = 1;
// Codes that end a transfer, whether it succeeded or not. Codes raised on the way, such as 10001,
// 10002 and 9001, stay out of the list so that Await runs past them. An ending code not listed
// here would cost the full wait and come back as 0.
const std::vector<int> TransferEnds = {6101, 6201, 6202, 6301, 6302, 6401, 6402, 6501};
// These are failures only; a login that succeeds is recognised by the exchange page becoming
// active.
const std::vector<int> LoginEnds = {5101, 5201, 5202, 5301, 5501};

// The component the load runs on, as the title's would.
class Loader : public engine::Component {};

// The game as far as the coin exchange needs it: the services over the data folder, the holder with
// the save loaded, and the shipped panel under an interface root, opened as the world map opens it.
class ExchangeGame {
public:
    explicit ExchangeGame(const fs::path& data, const fs::path& trace)
        : _files(data), _settings(_files), previousHttp(engine::HttpClient::Install(&_http)) {
        engine::Platform::Install(&_settings, &_files, &_clock, &_device);
        const char* assets = std::getenv("TV_ASSETS_DIR");
        host.SetAssetsRoot(assets != nullptr ? assets : "assets");
        host.Systems().Add(std::make_unique<engine::EventTrace>(host, std::make_unique<std::ofstream>(trace)));
        engine::RenderComponents::Register(host.Registry());
        engine::UiComponents::Register(host.Registry());
        GamePlayUIComponents::Register(host.Registry());
        ExchangeComponents::Register(host.Registry());
        _router = &engine::UiComponents::Install(host);

        // Static, so that the access object outlives every game built in this process.
        static const GameBalanceDataManagerAccess access;
        support::Services<GameBalanceDataManager> services = support::MakeServices<GameBalanceDataManager>(access);
        dataStream = services.dataStream;
        userData = services.userData;
        auto* balance = services.balance;
        balance->MakeGameBalanceData();
        balance->MakeGameMapData();
        dataStream->SetInitDataStream("");
        int loaded = 0;
        dataStream->DataStreamManagerEvent.Subscribe([&loaded](const std::string&, int state) { loaded = state; });
        services.holder->AddComponent<Loader>()->StartRoutine("LoadUserData", dataStream->LoadUserData());
        // The load is a routine that advances with the frames, so frames run until its event
        // reports a state other than 0. The limit of 20 ends the loop when no state arrives.
        for (int frame = 0; frame < 20 && loaded == 0; ++frame) RunFrame();
        EXPECT_EQ(loaded, DataStreamManager::LoadDone);

        engine::GameObject* uiRoot = engine::GameObject::Create("UIRoot");
        uiRoot->AddComponent<engine::UiRoot>();
        engine::Template shipped = engine::Template::Find("MapSelectUI/ExchangeUIPanel");
        EXPECT_TRUE(shipped);
        engine::GameObject* made = shipped ? shipped.Instantiate(uiRoot) : nullptr;
        panel = made != nullptr ? made->GetComponent<ExchangeUIPanel>() : nullptr;
        EXPECT_NE(panel, nullptr);
        // GoogleTest's fatal assertions cannot be used in a constructor, so it returns early here,
        // and the fixture's own check of the panel stops the test.
        if (panel == nullptr) return;
        // What the world map does with the panel's codes that concern the panel itself.
        panel->ExchangeUIPanelEvent.Subscribe([this](ExchangeUIPanel* sender, int code) {
            // Stored before the reactions below, so a code raised during a pop-down lands after
            // the one that caused it. The subscription also precedes the panel's initialisation,
            // so codes raised there are kept as well.
            codes.push_back(code);
            if (code == ExchangeUIPanel::InfoClosedCode) sender->PopDownDoneExchangeInfoContainer();
            if (code == ExchangeUIPanel::MainClosedCode) sender->PopDownDoneExchangeMainContainer();
        });
        panel->InitExchangeUIPanel();
    }
    // The quit is sent while the host and its services still exist. The earlier HTTP client is put
    // back before this object's own client is destroyed with the members.
    ~ExchangeGame() {
        host.SendApplicationQuit();
        engine::HttpClient::Install(previousHttp);
    }

    // Game time moves by a fixed sixtieth of a second whatever the real time, so the 20 frames
    // used around page changes are a third of a second of game time.
    void RunFrame() { host.RunFrame(1.0 / 60.0); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    // Frames, in real time, until one of `ends` is raised after code number `from` (or the page
    // `opens` is shown); the code, or 0 when nothing came within the time.
    int Await(std::size_t from, const std::vector<int>& ends, engine::Component* opens = nullptr) {
        // The limit is real time because network replies and the request time-out do not follow
        // game time. 20 seconds leaves ample room over the one-second time-out.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            RunFrame();
            // Every code since `from` is looked at again after each frame, in the order raised, so
            // the earliest ending code wins. Codes are checked before the page, so a code raised
            // in the same frame as the page opens is the one returned.
            for (std::size_t at = from; at < codes.size(); ++at) {
                for (int end : ends) {
                    if (codes[at] == end) return end;
                }
            }
            // The 1 stands for the opened page, so no list of ending codes may contain 1.
            if (opens != nullptr && opens->GetGameObject().ActiveInHierarchy()) return 1;
            std::this_thread::sleep_for(2ms);
        }
        return 0;
    }

    engine::GameObject* Find(engine::Component* page, const std::string& path) {
        engine::GameObject* found = page->GetGameObject().FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // A finger down and up on the object.
    void Tap(engine::Component* page, const std::string& path) {
        engine::GameObject* object = Find(page, path);
        auto* touchable = object != nullptr ? object->GetComponent<engine::UiTouchable>() : nullptr;
        engine::UiRect area;
        ASSERT_TRUE(touchable != nullptr && touchable->WorldArea(area)) << path;
        // The router gets only a position, so the object reacts only if the router picks it at
        // that point. No frame runs between down and up.
        _router->Touch(0, engine::UiTouchPhase::Began, area.Center());
        _router->Touch(0, engine::UiTouchPhase::Ended, area.Center());
    }
    // Taps the input and types into it as the keyboard would.
    void Type(engine::Component* page, const std::string& path, const std::string& text) {
        auto* input = Find(page, path)->GetComponent<engine::UiInput>();
        ASSERT_NE(input, nullptr);
        // Removes what an earlier attempt left, so the field ends up with `text` alone; an empty
        // `text` leaves it blank.
        input->SetValue("");
        Tap(page, path);
        // Shows that the tap reached this input before any text is given to it. A fatal failure
        // here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(input->IsSelected()) << path;
        input->OnTextInput(text);
    }
    std::string Label(engine::Component* page, const std::string& path) {
        return Find(page, path)->GetComponent<engine::UiLabel>()->Text();
    }

    // The coin button of the map, then Next; the login page is shown.
    void OpenLogin() {
        panel->PopUpExchangeInfoContainer();
        RunFrames(20);
        Tap(panel->InfoContainer(), "Next");
        RunFrames(20);
        ASSERT_TRUE(panel->LoginContainer()->GetGameObject().ActiveInHierarchy());
    }
    // The login as typed; 1 when the exchange page opened, else the login's code.
    int LogIn(const std::string& id, const std::string& password) {
        // The exchange page must be closed on entry: were it still active, Await would return 1
        // after its first frame without any reply.
        ExchangeLoginContainer* login = panel->LoginContainer();
        Type(login, "IdInput", id);
        Type(login, "PwInput", password);
        // Taken just before the tap, so the code of an earlier attempt cannot be mistaken for this
        // one's result.
        const std::size_t from = codes.size();
        Tap(login, "Login");
        const int result = Await(from, LoginEnds, panel->MainContainer());
        RunFrames(20);
        return result;
    }
    // The amount typed and send (or receive) pressed; the code that ended it.
    int Transfer(const std::string& amount, bool send) {
        ExchangeMainContainer* main = panel->MainContainer();
        Type(main, "AmountInput", amount);
        const std::size_t from = codes.size();
        Tap(main, send ? "Send" : "Receive");
        // No page is passed, so only a code ends the wait, and 0 means that none of them came in
        // time.
        return Await(from, TransferEnds);
    }
    void CloseExchangePage() {
        Tap(panel->MainContainer(), "Close");
        RunFrames(20);
        // The whole panel is inactive now, not just the page, so another login has to begin with
        // OpenLogin.
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    }

private:
    // The order of these members matters. The settings are built on the file store, and the
    // initialiser of previousHttp installs _http, which must exist by then. Being declared before
    // the host, they are also destroyed after it.
    engine::DiskFileStore _files;
    engine::FileSettingsStore _settings;
    engine::SystemClock _clock;
    support::FakeDevice _device;
    engine::CurlHttpClient _http;

public:
    engine::HttpClient* previousHttp;
    engine::Engine host;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    ExchangeUIPanel* panel = nullptr;
    // Only ever appended to, so a size noted before an action remains a valid starting place for a
    // search.
    std::vector<int> codes;

private:
    engine::UiRouter* _router = nullptr;
};

class ExchangeStandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        _certs = TestCertificates::Make({"127.0.0.1", "localhost"});
        ASSERT_TRUE(_certs) << TestCertificates::LastError();
        _server = std::make_unique<StandinServer>(
            StandinServer::Options{_certs->CertPath(), _certs->KeyPath(), AppConfig::Current().CheckValueSalt()});
        _server->AddAccount(Account, Password, StoredCoins);
        // The server runs before its address is put into the environment, and the environment is
        // complete before LoadForGame reads it.
        ASSERT_TRUE(_server->Start()) << _server->Error();
        // As the game reads its configuration at start.
        setenv("TV_SERVER_ADDRESS", _server->BaseUrl().c_str(), 1);
        setenv("TV_CA_BUNDLE", _certs->CaPath().c_str(), 1);
        setenv("TV_REQUEST_TIMEOUT_SECONDS", std::to_string(TimeoutSeconds).c_str(), 1);
        std::string error;
        ASSERT_TRUE(AppConfig::LoadForGame(AppConfig::DevelopmentDefaultPath(), error)) << error;
        // Confirms that the address from the environment is the one in force, so the tests really
        // talk to this server.
        ASSERT_EQ(AppConfig::Current().ServerAddress(), _server->BaseUrl());

        {
            // The inner scope ends this writer before the game opens the same folder. LoadNoFile
            // confirms that the folder held no save, and the coins are set explicitly so the tests
            // do not depend on the starter amount.
            SaveFolderGame save(Data());
            ASSERT_EQ(save.Load(), DataStreamManager::LoadNoFile);
            save.UserData().MakeUserData();
            save.UserData().SetGameItem(CoinItem, StartCoins);
            ASSERT_EQ(save.Save(), DataStreamManager::SaveDone);
        }
        _game = std::make_unique<ExchangeGame>(Data(), Trace());
        ASSERT_NE(_game->panel, nullptr);
    }
    void TearDown() override {
        // The game goes first, while the server it talks to is still there; after SavedCoins this
        // does nothing. The variables are removed before the default configuration is loaded, so
        // nothing of this test carries over to the next one in the process.
        _game.reset();
        for (const char* name : {"TV_SERVER_ADDRESS", "TV_CA_BUNDLE", "TV_REQUEST_TIMEOUT_SECONDS"}) unsetenv(name);
        std::string error;
        EXPECT_TRUE(AppConfig::LoadDevelopmentDefault(error)) << error;
    }

    fs::path Data() const { return _folder.Path() / "data"; }
    fs::path Trace() const { return _folder.Path() / "trace.txt"; }

    // The game ended; the coins its save holds, read as the next launch would.
    int SavedCoins() {
        // Destroys the game, so references to it or its pages are invalid afterwards. Tests
        // therefore call this last.
        _game.reset();
        SaveFolderGame save(Data());
        EXPECT_EQ(save.Load(), DataStreamManager::LoadDone);
        return save.UserData().GetGameItemCount(CoinItem);
    }
    // An unknown account gives -1, which no expected balance equals.
    int StoredOnPlatform() const { return _server->StoredCoins(Account).value_or(-1); }
    std::size_t Requests() const { return _server->Requests().size(); }

    // Members are destroyed in reverse order: the game, the server and the certificates go before
    // the folder.
    support::TempFolder _folder;
    support::LogCapture _log;
    std::unique_ptr<TestCertificates> _certs;
    std::unique_ptr<StandinServer> _server;
    std::unique_ptr<ExchangeGame> _game;
};

TEST_F(ExchangeStandinTest, ALoginOpensTheExchangePageAndSendAndReceiveMoveTheCoinsOnBothSides) {
    ExchangeGame& game = *_game;
    game.OpenLogin();
    EXPECT_EQ(game.LogIn(Account, "wrong"), 5301);
    EXPECT_EQ(game.LogIn("  ", Password), 5201);
    EXPECT_EQ(game.LogIn(Account, ""), 5202);
    EXPECT_EQ(Requests(), 1u) << "a blank id or password never reaches the platform";

    ASSERT_EQ(game.LogIn(Account, Password), 1);
    ExchangeMainContainer* main = game.panel->MainContainer();
    EXPECT_EQ(game.Label(main, "GameCoin"), "100");
    EXPECT_EQ(game.Label(main, "StoredCoin"), "20");

    std::size_t from = game.codes.size();
    EXPECT_EQ(game.Transfer("5", true), 6401);
    // The whole list is compared, so an extra, absent or reordered code fails too. `from` was
    // taken before the amount was typed, so codes raised by typing would count as well.
    EXPECT_EQ(std::vector<int>(game.codes.begin() + from, game.codes.end()),
              (std::vector<int>{10001, 10002, 9001, 6401}));
    EXPECT_EQ(StoredOnPlatform(), 25);
    EXPECT_EQ(game.userData->GetGameItemCount(CoinItem), 95);
    EXPECT_EQ(game.Label(main, "GameCoin"), "95");
    EXPECT_EQ(game.Label(main, "StoredCoin"), "25");

    EXPECT_EQ(game.Transfer("3", false), 6401);
    EXPECT_EQ(StoredOnPlatform(), 22);
    EXPECT_EQ(game.Label(main, "GameCoin"), "98");
    EXPECT_EQ(game.Transfer("23", false), 6302) << "more than is stored";
    // The wrong password, the good login, the two transfers and the refused 23 make five. Taking
    // more than is stored is therefore refused after asking the platform, unlike sending more than
    // the game holds.
    EXPECT_EQ(Requests(), 5u);
    game.CloseExchangePage();
    EXPECT_EQ(SavedCoins(), 98);
}

TEST_F(ExchangeStandinTest, RefusedAmountsGiveTheirCodesAndNoRequestReachesThePlatform) {
    ExchangeGame& game = *_game;
    game.OpenLogin();
    ASSERT_EQ(game.LogIn(Account, Password), 1);
    // 101 is one more than the coins in the game, and 2147483648 is one more than a 32-bit signed
    // integer holds. Empty text has its own code, 6201; zero, negative, non-numeric and too large
    // amounts share 6202. No case moves coins, so each starts from the same balances.
    const struct {
        const char* amount;
        bool send;
        int code;
    } cases[] = {{"101", true, 6301},  {"0", true, 6202}, {"-5", true, 6202},         {"-5", false, 6202},
                 {"abc", false, 6202}, {"", true, 6201},  {"2147483648", true, 6202}, {"99999999999", false, 6202}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(game.Transfer(c.amount, c.send), c.code);
    }
    EXPECT_EQ(Requests(), 1u) << "only the login";
    EXPECT_EQ(StoredOnPlatform(), StoredCoins);
    EXPECT_EQ(SavedCoins(), StartCoins);
}

TEST_F(ExchangeStandinTest, EachFaultOfThePlatformGivesItsCodeAndMovesNoCoins) {
    ExchangeGame& game = *_game;
    // SpacedReply is the exception in this table: the transfer succeeds, so the expected balances
    // below go from 20 to 25 stored and from 100 to 95 in the game.
    const struct {
        Fault fault;
        int code;
    } cases[] = {{Fault::BlankReply, 6501}, {Fault::NotJson, 6501},        {Fault::OtherStatus, 6501},
                 {Fault::HttpError, 6501},  {Fault::DropConnection, 6501}, {Fault::SpacedReply, 6401}};
    int stored = StoredCoins;
    int coins = StartCoins;
    game.OpenLogin();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(StandinServer::FaultNames()[static_cast<std::size_t>(c.fault)]));
        ASSERT_EQ(game.LogIn(Account, Password), 1);
        // Set after the login and lifted right after the transfer, so the fault touches the
        // transfer alone.
        _server->SetFault(c.fault);
        EXPECT_EQ(game.Transfer("5", true), c.code);
        _server->SetFault(Fault::None);
        if (c.code == 6401) {
            stored += 5;
            coins -= 5;
        }
        EXPECT_EQ(StoredOnPlatform(), stored);
        EXPECT_EQ(game.userData->GetGameItemCount(CoinItem), coins);
        game.CloseExchangePage();
        // Each round needs a closed exchange page and a new login. After the last round this
        // leaves the login page open for the loop below.
        game.OpenLogin();
    }
    // A login cut off or answered with something else fails the same way.
    for (Fault fault : {Fault::DropConnection, Fault::NotJson, Fault::BlankReply}) {
        _server->SetFault(fault);
        EXPECT_EQ(game.LogIn(Account, Password), 5501);
    }
    _server->SetFault(Fault::None);
    EXPECT_EQ(SavedCoins(), coins);
}

// The stand-in answers a late request in full once its delay is over, even after the game stopped
// waiting: the game shows 6501 and keeps its coins, while the platform has moved them.
TEST_F(ExchangeStandinTest, ADelayPastTheTimeOutFailsInTheGameWhileThePlatformStillMovesTheCoins) {
    ExchangeGame& game = *_game;
    game.OpenLogin();
    ASSERT_EQ(game.LogIn(Account, Password), 1);
    // 1000 + 1500 = 2500 ms, so the reply comes about a second and a half after the game has given
    // up.
    const auto delay = std::chrono::milliseconds(TimeoutSeconds * 1000 + 1500);
    _server->SetFault(Fault::Delay, delay);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(game.Transfer("5", true), 6501);
    EXPECT_LT(std::chrono::steady_clock::now() - started, delay) << "the game gave up at its time-out";
    EXPECT_EQ(game.userData->GetGameItemCount(CoinItem), StartCoins);
    EXPECT_EQ(StoredOnPlatform(), StoredCoins) << "not yet";
    // Counted from when the game gave up, so these 3000 ms end well after the delayed reply is
    // due.
    std::this_thread::sleep_for(delay + 500ms);
    EXPECT_EQ(StoredOnPlatform(), StoredCoins + 5) << "the stand-in finished the send after the game gave up";
    _server->SetFault(Fault::None);
    EXPECT_EQ(game.Label(game.panel->MainContainer(), "StoredCoin"), "20") << "the game never heard of it";
    EXPECT_EQ(SavedCoins(), StartCoins);
}

TEST_F(ExchangeStandinTest, ADoublePressMakesOneRequest) {
    ExchangeGame& game = *_game;
    game.OpenLogin();
    ExchangeLoginContainer* login = game.panel->LoginContainer();
    game.Type(login, "IdInput", Account);
    game.Type(login, "PwInput", Password);
    game.Tap(login, "Login");
    // The second press comes before any frame has run and the third one frame later, so both a
    // press in the same frame and one while the request is under way are covered.
    game.Tap(login, "Login");
    game.RunFrame();
    game.Tap(login, "Login");
    ASSERT_EQ(game.Await(0, LoginEnds, game.panel->MainContainer()), 1);
    game.RunFrames(20);
    EXPECT_EQ(Requests(), 1u);

    ExchangeMainContainer* main = game.panel->MainContainer();
    game.Type(main, "AmountInput", "5");
    const std::size_t from = game.codes.size();
    game.Tap(main, "Send");
    game.Tap(main, "Send");
    game.RunFrame();
    // The opposite direction is pressed as well: a transfer under way has to hold back both
    // buttons.
    game.Tap(main, "Receive");
    game.Tap(main, "Send");
    EXPECT_EQ(game.Await(from, TransferEnds), 6401);
    game.Tap(main, "Send");  // the amount was emptied by the saved transfer
    // Gives the last press frames in which it could start a request before the requests are
    // counted: one login and one transfer.
    game.RunFrames(5);
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(StoredOnPlatform(), StoredCoins + 5);
    EXPECT_EQ(SavedCoins(), StartCoins - 5);
}

TEST_F(ExchangeStandinTest, ThePasswordAndTheTokenAppearInNoOutputTraceSaveOrSettingsFile) {
    ExchangeGame& game = *_game;
    game.OpenLogin();
    ASSERT_EQ(game.LogIn(Account, Password), 1);
    EXPECT_EQ(game.Transfer("5", true), 6401);
    // A failed transfer is included so that whatever is logged or traced on failure is searched
    // too.
    _server->SetFault(Fault::HttpError);
    EXPECT_EQ(game.Transfer("5", true), 6501);
    _server->SetFault(Fault::None);
    const std::string token = _server->SessionToken(Account);
    // An empty token would be found at position 0 of every text, and the searches below would say
    // nothing about the real one.
    ASSERT_FALSE(token.empty());
    game.CloseExchangePage();
    // Ends the game before its files are read, so that the save and the trace are finished.
    _game.reset();

    std::vector<std::string> texts;
    for (const std::string& line : _log.Errors()) texts.push_back(line);
    for (const auto& entry : fs::recursive_directory_iterator(_folder.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // The file name goes in front so that a failure message tells where the text was found.
        texts.push_back(entry.path().filename().string() + ": " + bytes.str());
    }
    SaveFolderGame save(Data());
    ASSERT_EQ(save.Load(), DataStreamManager::LoadDone);
    // The loaded record is searched as JSON too, since a search of the raw save file finds only
    // what is stored there as plain text.
    texts.push_back("save record: " + JsonForm::Write(save.UserData().GetUserDataStruct()));
    std::ifstream trace(Trace());
    std::ostringstream traced;
    traced << trace.rdbuf();
    // Proves that the trace was written and read, since an empty one would pass the searches below
    // without showing anything.
    EXPECT_NE(traced.str().find("exchange 6401"), std::string::npos) << "the trace holds the codes";
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find(Password), std::string::npos) << text.substr(0, 80);
        EXPECT_EQ(text.find(token), std::string::npos) << text.substr(0, 80);
    }
}

}  // namespace
