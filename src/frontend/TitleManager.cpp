/*
 * Takes the title screen from the title's entrance to the map scene. The end of the title drop
 * starts the loading chain: balance data, then the saved user data, or new user data when there is
 * no file. The steps move the progress bar on, and only the full bar opens the way for a touch or
 * the quit dialog. A touch then sets the time, closes a play left open with a save, and loads the
 * map. Failed loads and saves end in the data error alert.
 */
#include "frontend/TitleManager.h"

#include <chrono>

#include "balance/GameBalanceDataManager.h"
#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"
#include "frontend/FrontendTrace.h"
#include "frontend/TitleMovieManager.h"
#include "frontend/TitleSceneUIManager.h"
#include "gameplay_ui/AlertUIPanel.h"
#include "gameplay_ui/ExitUIPanel.h"

namespace {

constexpr float LoadingBarTarget = 0.3f;
constexpr float LoadedBarTarget = 0.9f;
constexpr float FullBar = 1.0f;

// The OK codes of the alert types the title acts on.
constexpr int UpdateOk = 1001;
constexpr int CrcErrorOk = 1002;
constexpr int ConnectFailOk = 1003;
constexpr int DataErrorOk = 1004;
constexpr int PurchaseSystemErrorOk = 2011;
constexpr int PurchaseSystemRecoverOk = 2021;

// True for an empty text too, because find_first_not_of finds nothing there either.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void TitleManager::Awake() {
    _titleMovieManager = GetGameObject().GetComponent<TitleMovieManager>();
    if (TitleSceneUIManager* ui = _UIManager.Get()) {
        // Subscribed before the init calls, so no code raised during them is missed.
        ui->TitleSceneUIManagerEvent.Subscribe(this, &TitleManager::TitleSceneUIManagerEvent);
        ui->InitTitleSceneUI();
        ui->InitGameTitleSprite();
        ui->InitTouchScreenTextSprite();
        ui->InitPrograssBar();
        ui->InitIndicatorIcon();
    }
    if (AlertUIPanel* alert = _alertUIPanel.Get()) {
        alert->AlertUIPanelEvent.Subscribe(this, &TitleManager::AlertUIPanelEvent);
        alert->InitAlertUIPanel();
    }
    if (ExitUIPanel* exit = _exitUIPanel.Get()) {
        exit->ExitUIPanelEvent.Subscribe(this, &TitleManager::ExitUIPanelEvent);
        exit->InitExitUIPanel();
    }
    // Both gates stay shut until the bar is full; before that, back and touch are only noted as
    // ignored.
    _isAbleExit = false;
    _isAbleStart = false;
    Managers::Audio()->PlayBGMSound(AudioManager::BGM_SOUND::BGM_Title1, true);
}

void TitleManager::Start() {
    if (TitleSceneUIManager* ui = _UIManager.Get()) ui->AppearGameTitleSprite();
    Managers::DataStream()->SetInitDataStream("");
}

void TitleManager::Update() {
    engine::Engine* host = GetEngine();
    // Reacts to the release of the key, so holding it down does not ask again each frame.
    if (host == nullptr || !engine::Input::Of(*host).KeyReleased(engine::Key::Escape)) return;
    if (!_isAbleExit) {
        FrontendTrace::Note(*this, "back", 0, "ignored");
        return;
    }
    FrontendTrace::Note(*this, "back", 1, "quit dialog");
    if (ExitUIPanel* exit = _exitUIPanel.Get()) exit->AppearExitUIPanel();
}

void TitleManager::TitleSceneUIManagerEvent(TitleSceneUIManager*, int state) {
    switch (state) {
        case TitleSceneUIManager::TitleDropDone:
            FrontendTrace::Note(*this, "title", state);
            ConnectModuleWorking();
            break;
        // Reached through ConnectModuleWorkingDone, whose fill to 1.0 makes the bar report full.
        // The user data is ready by then, so both gates can open.
        case TitleSceneUIManager::PrograssBarFull:
            FrontendTrace::Note(*this, "bar", state);
            if (TitleSceneUIManager* ui = _UIManager.Get()) {
                ui->DisappearPrograssBar();
                ui->DisappearIndicatorIcon();
                ui->AppearTouchScreenTextSprite();
            }
            if (TitleMovieManager* movie = _titleMovieManager.Get()) movie->StartTitleMovie();
            _isAbleExit = true;
            _isAbleStart = true;
            break;
        case TitleSceneUIManager::TouchScreenToStart:
            if (!_isAbleStart) {
                FrontendTrace::Note(*this, "touch", state, "ignored");
                break;
            }
            // Shut at the first touch: a second one during the save would start the closing of the
            // play and the scene change again.
            _isAbleStart = false;
            FrontendTrace::Note(*this, "touch", state);
            StartConnectTimeData();
            break;
        default:
            break;
    }
}

