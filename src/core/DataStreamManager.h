#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/GameConnectDataType.h"
#include "core/Held.h"
#include "core/JsonForm.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Routine.h"

// Saves and loads of the player's progress. Each save or load is a routine that the caller runs on
// its own component, after subscribing to the file event; the result comes one or two frames later
// and goes to whichever handler is set then, so ignore every mode but your own:
//
//     dataStream.DataStreamManagerEvent.Subscribe([this](const std::string& mode, int state) {
//         if (mode == "SaveUserData") OnSaved(state == DataStreamManager::SaveDone);
//     });
//     StartRoutine("SaveUserData", dataStream.SaveUserData(userData.GetUserDataStruct()));
//
// Results: "SaveUserData" 301 / 302, "LoadUserData" 401 / 402 / 403, "LoadGameBalanceData" 201 / 202.
// The routines wait for frames, not game time, so they also finish while the game is paused.
//
// The save file never goes missing or out of step with its check value: the new text is written
// to a temporary file beside it and flushed, its check value is stored, and only then is the file
// renamed over the old one. A load whose file fails its check finishes that rename when the
// temporary file is complete and matches the stored check value; a save does too before it writes
// the temporary file again, and fails while it cannot. A refused settings write or a failed file
// write leaves the old file and check value as they were. A rename reported as failed counts as
// done when it took effect. A save file over MaxSaveFileBytes is unusable (402).
//
// The platform's requests work the same way. Each request is a routine that the caller runs on its
// own component: subscribe to DataStreamMessageManagerEvent first, then start it, and ignore every
// result whose mode is not your own.
//
//     dataStream.DataStreamMessageManagerEvent.Subscribe(
//         [this](const std::string& mode, const std::optional<std::string>& reply, int state) { ... });
//     StartRoutine("GameLoginData", dataStream.GameLoginData(login));
//
// Results: 501 with the reply text trimmed of white space, 502 (no text) for a blank reply, 503 (no
// text) when the post failed: no connection, a certificate or host name that does not check out, the
// time-out, or an HTTP error status. The server address, CA bundle, time-out and check-value salt are
// settings (AppConfig), read when a request starts.
//
// LoadConData and LoadTimeData post "N/A" as the body, checked over the head text followed by it.
// LoadConData gives 1001 with the deciphered reply, or 1002 for a failed post, a blank reply, a reply
// that does not decipher or deciphers to a blank text, and for a market with no connection-data
// address (then nothing is posted). LoadTimeData gives 2001 with the reply as it came, or 2002.
class DataStreamManager : public engine::Component {
public:
    using DataStreamManagerDelegate = std::function<void(const std::string& sendMode, int state)>;

    static constexpr int SaveDone = 301;
    static constexpr int SaveFailed = 302;
    static constexpr int LoadDone = 401;
    static constexpr int LoadUnusable = 402;
    static constexpr int LoadNoFile = 403;
    static constexpr int BalanceLoaded = 201;
    static constexpr int BalanceFailed = 202;

    static constexpr std::string_view SaveFileName = "/vyx1.dat";
    static constexpr std::string_view SaveTempFileName = "/vyx1.dat.tmp";
    // Far beyond the largest save record; a bigger file is not a save and is never read whole.
    static constexpr std::size_t MaxSaveFileBytes = 16 << 20;
    static constexpr std::string_view CheckValueKey = "data1";
    static constexpr std::string_view PauseRecordKey = "data3";
    // Under <assets>/texts/, with ".txt".
    static constexpr std::string_view BalanceResourceName = "data1";

    // Results of saves and loads; one handler, and subscribing replaces it.
    engine::Event<const std::string&, int> DataStreamManagerEvent;

    // The save routine for a record from UserDataManager::GetUserDataStruct; the record's JSON text
    // is taken when the routine starts, so later changes to the user data are not in this save.
    engine::Routine SaveUserData(UserDataManager::UserDataStruct obj);
    // The load routine: restores the user data from the save file, and an interrupted play from
    // the pause record when the saved play was left open.
    engine::Routine LoadUserData();
    // Stores the pause record at once; false when it was not stored.
    bool SavePauseUserData(const UserDataManager::PauseUserDataStruct& obj);
    // Reads the balance resource into the balance service, through the holder's balance access.
    engine::Routine LoadGameBalanceData();

