/*
 * Moves coins between the game and the platform account for a logged-in session. A press is
 * checked and made into a Transfer record, sent as one request, and its reply judged; a good reply
 * sets the game's coins, which are then saved with one retry. _phase carries this course, from
 * Idle through Requesting and Saving, at times SavingAgain, back to Idle, and callbacks arriving
 * in another phase are ignored. The last reply is kept as the session, so SetExchangeMainContainer
 * must supply a login reply before a transfer can pass its checks.
 */
#include "ExchangeMainContainer.h"

#include "ExchangeText.h"
#include "MapSelectSaveQueue.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/JsonForm.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "gameplay_ui/PanelSupport.h"

namespace {

constexpr int CoinItem = 2;
// These two strings name the routines, pick the request in StartTransfer and are matched against
// the mode of the reply, so they must agree with the modes the data stream reports.
constexpr const char* SendMode = "ExchangeSendData";
constexpr const char* ReceiveMode = "ExchangeReceiveData";

}  // namespace

ExchangeMainContainer::ExchangeMainContainer() = default;
// Defined here, where MapSelectSaveQueue is a complete type, as destroying the queue in _ownSaves
// requires.
ExchangeMainContainer::~ExchangeMainContainer() = default;

// A queue given through _saves takes precedence. Without one, the page makes its own at the first
// save and uses it from then on.
MapSelectSaveQueue& ExchangeMainContainer::Saves() {
    if (_saves != nullptr) return *_saves;
    if (!_ownSaves) _ownSaves = std::make_unique<MapSelectSaveQueue>(*this);
    return *_ownSaves;
}

void ExchangeMainContainer::InitExchangeMainContainer() {
    _motion.Init(*this);
}

// Opens a session from the login's reply.
void ExchangeMainContainer::SetExchangeMainContainer(const Reply& reply) {
    _motion.SetPopUpState(0);
    const std::string language = PanelSupport::Language();
    PanelSupport::SetText(_exchangeMainContainerTitleLabel, Constant::ExchangeMainContainerTitleString(language));
    PanelSupport::SetText(_exchangeMainContainerReceiveButtonLabel,
                          Constant::ExchangeMainContainerReceiveButtonString(language));
    PanelSupport::SetText(_exchangeMainContainerSendButtonLabel,
                          Constant::ExchangeMainContainerSendButtonString(language));
    PanelSupport::SetText(_exchangeMainGameCoinDisplayInfoTitleLabel,
                          Constant::ExchangeMainGameCoinDisplayInfoTitleString(language));
    PanelSupport::SetText(_exchangeMainStoredCoinDisplayInfoTitleLabel,
                          Constant::ExchangeMainStoredCoinDisplayInfoTitleString(language));
    PanelSupport::SetText(_exchangeMainCoinInputTitleLabel, Constant::ExchangeMainCoinInputTitleString(language));
    _exchangeTransferDoneDataStruct = reply;
    // The id is kept apart from the reply because later replies replace the struct. This copy
    // stays as the login gave it and is what they are checked against.
    _exchangeTransferUserID = reply.UserID.Get();
    ResetExchangeMainContainer(reply);
}

// Used at opening and after a transfer: empties the amount, takes the game's coins from the user
// data and the stored coins from the reply.
void ExchangeMainContainer::ResetExchangeMainContainer(const Reply& reply) {
    if (engine::UiInput* amount = _exchangeMainCoinInput.Get()) amount->SetValue("");
    SetGameCoinDisplayInfo();
    SetStoredCoinDisplayInfo(reply.StoredCoin);
}

void ExchangeMainContainer::SetGameCoinDisplayInfo() {
    PanelSupport::SetText(_exchangeMainGameCoinDisplayInfoLabel,
                          PanelSupport::CountText(Managers::UserData()->GetGameItemCount(CoinItem)));
}

void ExchangeMainContainer::SetStoredCoinDisplayInfo(int storedCoinCount) {
    PanelSupport::SetText(_exchangeMainStoredCoinDisplayInfoLabel, PanelSupport::CountText(storedCoinCount));
}

void ExchangeMainContainer::ExchangeMainContainerTweenScaleDone() {
    if (!_motion.Finished(*this)) return;
    // The session goes with the page: a new one needs a new login.
    _exchangeTransferDoneDataStruct = Reply();
    _exchangeTransferUserID.clear();
    Raise(ClosedCode);
}

// Only starts the animation; the session is dropped when the tween finishes, not at the press.
void ExchangeMainContainer::OnClickExchangeMainContainerCloseButton() {
    if (IsBusy()) return;
    PopDownAnimation();
}

void ExchangeMainContainer::OnClickExchangeMainContainerSendCoinButton() {
    if (IsBusy()) return;
    if (std::optional<Transfer> record = CheckedTransfer(true)) ExchangeSendProcess(*record);
}