void TitleManager::ConnectModuleWorking() {
    if (TitleSceneUIManager* ui = _UIManager.Get()) {
        ui->AppearPrograssBar();
        ui->AppearIndicatorIcon();
    }
    StartConnectInitData();
}

void TitleManager::StartConnectInitData() {
    if (TitleSceneUIManager* ui = _UIManager.Get()) ui->PrograssBarFill(LoadingBarTarget);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    balance->MakeGameBalanceData();
    balance->MakeGameMapData();
    StartConnectUserData();
}

void TitleManager::StartConnectUserData() {
    if (TitleSceneUIManager* ui = _UIManager.Get()) ui->PrograssBarFill(LoadedBarTarget);
    DataStreamManager* dataStream = Managers::DataStream();
    // Subscribed before the routine starts, so the result cannot be raised unheard.
    dataStream->DataStreamManagerEvent.Subscribe(this, &TitleManager::OnUserDataLoaded);
    StartRoutine("LoadUserData", dataStream->LoadUserData());
}

void TitleManager::OnUserDataLoaded(const std::string& sendMode, int state) {
    // The event also reports saves, so results of another mode are dropped.
    if (sendMode != LoadMode) return;
    FrontendTrace::Note(*this, "storage", state, LoadMode);
    UserDataManager* userData = Managers::UserData();
    // No file leads to new user data. A file that loads is accepted only if its stored device
    // identifier equals this device's; one that came from another device ends in the data error
    // alert, like a failed read.
    if (state == DataStreamManager::LoadNoFile) {
        StartConnectInitUserData();
    } else if (state == DataStreamManager::LoadDone &&
               engine::Platform::ThisDevice().UniqueIdentifier() == userData->DeviceUniqueIdentifier) {
        ConnectModuleWorkingDone();
    } else {
        ShowDataError();
    }
}

void TitleManager::StartConnectInitUserData() {
    DataStreamManager* dataStream = Managers::DataStream();
    UserDataManager* userData = Managers::UserData();
    dataStream->DataStreamManagerEvent.Subscribe(this, &TitleManager::OnStarterDataSaved);
    userData->MakeUserData();
    // Set before GetUserDataStruct is called, so that the data handed to the save includes it.
    userData->GameCorrectDoneSyncTime = userData->GetSyncServerTime();
    StartRoutine("SaveUserData", dataStream->SaveUserData(userData->GetUserDataStruct()));
}

void TitleManager::OnStarterDataSaved(const std::string& sendMode, int state) {
    if (sendMode != SaveMode) return;
    FrontendTrace::Note(*this, "storage", state, SaveMode);
    if (state == DataStreamManager::SaveDone) {
        ConnectModuleWorkingDone();
    } else {
        ShowDataError();
    }
}

void TitleManager::ConnectModuleWorkingDone() {
    if (TitleSceneUIManager* ui = _UIManager.Get()) ui->PrograssBarFill(FullBar);
}

// Either sign is enough: a pause record with some text in it, or a completion flag that is still
// false. With a record of only spaces and the flag true, the play counts as closed.
bool TitleManager::IsPlayOpen() {
    const UserDataManager* userData = Managers::UserData();
    const std::string pauseRecord = engine::Platform::Settings().GetString(DataStreamManager::PauseRecordKey);
    return !IsBlank(pauseRecord) || !userData->IsGameCorrectDone;
}

