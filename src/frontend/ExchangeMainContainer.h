#pragma once

// The exchange page: the coins in the game and those stored on the platform, an amount, and the
// send and receive buttons. It holds the reply in force (first the login's), whose account, stored
// coins and session token feed every transfer.
//
// One transfer at a time: from the press until the reply, and after an accepted transfer until its
// save has a result, send, receive and close do nothing. A reply changes nothing until it is known
// to be the reply record; an accepted transfer must name the logged-in account and carry a coin
// count of 0 or more. An accepted transfer is saved, and saved once more when that save fails.
//
// Codes: 101 closed by its close button; 6101 the account or an accepted reply does not check
// out; 6201 no amount; 6202 an amount that is not a whole number from 1 to the 32-bit maximum;
// 6301 more than the game's coins, or a send refused; 6302 a receive refused; 6401 done and saved;
// 6402 done, but not saved; 6501 any other failure; 9001 the game's coins changed; 10001 / 10002
// a request starts / its reply has arrived.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ExchangePopUpMotion.h"
#include "core/GameConnectDataType.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiInput;
class UiLabel;
}  // namespace engine

class MapSelectSaveQueue;

class ExchangeMainContainer : public engine::Component {
public:
    static constexpr int ClosedCode = 101;
    static constexpr int AccountCheckFailedCode = 6101;
    static constexpr int NoAmountCode = 6201;
    static constexpr int InvalidAmountCode = 6202;
    static constexpr int SendRefusedCode = 6301;
    static constexpr int ReceiveRefusedCode = 6302;
    static constexpr int ExchangeSavedCode = 6401;
    static constexpr int ExchangeNotSavedCode = 6402;
    static constexpr int FailedCode = 6501;
    static constexpr int CoinsChangedCode = 9001;
    static constexpr int RequestStartedCode = 10001;
    static constexpr int ReplyArrivedCode = 10002;
    static constexpr int StatusDone = 200;
    static constexpr int StatusRefused = 201;

    using Reply = GameConnectDataType::ExchangeTransferDoneDataStruct;
    using Transfer = GameConnectDataType::ExchangeTransferDataStruct;
    using ExchangeMainContainerDelegate = std::function<void(ExchangeMainContainer*, int)>;
    engine::Event<ExchangeMainContainer*, int> ExchangeMainContainerEvent;

    ExchangeMainContainer();
    ~ExchangeMainContainer() override;

    // The scene's save queue, so that a transfer's save waits for the scene's other saves; without
    // one the page keeps a queue of its own.
    void SetSaveQueue(MapSelectSaveQueue* saves) { _saves = saves; }
    void InitExchangeMainContainer();
    void SetExchangeMainContainer(const Reply& reply);
    void ResetExchangeMainContainer(const Reply& reply);
    void SetGameCoinDisplayInfo();
    void SetStoredCoinDisplayInfo(int storedCoinCount);
    void PopUpAnimation() { _motion.PopUpAnimation(*this); }
    void PopDownAnimation() { _motion.PopDownAnimation(); }
    void PopUpNoAnimation() { _motion.PopUpNoAnimation(*this); }
    void PopDownNoAnimation() { _motion.PopDownNoAnimation(*this); }
    void ExchangeMainContainerTweenScaleDone();
    void OnClickExchangeMainContainerCloseButton();
    void OnClickExchangeMainContainerSendCoinButton();
    void OnClickExchangeMainContainerReceiveCoinButton();
    void ExchangeSendProcess(const Transfer& record);
    void ExchangeReceiveProcess(const Transfer& record);

    int PopUpState() const { return _motion.PopUpState(); }
    bool IsBusy() const { return _phase != Phase::Idle; }
    const Reply& ReplyInForce() const { return _exchangeTransferDoneDataStruct; }

    static void Register(engine::ComponentRegistry& registry);

private:
    enum class Phase { Idle, Requesting, Saving, SavingAgain };

    // The checks of a send (`send`) or a receive; the record to post, or nothing after its code.
    std::optional<Transfer> CheckedTransfer(bool send);
    void StartTransfer(const std::string& mode, const Transfer& record);
    void OnTransferReply(const std::string& sendMode, const std::optional<std::string>& jsonString, int state);
    void JudgeReply(bool send, const std::optional<std::string>& jsonString, int state);
    void SaveTransfer(const Reply& reply);
    void OnSaved(const Reply& reply, int state);
    void Raise(int code) { ExchangeMainContainerEvent.Raise(this, code); }
    MapSelectSaveQueue& Saves();

    engine::Handle<engine::UiLabel> _exchangeMainContainerTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeMainContainerReceiveButtonLabel;
    engine::Handle<engine::UiLabel> _exchangeMainContainerSendButtonLabel;
    engine::Handle<engine::UiLabel> _exchangeMainGameCoinDisplayInfoTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeMainGameCoinDisplayInfoLabel;
    engine::Handle<engine::UiLabel> _exchangeMainStoredCoinDisplayInfoTitleLabel;
    engine::Handle<engine::UiLabel> _exchangeMainStoredCoinDisplayInfoLabel;
    engine::Handle<engine::UiLabel> _exchangeMainCoinInputTitleLabel;
    engine::Handle<engine::UiInput> _exchangeMainCoinInput;
    ExchangePopUpMotion _motion;
    Reply _exchangeTransferDoneDataStruct;
    std::string _exchangeTransferUserID;
    Phase _phase = Phase::Idle;
    std::string _pendingMode;
    MapSelectSaveQueue* _saves = nullptr;
    std::unique_ptr<MapSelectSaveQueue> _ownSaves;
};
