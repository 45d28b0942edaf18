/*
 * Collects the typed account and the game's progress into one login record, sends it through the
 * data stream and turns the reply into a code. A press of the login button checks the inputs,
 * builds the record and starts the request; the reply comes back through a subscribed handler and
 * is judged in steps, the first failing step deciding the code. _isRequesting spans the time from
 * request to reply and keeps a second login or a close out. An accepted reply leaves through the
 * data event instead of the plain one.
 */
#include "ExchangeLoginContainer.h"

#include <memory>
#include <vector>

#include "ExchangeText.h"
#include "core/Constant.h"
#include "core/DataStreamManager.h"
#include "core/JsonForm.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiLabel.h"
#include "gameplay_ui/PanelSupport.h"

namespace {

// The item number under which the user data counts coins; it is used both for the count sent and
// for the count the reply is checked against.
constexpr int CoinItem = 2;
// Names the routine and is also compared with the mode each reply arrives with. If the two
// differed, the reply would be ignored and _isRequesting would stay set.
constexpr const char* LoginMode = "GameLoginData";

// A missing input reads as an empty string, so it ends in the same "no id" or "no password" code
// as an input left empty.
std::string InputText(const engine::Handle<engine::UiInput>& input) {
    const engine::UiInput* field = input.Get();
    return field != nullptr ? field->Value() : std::string();
}

}  // namespace

void ExchangeLoginContainer::InitExchangeLoginContainer() {
    // Whatever the scene data says, the password never shows.
    if (engine::UiInput* password = _loginPWInput.Get()) password->inputType = engine::UiInputType::Password;
    _motion.Init(*this);
}

// Prepares the page for showing: resets the motion state, writes the texts in the current language
// and drops whatever was typed before.
void ExchangeLoginContainer::SetExchangeLoginContainer() {
    _motion.SetPopUpState(0);
    const std::string language = PanelSupport::Language();
    PanelSupport::SetText(_exchangeLoginContainerTitleLabel, Constant::ExchangeLoginContainerTitleString(language));
    PanelSupport::SetText(_exchangeLoginContainerLoginButtonLabel,
                          Constant::ExchangeLoginContainerLoginButtonString(language));
    PanelSupport::SetText(_exchangeLoginContainerInputIDTitleLabel,
                          Constant::ExchangeLoginContainerInputIDTitleString(language));
    PanelSupport::SetText(_exchangeLoginContainerInputPWTitleLabel,
                          Constant::ExchangeLoginContainerInputPWTitleString(language));
    PanelSupport::SetText(_exchangeLoginContainerForgotButtonLabel,
                          Constant::ExchangeLoginContainerForgotButtonString(language));
    PanelSupport::SetText(_exchangeLoginContainerRegisterButtonLabel,
                          Constant::ExchangeLoginContainerRegisterButtonString(language));
    ClearInputs();
}

void ExchangeLoginContainer::ClearInputs() {
    for (const engine::Handle<engine::UiInput>* input : {&_loginIDInput, &_loginPWInput}) {
        if (engine::UiInput* field = input->Get()) field->SetValue("");
    }
}

// ClosedCode comes from here and not from the close button, so listeners hear of the closing after
// its animation.
void ExchangeLoginContainer::ExchangeLoginContainerTweenScaleDone() {
    if (_motion.Finished(*this)) Raise(ClosedCode);
}

// Closing is refused during a request, so the page is still there to receive the reply.
void ExchangeLoginContainer::OnClickExchangeLoginContainerCloseButton() {
    if (_isRequesting) return;
    PopDownAnimation();
}

void ExchangeLoginContainer::OnClickExchangeLoginContainerLoginButton() {
    if (_isRequesting) return;
    const std::string id = InputText(_loginIDInput);
    const std::string password = InputText(_loginPWInput);
    // The id is tested first: with both inputs blank only NoIdCode is raised. The test only
    // rejects; an accepted id and password are sent exactly as typed.
    if (ExchangeText::IsBlank(id)) return Raise(NoIdCode);
    if (ExchangeText::IsBlank(password)) return Raise(NoPasswordCode);
    UserDataManager* userData = Managers::UserData();
    GameConnectDataType::LoginUserDataStruct record;
    record.UserID = id;
    record.UserPW = password;
    record.IngameCoin = userData->GetGameItemCount(CoinItem);
    record.LastStageLevel = static_cast<int>(userData->LastStageLevel);
    record.IsLastStage = static_cast<bool>(userData->IsLastStage);
    // The list is made before the loop that fills it, so a player with no stage records sends an
    // empty list and not a null pointer.
    record.StagePlayInfoList = std::make_shared<std::vector<GameConnectDataType::StagePlayInfo>>();
    for (const UserDataManager::StagePlayInfo& stage : userData->GetStagePlayInfoList()) {
        GameConnectDataType::StagePlayInfo entry;
        entry.StageLevel = static_cast<int>(stage.StageLevel);
        entry.IsCompleteStage = static_cast<bool>(stage.IsCompleteStage);
        entry.StageCollectionsInfoList = stage.StageCollectionsInfoList;
        // Called before the three saved values are written, so those values are what the entry
        // ends with.
        entry.UserRecordInfo.InitRecordInfo(0, 0.0f, 0.0f);
        entry.UserRecordInfo.UserBestScore = static_cast<int>(stage.UserRecordInfo.UserBestScore);
        entry.UserRecordInfo.UserAchievementRate = static_cast<float>(stage.UserRecordInfo.UserAchievementRate);
        entry.UserRecordInfo.UserClearBestTime = static_cast<float>(stage.UserRecordInfo.UserClearBestTime);
        record.StagePlayInfoList->push_back(std::move(entry));
    }
    ExchangeLoginProcess(std::move(record));
}