void TitleManager::StartConnectTimeData() {
    if (TitleSceneUIManager* ui = _UIManager.Get()) ui->AppearIndicatorIcon();
    UserDataManager* userData = Managers::UserData();
    DataStreamManager* dataStream = Managers::DataStream();
    // Whole seconds, rounded down: 1000.9 s since the epoch becomes "1000". The time is set before
    // the potion check starts and before GetSyncServerTime is read below.
    const auto since = engine::Platform::UtcClock().UtcNow().time_since_epoch();
    const long long now = std::chrono::floor<std::chrono::seconds>(since).count();
    userData->SetServerTime(std::to_string(now));
    Managers::HealingPotionItemModule()->StartCheckHealingPotionItem();
    // With no play open there is nothing to write, so the map loads without a save.
    if (!IsPlayOpen()) {
        if (TitleSceneUIManager* ui = _UIManager.Get()) ui->DisappearIndicatorIcon();
        LeaveToMapSelectScene();
        return;
    }
    dataStream->DataStreamManagerEvent.Subscribe(this, &TitleManager::OnClosingPlaySaved);
    // Marked as closed before the struct is taken, otherwise the save would still show an open
    // play.
    userData->IsGameCorrectDone = true;
    userData->GameCorrectDoneSyncTime = userData->GetSyncServerTime();
    StartRoutine("SaveUserData", dataStream->SaveUserData(userData->GetUserDataStruct()));
}

void TitleManager::OnClosingPlaySaved(const std::string& sendMode, int state) {
    if (sendMode != SaveMode) return;
    FrontendTrace::Note(*this, "storage", state, SaveMode);
    if (state != DataStreamManager::SaveDone) {
        // The pause record stays, so the next launch closes the play again.
        ShowDataError();
        return;
    }
    // The record goes only after the save has succeeded. Deleted earlier, a failed save could
    // leave no sign that the play was still open.
    engine::SettingsStore& settings = engine::Platform::Settings();
    if (!settings.DeleteKey(DataStreamManager::PauseRecordKey)) {
        // The play is closed in the save already; the next launch only closes it once more.
        engine::Log::Error("The pause record could not be deleted: " + settings.LastFailure());
    }
    if (TitleSceneUIManager* ui = _UIManager.Get()) ui->DisappearIndicatorIcon();
    LeaveToMapSelectScene();
}

void TitleManager::LeaveToMapSelectScene() {
    engine::SceneManager::LoadScene(MapSelectSceneName);
}

// Loading does not go on from here: the alert's OK arrives in AlertUIPanelEvent as DataErrorOk,
// 1004, and quits the application.
void TitleManager::ShowDataError() {
    const int type = static_cast<int>(AlertUIPanel::AlertType::Data_Error);
    FrontendTrace::Note(*this, "alert", type, "Data_Error");
    if (AlertUIPanel* alert = _alertUIPanel.Get()) alert->AppearAlertUIPanel(type);
}

void TitleManager::AlertUIPanelEvent(AlertUIPanel* sender, int state) {
    FrontendTrace::Note(*this, "alert", state);
    switch (state) {
        case UpdateOk:
            // A link the scene data left empty has nowhere to go.
            if (!_appDownloadURL.empty()) engine::Platform::ThisDevice().OpenUrl(_appDownloadURL);
            engine::Platform::ThisDevice().Quit();
            break;
        case CrcErrorOk:
        case ConnectFailOk:
        case DataErrorOk:
        case PurchaseSystemErrorOk:
            engine::Platform::ThisDevice().Quit();
            break;
        // The one alert that is closed with the game going on; the other listed codes quit.
        case PurchaseSystemRecoverOk:
            if (sender != nullptr) sender->DisappearAlertUIPanel();
            break;
        default:
            break;
    }
}

// Subscribed in Awake, but no code of the quit dialog changes anything in this class.
void TitleManager::ExitUIPanelEvent(ExitUIPanel*, int) {}

// The strings are the names these fields are registered under, so a renamed member should keep its
// string or data that uses the old name no longer matches.
void TitleManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<TitleManager>("TitleManager")
        .Field("_UIManager", &TitleManager::_UIManager)
        .Field("_alertUIPanel", &TitleManager::_alertUIPanel)
        .Field("_exitUIPanel", &TitleManager::_exitUIPanel)
        .Field("_appDownloadURL", &TitleManager::_appDownloadURL);
}