void ExchangeMainContainer::OnClickExchangeMainContainerReceiveCoinButton() {
    if (IsBusy()) return;
    if (std::optional<Transfer> record = CheckedTransfer(false)) ExchangeReceiveProcess(*record);
}

// Builds the record for a transfer, or raises one code for the first check that fails and returns
// nothing. Only sending needs the coins to be in the game: with 300 held and 500 typed, a send
// ends in SendRefusedCode while a receive passes on to the platform.
std::optional<ExchangeMainContainer::Transfer> ExchangeMainContainer::CheckedTransfer(bool send) {
    UserDataManager* userData = Managers::UserData();
    // Fails with no session open, and also after an unsuccessful reply that carried another id,
    // since JudgeReply stores such a reply as well.
    if (_exchangeTransferUserID.empty() || _exchangeTransferUserID != _exchangeTransferDoneDataStruct.UserID.Get()) {
        Raise(AccountCheckFailedCode);
        return std::nullopt;
    }
    const engine::UiInput* input = _exchangeMainCoinInput.Get();
    const std::string text = input != nullptr ? input->Value() : std::string();
    // Blank is told apart from unreadable, so the player can be asked for an amount or told that
    // the one typed is wrong.
    if (ExchangeText::IsBlank(text)) {
        Raise(NoAmountCode);
        return std::nullopt;
    }
    const std::optional<int> amount = ExchangeText::ReadAmount(text);
    if (!amount) {
        Raise(InvalidAmountCode);
        return std::nullopt;
    }
    const int coins = userData->GetGameItemCount(CoinItem);
    if (send && coins < *amount) {
        Raise(SendRefusedCode);
        return std::nullopt;
    }
    // Describes the state before the transfer: the coins are not changed here, and the requested
    // amount travels beside them in ExchangeCoin.
    Transfer record;
    record.UserID = _exchangeTransferDoneDataStruct.UserID.Get();
    record.StoredCoin = static_cast<int>(_exchangeTransferDoneDataStruct.StoredCoin);
    record.IngameCoin = coins;
    record.ExchangeCoin = *amount;
    // The reply must bring this stamp back unchanged in value, or JudgeReply rejects it.
    record.GameCorrectDoneSyncTime = static_cast<int>(userData->GameCorrectDoneSyncTime);
    return record;
}

void ExchangeMainContainer::ExchangeSendProcess(const Transfer& record) {
    StartTransfer(SendMode, record);
}

void ExchangeMainContainer::ExchangeReceiveProcess(const Transfer& record) {
    StartTransfer(ReceiveMode, record);
}

// The common path of both directions, which differ only in the mode string and the request it
// selects.
void ExchangeMainContainer::StartTransfer(const std::string& mode, const Transfer& record) {
    if (IsBusy()) return;
    DataStreamManager* dataStream = Managers::DataStream();
    // Phase and mode are set before the event and the request, because OnTransferReply accepts a
    // reply only when both fit.
    _phase = Phase::Requesting;
    _pendingMode = mode;
    Raise(RequestStartedCode);
    dataStream->DataStreamMessageManagerEvent.Subscribe(
        [self = engine::Handle<ExchangeMainContainer>(this)](const std::string& sendMode,
                                                             const std::optional<std::string>& reply, int state) {
            if (self) self->OnTransferReply(sendMode, reply, state);
        });
    // The token comes from the most recently stored reply, so a transfer uses the one its
    // predecessor returned, or the login's for the first.
    const std::string token = _exchangeTransferDoneDataStruct.SessionToken.Get();
    StartRoutine(mode, mode == SendMode ? dataStream->ExchangeSendData(record, token)
                                        : dataStream->ExchangeReceiveData(record, token));
}

void ExchangeMainContainer::OnTransferReply(const std::string& sendMode, const std::optional<std::string>& jsonString,
                                            int state) {
    // Drops replies to other requests and repeated ones: once a reply is taken, the phase has left
    // Requesting.
    if (_phase != Phase::Requesting || sendMode != _pendingMode) return;
    _phase = Phase::Idle;
    _pendingMode.clear();
    Raise(ReplyArrivedCode);
    JudgeReply(sendMode == SendMode, jsonString, state);
}

