#include "core/DataStreamManager.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "core/CheckValue.h"
#include "core/Constant.h"
#include "core/GameBalanceDataAccess.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"
#include "core/Managers.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/ResourceName.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SettingsStore.h"

namespace {

const std::string SaveMode = "SaveUserData";
const std::string LoadMode = "LoadUserData";
const std::string BalanceMode = "LoadGameBalanceData";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::optional<std::string> Decipher(std::string_view cipherText) {
    return LoadingPanel::Decrypt(cipherText, Constant::DefalutIconName());
}

// A save file's bytes, or nothing when it is missing, unreadable or larger than any save can be.
std::optional<std::string> ReadSaveCipher(std::string_view name) {
    return engine::Platform::Files().ReadAtMost(name, DataStreamManager::MaxSaveFileBytes);
}

// The deciphered text of a save file; nothing when it cannot be read or is not cipher text.
std::optional<std::string> ReadSaveText(std::string_view name) {
    std::optional<std::string> cipherText = ReadSaveCipher(name);
    if (!cipherText) return std::nullopt;
    return Decipher(*cipherText);
}

// A text whose check value is the one stored, so it is the file that the last save committed.
bool MatchesStoredCheck(const std::optional<std::string>& plainText, const std::string& storedCheck) {
    return plainText && !IsBlank(*plainText) && CheckValue::GetParameterCheckSum(*plainText) == storedCheck;
}

// The temporary file's text when it, and not the save file, is the last save: a save stopped
// between storing its check value and renaming its file.
std::optional<std::string> PendingSaveText(const std::string& storedCheck) {
    engine::FileStore& files = engine::Platform::Files();
    if (!files.Exists(DataStreamManager::SaveTempFileName)) return std::nullopt;
    std::optional<std::string> pending = ReadSaveText(DataStreamManager::SaveTempFileName);
    if (!MatchesStoredCheck(pending, storedCheck)) return std::nullopt;
    if (MatchesStoredCheck(ReadSaveText(DataStreamManager::SaveFileName), storedCheck)) return std::nullopt;
    return pending;
}

// Renames the pending temporary file over the save file; false while it is still the only copy.
bool FinishPendingSave() {
    engine::FileStore& files = engine::Platform::Files();
    std::optional<std::string> cipherText = ReadSaveCipher(DataStreamManager::SaveTempFileName);
    if (cipherText &&
        files.RenameHolding(DataStreamManager::SaveTempFileName, DataStreamManager::SaveFileName, *cipherText)) {
        return true;
    }
    engine::Log::Error("The last save is still only in its temporary file");
    return false;
}

std::optional<std::string> ReadTextResource(std::string_view name) {
    engine::Engine* engine = engine::Engine::Instance();
    if (engine == nullptr) return std::nullopt;
    std::optional<std::filesystem::path> path = engine->Assets().PathOf("texts", name, ".txt");
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void LogRefusal(std::string_view what, const engine::SettingsStore& settings) {
    engine::Log::Error("Could not store " + std::string(what) + ": " + settings.LastFailure());
}

}  // namespace

void DataStreamManager::RaiseFileEvent(const std::string& sendMode, int state) {
    DataStreamManagerEvent.Raise(sendMode, state);
}

// The routines take a handle to this service so that they end quietly should it be destroyed
// while their owner lives on. No exception may leave a routine (it would end the game), so every
// unexpected one becomes the failure code.

engine::Routine DataStreamManager::SaveUserData(UserDataManager::UserDataStruct obj) {
    engine::Handle<DataStreamManager> self(this);
    int state = SaveFailed;
    try {
        const std::string json = JsonForm::Write(obj);
        const std::string checkValue = CheckValue::GetParameterCheckSum(json);
        co_await engine::NextFrame();
        if (!self) co_return;
        const std::string cipherText = LoadingPanel::Encrypt(json, Constant::DefalutIconName());
        co_await engine::NextFrame();
        if (!self) co_return;
        state = StoreSaveFile(cipherText, checkValue);
    } catch (const std::exception&) {
        state = SaveFailed;
    }
    if (self) RaiseFileEvent(SaveMode, state);
}

int DataStreamManager::StoreSaveFile(const std::string& cipherText, const std::string& checkValue) {
    if (IsBlank(cipherText)) return SaveFailed;
    engine::FileStore& files = engine::Platform::Files();
    engine::SettingsStore& settings = engine::Platform::Settings();

    // Writing the temporary file would destroy the last save if it is still the only copy of it.
    if (PendingSaveText(settings.GetString(CheckValueKey)) && !FinishPendingSave()) return SaveFailed;
    if (!files.Write(SaveTempFileName, cipherText)) {
        files.Remove(SaveTempFileName);
        return SaveFailed;
    }
    std::optional<std::string> previousCheck;
    if (settings.HasKey(CheckValueKey)) previousCheck = settings.GetString(CheckValueKey);
    if (!settings.SetString(CheckValueKey, checkValue)) {
        LogRefusal("the save file's check value", settings);
        files.Remove(SaveTempFileName);
        return SaveFailed;
    }
    if (files.RenameHolding(SaveTempFileName, SaveFileName, cipherText)) return SaveDone;

    // The old file is still in place: give it back its check value so that it stays the save.
    const bool restored =
        previousCheck ? settings.SetString(CheckValueKey, *previousCheck) : settings.DeleteKey(CheckValueKey);
    if (restored) {
        files.Remove(SaveTempFileName);
    } else {
        // The temporary file now matches the stored value; the next load finishes the rename.
        LogRefusal("the previous check value", settings);
    }
    return SaveFailed;
}

engine::Routine DataStreamManager::LoadUserData() {
    engine::Handle<DataStreamManager> self(this);
    int state = LoadUnusable;
    try {
        co_await engine::NextFrame();
        if (!self) co_return;
        engine::FileStore& files = engine::Platform::Files();
        if (!files.Exists(SaveFileName) && !files.Exists(SaveTempFileName)) {
            state = LoadNoFile;
        } else {
            std::optional<std::string> plainText = ReadSaveText(SaveFileName);
            co_await engine::NextFrame();
            if (!self) co_return;

            UserDataManager* userData = Managers::UserData();
            engine::SettingsStore& settings = engine::Platform::Settings();
            const std::string storedCheck = settings.GetString(CheckValueKey);
            if (userData == nullptr) {
                state = LoadUnusable;
            } else if (MatchesStoredCheck(plainText, storedCheck)) {
                state = RestoreUserData(*plainText, *userData);
            } else if (std::optional<std::string> pending = PendingSaveText(storedCheck)) {
                // Should the rename fail, the text is still the player's latest progress, and the
                // next save finishes the rename before it writes.
                FinishPendingSave();
                state = RestoreUserData(*pending, *userData);
            } else if ((storedCheck.empty() || settings.Damaged()) && plainText && !IsBlank(*plainText)) {
                // The check value went with a damaged or deleted settings file, but the file itself
                // deciphered: a save that reads as a whole record is the player's progress.
                state = RestoreUserData(*plainText, *userData);
                if (state == LoadDone) StoreCheckValueAgain(*plainText);
            } else {
                state = files.Exists(SaveFileName) ? LoadUnusable : LoadNoFile;
            }
        }
    } catch (const std::exception&) {
        state = LoadUnusable;
    }
    if (self) RaiseFileEvent(LoadMode, state);
}

void DataStreamManager::StoreCheckValueAgain(const std::string& plainText) {
    engine::SettingsStore& settings = engine::Platform::Settings();
    if (settings.SetString(CheckValueKey, CheckValue::GetParameterCheckSum(plainText))) {
        engine::Log::Warning("The save's check value was lost with the settings file; it is stored again");
    } else {
        LogRefusal("the save file's check value again", settings);
    }
}

int DataStreamManager::RestoreUserData(const std::string& plainText, UserDataManager& userData) {
    std::optional<UserDataManager::UserDataStruct> record = JsonForm::Read<UserDataManager::UserDataStruct>(plainText);
    if (!record) return LoadUnusable;
    userData.SetUserDataStruct(*record);
    // Saved while a play was running: the application ended during it.
    if (!userData.IsGameCorrectDone) RestorePauseRecord(userData);
    userData.HoldLoadedValuesInRange();
    return LoadDone;
}

void DataStreamManager::RestorePauseRecord(UserDataManager& userData) {
    const std::string cipherText = engine::Platform::Settings().GetString(PauseRecordKey);
    std::optional<UserDataManager::PauseUserDataStruct> pause;
    if (!IsBlank(cipherText)) {
        if (std::optional<std::string> plainText = Decipher(cipherText)) {
            pause = JsonForm::Read<UserDataManager::PauseUserDataStruct>(*plainText);
        }
    }
    // A health that is no number of points (infinite, below 0) is a record that cannot be read.
    if (pause) {
        const float health = pause->GamePlayCharacterHealthGauge;
        if (!std::isfinite(health) || health < 0.0f) pause.reset();
    }
    // A pause record that cannot be read counts as none: the interrupted play ends without health.
    if (pause) {
        userData.SetPauseUserDataStruct(*pause);
    } else {
        userData.CharacterHealthGauge = 0.0f;
    }
}

bool DataStreamManager::SavePauseUserData(const UserDataManager::PauseUserDataStruct& obj) {
    const std::string cipherText = LoadingPanel::Encrypt(JsonForm::Write(obj), Constant::DefalutIconName());
    if (IsBlank(cipherText)) return false;
    engine::SettingsStore& settings = engine::Platform::Settings();
    if (!settings.SetString(PauseRecordKey, cipherText)) {
        LogRefusal("the pause record", settings);
        return false;
    }
    return true;
}

engine::Routine DataStreamManager::LoadGameBalanceData() {
    engine::Handle<DataStreamManager> self(this);
    int state = BalanceFailed;
    try {
        co_await engine::NextFrame();
        if (!self) co_return;
        std::optional<std::string> plainText;
        if (std::optional<std::string> resource = ReadTextResource(BalanceResourceName)) {
            plainText = Decipher(*resource);
        }
        co_await engine::NextFrame();
        if (!self) co_return;
        const GameBalanceDataAccess* balance = Managers::GameBalanceDataLink();
        if (plainText && !IsBlank(*plainText) && balance && balance->RestoreFromJson(*plainText)) state = BalanceLoaded;
    } catch (const std::exception&) {
        state = BalanceFailed;
    }
    if (self) RaiseFileEvent(BalanceMode, state);
}