    // The header sent with every request; its texts stay absent (JSON null) until SetInitDataStream.
    class MsgHeader {
    public:
        const std::optional<std::string>& OsType() const { return _osType; }
        void SetOsType(std::optional<std::string> value) { _osType = std::move(value); }
        const std::optional<std::string>& Service() const { return _service; }
        void SetService(std::optional<std::string> value) { _service = std::move(value); }
        const std::optional<std::string>& MType() const { return _mType; }
        void SetMType(std::optional<std::string> value) { _mType = std::move(value); }
        const std::optional<std::string>& AppVersion() const { return _appVersion; }
        void SetAppVersion(std::optional<std::string> value) { _appVersion = std::move(value); }
        const std::optional<std::string>& Cn() const { return _cn; }
        void SetCn(std::optional<std::string> value) { _cn = std::move(value); }

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Property("OsType", &MsgHeader::OsType, &MsgHeader::SetOsType),
                                    JsonForm::Property("Service", &MsgHeader::Service, &MsgHeader::SetService),
                                    JsonForm::Property("MType", &MsgHeader::MType, &MsgHeader::SetMType),
                                    JsonForm::Property("AppVersion", &MsgHeader::AppVersion, &MsgHeader::SetAppVersion),
                                    JsonForm::Property("Cn", &MsgHeader::Cn, &MsgHeader::SetCn));
        }

    private:
        std::optional<std::string> _osType;
        std::optional<std::string> _service;
        std::optional<std::string> _mType;
        std::optional<std::string> _appVersion;
        std::optional<std::string> _cn;
    };

    using DataStreamMessageManagerDelegate =
        std::function<void(const std::string& sendMode, const std::optional<std::string>& jsonString, int state)>;

    // A reply holder the platform's answers were once read into; kept, but nothing fills or reads it.
    class ClsReturn {
    public:
        ClsReturn() = default;
        ClsReturn(const ClsReturn&) = delete;
        ClsReturn& operator=(const ClsReturn&) = delete;

        void Init();

        bool result = false;
        std::optional<std::string> error_msg;
        std::optional<std::string> data;
        std::optional<std::string> extend;
        std::optional<std::string> check;
    };

    // Purchase records of the stores' billing; no store purchase is wired up yet. An empty text is
    // stored as unset, so it reads back as unset and is written as null.
    struct IABTransactionStruct {
        HeldString PackageName;
        HeldString OrderId;
        HeldString ProductId;
        HeldString DeveloperPayload;
        HeldString Type;
        HeldString PurchaseToken;
        HeldString Signature;
        HeldString OriginalJson;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("PackageName", &IABTransactionStruct::PackageName),
                                    JsonForm::Field("OrderId", &IABTransactionStruct::OrderId),
                                    JsonForm::Field("ProductId", &IABTransactionStruct::ProductId),
                                    JsonForm::Field("DeveloperPayload", &IABTransactionStruct::DeveloperPayload),
                                    JsonForm::Field("Type", &IABTransactionStruct::Type),
                                    JsonForm::Field("PurchaseToken", &IABTransactionStruct::PurchaseToken),
                                    JsonForm::Field("Signature", &IABTransactionStruct::Signature),
                                    JsonForm::Field("OriginalJson", &IABTransactionStruct::OriginalJson));
        }
    };

    struct IABReturnTransactionStruct {
        HeldString ProductId;
        HeldString OrderId;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("ProductId", &IABReturnTransactionStruct::ProductId),
                                    JsonForm::Field("OrderId", &IABReturnTransactionStruct::OrderId));
        }
    };

    struct IAPTransactionStruct {
        HeldString ProductIdentifier;
        HeldString TransactionIdentifier;
        HeldString Base64EncodedTransactionReceipt;
        HeldInt Quantity;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("ProductIdentifier", &IAPTransactionStruct::ProductIdentifier),
                JsonForm::Field("TransactionIdentifier", &IAPTransactionStruct::TransactionIdentifier),
                JsonForm::Field("Base64EncodedTransactionReceipt", &IAPTransactionStruct::Base64EncodedTransactionReceipt),
                JsonForm::Field("Quantity", &IAPTransactionStruct::Quantity));
        }
    };

    struct IAPReturnTransactionStruct {
        HeldString ProductIdentifier;
        HeldString TransactionIdentifier;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("ProductIdentifier", &IAPReturnTransactionStruct::ProductIdentifier),
                JsonForm::Field("TransactionIdentifier", &IAPReturnTransactionStruct::TransactionIdentifier));
        }
    };

    using DataStreamIAPOkManagerDelegate = std::function<void(const std::string& productIdentifier, int state)>;
    using DataStreamIAPErrorManagerDelegate = std::function<void(const std::string& sendMode, int state)>;

    static constexpr std::string_view URL_GAME_LOGIN_DATA = "/v1/gameCenter/login";
    static constexpr std::string_view URL_EXCHANGE_SEND_DATA = "/v1/gameCenter/TollvaleQuest/send";
    static constexpr std::string_view URL_EXCHANGE_RECEIVE_DATA = "/v1/gameCenter/TollvaleQuest/receive";
    static constexpr std::string_view URL_TIME_CONNECT_DATA = "/v1/gameCenter/TollvaleQuest/Data/conTdata.php";
    // The three markets share one connection-data address.
    static constexpr std::string_view URL_INIT_CONNECT_DATA_PLAYSTORE =
        "/v1/gameCenter/TollvaleQuest/android/PlayStore/con_10008.dat";
    static constexpr std::string_view URL_INIT_CONNECT_DATA_SLIDE_ME = URL_INIT_CONNECT_DATA_PLAYSTORE;
    static constexpr std::string_view URL_INIT_CONNECT_DATA_AMAZON = URL_INIT_CONNECT_DATA_PLAYSTORE;
    static constexpr std::string_view URL_IAP_CHECK = "";
    static constexpr bool IAP_TEST_MODE = false;

    static constexpr int RequestReplied = 501;
    static constexpr int RequestBlankReply = 502;
    static constexpr int RequestFailed = 503;
    static constexpr int ConDataLoaded = 1001;
    static constexpr int ConDataFailed = 1002;
    static constexpr int TimeDataLoaded = 2001;
    static constexpr int TimeDataFailed = 2002;

    // Results of the requests; one handler, and subscribing replaces it.
    engine::Event<const std::string&, const std::optional<std::string>&, int> DataStreamMessageManagerEvent;
    // Purchase results; one handler each, and subscribing replaces it. Nothing raises them yet.
    engine::Event<const std::string&, int> DataStreamIAPOkManagerEvent;
    engine::Event<const std::string&, int> DataStreamIAPErrorManagerEvent;

    // The header every request sends, as it stands when the request starts.
    MsgHeader msgHeader;
    std::shared_ptr<ClsReturn> clsReturn = std::make_shared<ClsReturn>();

    static std::string Md5Sum(std::string_view strToEncrypt) { return CheckValue::Md5Sum(strToEncrypt); }
    static std::string GetParameterCheckSum(std::string_view str) { return CheckValue::GetParameterCheckSum(str); }

    const std::optional<std::string>& UrlTimeData() const { return _urlTimeData; }
    void SetUrlTimeData(std::optional<std::string> value) { _urlTimeData = std::move(value); }
    const std::optional<std::string>& UrlBalanceData() const { return _urlBalanceData; }
    void SetUrlBalanceData(std::optional<std::string> value) { _urlBalanceData = std::move(value); }
    const std::optional<std::string>& BalanceFileName() const { return _balanceFileName; }
    void SetBalanceFileName(std::optional<std::string> value) { _balanceFileName = std::move(value); }

    // Fills the request header from the game's identity; `loginID` is not used.
    void SetInitDataStream(std::string_view loginID);

    // The account login: posts the login body, checked over the body alone.
    engine::Routine GameLoginData(GameConnectDataType::LoginUserDataStruct obj);
    // Coin send and receive: the session token of the login reply enters only the check value.
    engine::Routine ExchangeSendData(GameConnectDataType::ExchangeTransferDataStruct obj, std::string sessionToken);
    engine::Routine ExchangeReceiveData(GameConnectDataType::ExchangeTransferDataStruct obj, std::string sessionToken);
    // The initial connection data and the server time; nothing in the game asks for them yet.
    engine::Routine LoadConData();
    engine::Routine LoadTimeData();

    // The connection-data address of a market code: markets "2", "3" and "4" have one.
    static std::optional<std::string_view> InitConnectDataAddress(std::string_view market);

