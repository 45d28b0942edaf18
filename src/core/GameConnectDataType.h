#pragma once

#include <memory>
#include <vector>

#include "core/Held.h"
#include "core/JsonForm.h"
#include "core/UserDataManager.h"

// The records that travel between the game and the asset-trading platform: the login body, the body
// of a coin send or receive, the reply all three receive, and the stage entries of the login body.
// They are values: a copy handed to a request is not changed by later changes to the original (the
// lists inside are shared, but a request writes its JSON when it starts). Every number, flag and text
// is a held value; an empty text reads back as unset and is written as null, and a null read from a
// reply leaves the text unset.
class GameConnectDataType {
public:
    template <typename T>
    using SharedList = std::shared_ptr<std::vector<T>>;

    // A stage's best results: the same record as the save's.
    using RecordInfo = UserDataManager::RecordInfo;

    // One stage's progress inside the login body; it carries no missions.
    struct StagePlayInfo {
        HeldInt StageLevel;
        HeldBool IsCompleteStage;
        SharedList<int> StageCollectionsInfoList;
        RecordInfo UserRecordInfo;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("StageLevel", &StagePlayInfo::StageLevel),
                JsonForm::Field("IsCompleteStage", &StagePlayInfo::IsCompleteStage),
                JsonForm::Field("StageCollectionsInfoList", &StagePlayInfo::StageCollectionsInfoList),
                JsonForm::Field("UserRecordInfo", &StagePlayInfo::UserRecordInfo));
        }
    };

    // The body of the login request.
    struct LoginUserDataStruct {
        HeldString UserID;
        HeldString UserPW;
        HeldInt IngameCoin;
        HeldInt LastStageLevel;
        HeldBool IsLastStage;
        SharedList<StagePlayInfo> StagePlayInfoList;

        static auto JsonFields() {
            return JsonForm::Fields(JsonForm::Field("UserID", &LoginUserDataStruct::UserID),
                                    JsonForm::Field("UserPW", &LoginUserDataStruct::UserPW),
                                    JsonForm::Field("IngameCoin", &LoginUserDataStruct::IngameCoin),
                                    JsonForm::Field("LastStageLevel", &LoginUserDataStruct::LastStageLevel),
                                    JsonForm::Field("IsLastStage", &LoginUserDataStruct::IsLastStage),
                                    JsonForm::Field("StagePlayInfoList", &LoginUserDataStruct::StagePlayInfoList));
        }
    };

    // The body of a coin send or receive request.
    struct ExchangeTransferDataStruct {
        HeldString UserID;
        HeldInt StoredCoin;
        HeldInt IngameCoin;
        HeldInt ExchangeCoin;
        HeldInt GameCorrectDoneSyncTime;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("UserID", &ExchangeTransferDataStruct::UserID),
                JsonForm::Field("StoredCoin", &ExchangeTransferDataStruct::StoredCoin),
                JsonForm::Field("IngameCoin", &ExchangeTransferDataStruct::IngameCoin),
                JsonForm::Field("ExchangeCoin", &ExchangeTransferDataStruct::ExchangeCoin),
                JsonForm::Field("GameCorrectDoneSyncTime", &ExchangeTransferDataStruct::GameCorrectDoneSyncTime));
        }
    };

    // The reply to the login, send and receive requests. ConnectStatus 200 is accepted, 201 refused.
    struct ExchangeTransferDoneDataStruct {
        HeldInt ConnectStatus;
        HeldString UserID;
        HeldInt StoredCoin;
        HeldInt IngameCoin;
        HeldInt GameCorrectDoneSyncTime;
        HeldString SessionToken;

        static auto JsonFields() {
            return JsonForm::Fields(
                JsonForm::Field("ConnectStatus", &ExchangeTransferDoneDataStruct::ConnectStatus),
                JsonForm::Field("UserID", &ExchangeTransferDoneDataStruct::UserID),
                JsonForm::Field("StoredCoin", &ExchangeTransferDoneDataStruct::StoredCoin),
                JsonForm::Field("IngameCoin", &ExchangeTransferDoneDataStruct::IngameCoin),
                JsonForm::Field("GameCorrectDoneSyncTime", &ExchangeTransferDoneDataStruct::GameCorrectDoneSyncTime),
                JsonForm::Field("SessionToken", &ExchangeTransferDoneDataStruct::SessionToken));
        }
    };
};
