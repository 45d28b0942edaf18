/*
 * Gives request tests a running engine in which the service and the component that starts requests
 * sit on separate objects, so the caller can be destroyed while the service lives on. Install must
 * come first: it puts the configuration and HTTP client in place, creates both components and
 * subscribes the recorder. A test then starts a request with data from Login or Transfer, steps
 * the engine with Frame and reads what arrived in Messages.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/AppConfig.h"
#include "core/DataStreamManager.h"
#include "core/GameConnectDataType.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/HttpClient.h"
#include "support/LogCapture.h"

namespace datastream_test {

// Goes into the configuration as checkValueSalt, so a test can compute an expected check value
// from the same salt.
inline constexpr char Salt[] = "salt_12345";

// A component of some scene that starts requests on itself, as the exchange screens do.
class Caller : public engine::Component {};

// The text stays optional so that a test can tell an absent text from an empty one.
struct Message {
    std::string mode;
    std::optional<std::string> text;
    int state = 0;
};

// An engine with the service holder's DataStreamManager, a caller, a configuration naming the given
// server and the given HTTP client installed, and every result the message event receives.
class RequestFixture : public ::testing::Test {
protected:
    void Install(const std::string& serverAddress, const std::string& caBundle, int timeoutSeconds,
                 engine::HttpClient* client) {
        Configure(serverAddress, caBundle, timeoutSeconds);
        // The client that was in place is kept for TearDown. A second Install in the same test
        // would store the first call's client here instead.
        _previousClient = engine::HttpClient::Install(client);
        _holder = engine::GameObject::Create("Managers");
        Data = _holder->AddComponent<DataStreamManager>();
        _callerObject = engine::GameObject::Create("ExchangePanel");
        Screen = _callerObject->AddComponent<Caller>();
        ListenOn(Data);
    }

    // Installs the game's settings with these platform settings; a request reads them when it starts.
    static void Configure(const std::string& serverAddress, const std::string& caBundle, int timeoutSeconds) {
        // The arguments are pasted into the JSON unescaped, so an address or path must contain no
        // quote or backslash. The timeout is written as a bare number: 5 ends the text with
        // "requestTimeoutSeconds":5}.
        const std::string text = R"({"valueCipherPassword":"abcd_efgh_ijklmn",)"
                                 R"("fileCipherKey":"ABCDEFGHIJKLMNOPQRSTUVWXYZ_01234",)"
                                 R"("checkValueSalt":")" +
                                 std::string(Salt) +
                                 R"(",)"
                                 R"("serverAddress":")" +
                                 serverAddress +
                                 R"(",)"
                                 R"("webHost":"platform.test","caBundlePath":")" +
                                 caBundle +
                                 R"(",)"
                                 R"("requestTimeoutSeconds":)" +
                                 std::to_string(timeoutSeconds) + "}";
        std::string error;
        auto config = AppConfig::Parse(text, "test", AppConfig::NoEnvironment(), error);
        ASSERT_TRUE(config) << error;
        AppConfig::Install(std::move(*config));
    }

    void TearDown() override { engine::HttpClient::Install(_previousClient); }

    void ListenOn(DataStreamManager* data, std::vector<Message>* into = nullptr) {
        // The handler keeps this pointer, not a copy of the vector, so a vector passed as into
        // must outlive the results that are still to come.
        std::vector<Message>* target = into ? into : &Messages;
        data->DataStreamMessageManagerEvent.Subscribe(
            [target](const std::string& mode, const std::optional<std::string>& text, int state) {
                target->push_back({mode, text, state});
            });
    }

    void Frame() { Host.RunFrame(1.0 / 60.0); }

    void DestroyCaller() {
        // The frame below lets the engine carry out the destruction, and Screen is cleared so no
        // test reaches the dead component. Call this once per Install, as _callerObject keeps its
        // old value.
        engine::Object::Destroy(_callerObject);
        Screen = nullptr;
        Frame();
    }

    // The default password holds &, =, +, %, a space and a two-byte UTF-8 letter, all of which
    // must be encoded to survive in a form body.
    static GameConnectDataType::LoginUserDataStruct Login(const std::string& password = "p&ss=w+rd %\xC3\xBC") {
        GameConnectDataType::LoginUserDataStruct login;
        login.UserID = "mira";
        login.UserPW = password;
        login.IngameCoin = 40;
        login.LastStageLevel = 2;
        login.IsLastStage = true;
        // An empty list, not a null pointer; copies of the record share it.
        login.StagePlayInfoList = std::make_shared<std::vector<GameConnectDataType::StagePlayInfo>>();
        return login;
    }

    static GameConnectDataType::ExchangeTransferDataStruct Transfer(int exchangeCoin, int ingameCoin = 40) {
        GameConnectDataType::ExchangeTransferDataStruct transfer;
        transfer.UserID = "mira";
        transfer.StoredCoin = 10;
        transfer.IngameCoin = ingameCoin;
        transfer.ExchangeCoin = exchangeCoin;
        // A fixed time keeps anything derived from the record the same from run to run.
        transfer.GameCorrectDoneSyncTime = 1700000000;
        return transfer;
    }

    engine::Engine Host;
    support::LogCapture Log;
    // Borrowed pointers to components created by AddComponent; the fixture never deletes them.
    DataStreamManager* Data = nullptr;
    Caller* Screen = nullptr;
    std::vector<Message> Messages;

private:
    engine::HttpClient* _previousClient = nullptr;
    engine::GameObject* _holder = nullptr;
    engine::GameObject* _callerObject = nullptr;
};

}  // namespace datastream_test