private:
    void RaiseFileEvent(const std::string& sendMode, int state);
    static int StoreSaveFile(const std::string& cipherText, const std::string& checkValue);
    static int RestoreUserData(const std::string& plainText, UserDataManager& userData);
    static void RestorePauseRecord(UserDataManager& userData);
    // After a save was accepted without its check value.
    static void StoreCheckValueAgain(const std::string& plainText);

    // How a request is checked and how its reply becomes a result.
    enum class ReplyForm { Trimmed, Deciphered, Unchanged };
    struct RequestKind {
        bool checkHead;  // the check value covers the head text, followed by the body
        ReplyForm form;
        int replied;
        int blank;
        int failed;
    };
    static constexpr RequestKind ExchangeRequest{false, ReplyForm::Trimmed, RequestReplied, RequestBlankReply,
                                                 RequestFailed};
    static constexpr RequestKind ConDataRequest{true, ReplyForm::Deciphered, ConDataLoaded, ConDataFailed,
                                                ConDataFailed};
    static constexpr RequestKind TimeDataRequest{true, ReplyForm::Unchanged, TimeDataLoaded, TimeDataFailed,
                                                 TimeDataFailed};

    // Without a path nothing is posted and the request fails.
    engine::Routine PostRequest(std::string sendMode, std::optional<std::string_view> path, std::string body,
                                std::string checkTail, RequestKind kind);
    static std::optional<std::string> ReadReply(const std::string& replyText, ReplyForm form);

    std::string _osType = "2";
    std::string _gameCode = "TollvaleQuest";
    std::string _mType = Constant::CURRENT_MARKET;
    std::string _codeName = Constant::AppVersionCode;
    std::optional<std::string> _urlTimeData;
    std::optional<std::string> _urlBalanceData;
    std::optional<std::string> _balanceFileName;
};
