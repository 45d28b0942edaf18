#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/UserDataManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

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
// temporary file is complete and matches the stored check value. A refused settings write or a
// failed file write leaves the old file and check value as they were.
class DataStreamManager : public engine::Component {
public:
    using DataStreamManagerDelegate = std::function<void(const std::string& sendMode, int state)>;
    // Reads the balance resource's JSON text into the balance service; false when there is no
    // service or the text is not a balance record. The balance layer, above this one, installs it.
    using GameBalanceDataRestore = std::function<bool(std::string_view jsonText)>;

    static constexpr int SaveDone = 301;
    static constexpr int SaveFailed = 302;
    static constexpr int LoadDone = 401;
    static constexpr int LoadUnusable = 402;
    static constexpr int LoadNoFile = 403;
    static constexpr int BalanceLoaded = 201;
    static constexpr int BalanceFailed = 202;

    static constexpr std::string_view SaveFileName = "/vyx1.dat";
    static constexpr std::string_view SaveTempFileName = "/vyx1.dat.tmp";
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
    // Reads the balance resource into the balance service.
    engine::Routine LoadGameBalanceData();

    static void SetGameBalanceDataRestore(GameBalanceDataRestore restore);

private:
    void RaiseFileEvent(const std::string& sendMode, int state);
    static int StoreSaveFile(const std::string& cipherText, const std::string& checkValue);
    static int RestoreUserData(const std::string& plainText, UserDataManager& userData);
    static void RestorePauseRecord(UserDataManager& userData);
};