// Sends a finished record. It repeats the _isRequesting test, so a direct call cannot start a
// second request either.
void ExchangeLoginContainer::ExchangeLoginProcess(GameConnectDataType::LoginUserDataStruct record) {
    if (_isRequesting) return;
    DataStreamManager* dataStream = Managers::DataStream();
    // Set before the event and the routine: a listener of RequestStartedCode already finds the
    // page busy, and a reply that came at once would not be dropped by OnLoginReply.
    _isRequesting = true;
    Raise(RequestStartedCode);
    // Subscribed before the routine starts, so the reply finds its handler. The handler holds a
    // Handle instead of a bare pointer and does nothing once the page is gone.
    dataStream->DataStreamMessageManagerEvent.Subscribe(
        [self = engine::Handle<ExchangeLoginContainer>(this)](const std::string& mode,
                                                              const std::optional<std::string>& reply, int state) {
            if (self) self->OnLoginReply(mode, reply, state);
        });
    StartRoutine(LoginMode, dataStream->GameLoginData(std::move(record)));
}

void ExchangeLoginContainer::OnLoginReply(const std::string& sendMode, const std::optional<std::string>& jsonString,
                                          int state) {
    // Replies to other requests pass through the same event and are skipped by mode. After the
    // first matching reply the flag is down, so a repeated call has no effect until another login
    // starts.
    if (sendMode != LoginMode || !_isRequesting) return;
    // Cleared before judging, so the page can be used again whatever the reply says.
    _isRequesting = false;
    Raise(ReplyArrivedCode);
    JudgeReply(jsonString, state);
}

// Each failing step raises one code and returns with the inputs untouched, so the player can
// correct them and try again.
void ExchangeLoginContainer::JudgeReply(const std::optional<std::string>& jsonString, int state) {
    if (state != DataStreamManager::RequestReplied || !jsonString) return Raise(FailedCode);
    const std::optional<Reply> reply = JsonForm::Read<Reply>(*jsonString);
    if (!reply) return Raise(FailedCode);
    const int status = reply->ConnectStatus;
    // Status 201 is a refusal and 200 goes on; another value, 500 for example, ends as FailedCode.
    if (status == StatusRefused) return Raise(RefusedCode);
    if (status != StatusDone) return Raise(FailedCode);
    // An accepted login must name the account and open a session, or no transfer could follow.
    if (!reply->UserID.IsSet() || !reply->SessionToken.IsSet()) return Raise(FailedCode);
    UserDataManager* userData = Managers::UserData();
    // The comparison uses the coins held now, not those sent: a reply of 300 against 310 in the
    // game raises CoinMismatchCode, even if 300 was right at the press.
    if (userData->GetGameItemCount(CoinItem) != static_cast<int>(reply->IngameCoin)) return Raise(CoinMismatchCode);
    // Emptied before the data event, so the password has left the input by the time a listener
    // reacts.
    ClearInputs();
    ExchangeLoginContainerDataEvent.Raise(this, *reply, AcceptedCode);
}

void ExchangeLoginContainer::OpenLink(const std::string& url) {
    // Only a page of the platform's site opens: an empty link (an unknown language) opens nothing.
    constexpr std::string_view Secure = "https://";
    // The prefix has eight characters and must match exactly, in lower case; the prefix with
    // nothing after it is turned away too.
    if (url.size() <= Secure.size() || url.compare(0, Secure.size(), Secure) != 0) return;
    engine::Platform::ThisDevice().OpenUrl(url);
}

void ExchangeLoginContainer::OnClickExchangeLoginContainerRegisterButton() {
    OpenLink(Constant::RegisterURLString(PanelSupport::Language()));
}

void ExchangeLoginContainer::OnClickExchangeLoginContainerForgotButton() {
    OpenLink(Constant::ForgotIDorPWURLString(PanelSupport::Language()));
}

void ExchangeLoginContainer::Register(engine::ComponentRegistry& registry) {
    using C = ExchangeLoginContainer;
    registry.Register<C>("ExchangeLoginContainer")
        .Field("_exchangeLoginContainerTitleLabel", &C::_exchangeLoginContainerTitleLabel)
        .Field("_exchangeLoginContainerLoginButtonLabel", &C::_exchangeLoginContainerLoginButtonLabel)
        .Field("_exchangeLoginContainerInputIDTitleLabel", &C::_exchangeLoginContainerInputIDTitleLabel)
        .Field("_exchangeLoginContainerInputPWTitleLabel", &C::_exchangeLoginContainerInputPWTitleLabel)
        .Field("_exchangeLoginContainerForgotButtonLabel", &C::_exchangeLoginContainerForgotButtonLabel)
        .Field("_exchangeLoginContainerRegisterButtonLabel", &C::_exchangeLoginContainerRegisterButtonLabel)
        .Field("_loginIDInput", &C::_loginIDInput)
        .Field("_loginPWInput", &C::_loginPWInput)
        .Method("ExchangeLoginContainerTweenScaleDone", &C::ExchangeLoginContainerTweenScaleDone)
        .Method("OnClickExchangeLoginContainerCloseButton", &C::OnClickExchangeLoginContainerCloseButton)
        .Method("OnClickExchangeLoginContainerLoginButton", &C::OnClickExchangeLoginContainerLoginButton)
        .Method("OnClickExchangeLoginContainerRegisterButton", &C::OnClickExchangeLoginContainerRegisterButton)
        .Method("OnClickExchangeLoginContainerForgotButton", &C::OnClickExchangeLoginContainerForgotButton);
}