// Turns a reply into a code or into new coins. A lost or unreadable reply changes neither coins
// nor session.
void ExchangeMainContainer::JudgeReply(bool send, const std::optional<std::string>& jsonString, int state) {
    if (state != DataStreamManager::RequestReplied || !jsonString) return Raise(FailedCode);
    const std::optional<Reply> reply = JsonForm::Read<Reply>(*jsonString);
    if (!reply) return Raise(FailedCode);
    const int status = reply->ConnectStatus;
    if (status != StatusDone) {
        // An unsuccessful reply still replaces the session, so the next press works with its id,
        // token and stored count; the game's coins stay as they are.
        _exchangeTransferDoneDataStruct = *reply;
        return Raise(status == StatusRefused ? (send ? SendRefusedCode : ReceiveRefusedCode) : FailedCode);
    }
    UserDataManager* userData = Managers::UserData();
    // The count becomes the game's coins: it must be there, for this account, against this stamp.
    const bool checksOut = reply->GameCorrectDoneSyncTime.SameValue(userData->GameCorrectDoneSyncTime) &&
                           reply->UserID.Get() == _exchangeTransferUserID && reply->IngameCoin.IsSet() &&
                           static_cast<int>(reply->IngameCoin) >= 0;
    // Leaves both the session and the coins as they were before the request.
    if (!checksOut) return Raise(AccountCheckFailedCode);
    _exchangeTransferDoneDataStruct = *reply;
    // The reply's count is a new total, not a difference: with 300 coins and 100 sent, a reply of
    // 200 is written as 200.
    userData->SetGameItem(CoinItem, reply->IngameCoin);
    SaveTransfer(*reply);
}

// Runs at most twice per transfer. The first call comes in Idle and sets Saving; the second comes
// from OnSaved after a failure and sets SavingAgain, which permits no third.
void ExchangeMainContainer::SaveTransfer(const Reply& reply) {
    _phase = _phase == Phase::Saving ? Phase::SavingAgain : Phase::Saving;
    // The phase is already set, so a callback run from inside Enqueue would be accepted. The reply
    // is captured by value because the save can finish after JudgeReply's local copy is gone.
    const bool started = Saves().Enqueue(MapSelectSaveQueue::ClosesPlay,
                                         [self = engine::Handle<ExchangeMainContainer>(this), reply](int state) {
                                             if (self) self->OnSaved(reply, state);
                                         });
    // A save that could not be queued counts as a failed one, and so takes the same retry.
    if (!started) OnSaved(reply, DataStreamManager::SaveFailed);
}

void ExchangeMainContainer::OnSaved(const Reply& reply, int state) {
    if (_phase != Phase::Saving && _phase != Phase::SavingAgain) return;
    // A failure in Saving goes round once more without a code; a failure in SavingAgain falls
    // through and is reported.
    if (state != DataStreamManager::SaveDone && _phase == Phase::Saving) return SaveTransfer(reply);
    _phase = Phase::Idle;
    // Saved or not, the coins in memory are the platform's count now, and the page shows them.
    ResetExchangeMainContainer(reply);
    // Raised whether or not the save worked, and before the save's own result, so a coin display
    // can update first.
    Raise(CoinsChangedCode);
    Raise(state == DataStreamManager::SaveDone ? ExchangeSavedCode : ExchangeNotSavedCode);
}

// Scene data refers to these strings, so renaming a member here means changing that data too.
void ExchangeMainContainer::Register(engine::ComponentRegistry& registry) {
    using C = ExchangeMainContainer;
    registry.Register<C>("ExchangeMainContainer")
        .Field("_exchangeMainContainerTitleLabel", &C::_exchangeMainContainerTitleLabel)
        .Field("_exchangeMainContainerReceiveButtonLabel", &C::_exchangeMainContainerReceiveButtonLabel)
        .Field("_exchangeMainContainerSendButtonLabel", &C::_exchangeMainContainerSendButtonLabel)
        .Field("_exchangeMainGameCoinDisplayInfoTitleLabel", &C::_exchangeMainGameCoinDisplayInfoTitleLabel)
        .Field("_exchangeMainGameCoinDisplayInfoLabel", &C::_exchangeMainGameCoinDisplayInfoLabel)
        .Field("_exchangeMainStoredCoinDisplayInfoTitleLabel", &C::_exchangeMainStoredCoinDisplayInfoTitleLabel)
        .Field("_exchangeMainStoredCoinDisplayInfoLabel", &C::_exchangeMainStoredCoinDisplayInfoLabel)
        .Field("_exchangeMainCoinInputTitleLabel", &C::_exchangeMainCoinInputTitleLabel)
        .Field("_exchangeMainCoinInput", &C::_exchangeMainCoinInput)
        .Method("ExchangeMainContainerTweenScaleDone", &C::ExchangeMainContainerTweenScaleDone)
        .Method("OnClickExchangeMainContainerCloseButton", &C::OnClickExchangeMainContainerCloseButton)
        .Method("OnClickExchangeMainContainerSendCoinButton", &C::OnClickExchangeMainContainerSendCoinButton)
        .Method("OnClickExchangeMainContainerReceiveCoinButton", &C::OnClickExchangeMainContainerReceiveCoinButton);
}
