/*
 * Fixes the JSON form of the login, transfer and reply records. JsonForm::Write is compared with
 * exact text, keys in declaration order, while JsonForm::Read finds fields by key and gives an
 * empty result for text of the wrong shape. The record fields are read through Get(), and text
 * fields also tell whether they are set. Lists are shared pointers, so a missing list and an empty
 * one are different values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameConnectDataType.h"
#include "core/JsonForm.h"

namespace {

using Login = GameConnectDataType::LoginUserDataStruct;
using Stage = GameConnectDataType::StagePlayInfo;
using Transfer = GameConnectDataType::ExchangeTransferDataStruct;
using Reply = GameConnectDataType::ExchangeTransferDoneDataStruct;

// Unset texts and missing lists are written as null, whole numbers as 0 and fractions as 0.0. No
// key is left out, even when nothing was set.
TEST(GameConnectDataType, RecordsWithNothingSetWriteZerosFalseAndNulls) {
    EXPECT_EQ(JsonForm::Write(Login{}),
              R"({"UserID":null,"UserPW":null,"IngameCoin":0,"LastStageLevel":0,"IsLastStage":false,)"
              R"("StagePlayInfoList":null})");
    EXPECT_EQ(JsonForm::Write(Stage{}),
              R"({"StageLevel":0,"IsCompleteStage":false,"StageCollectionsInfoList":null,)"
              R"("UserRecordInfo":{"UserBestScore":0,"UserAchievementRate":0.0,"UserClearBestTime":0.0}})");
    EXPECT_EQ(JsonForm::Write(Transfer{}),
              R"({"UserID":null,"StoredCoin":0,"IngameCoin":0,"ExchangeCoin":0,"GameCorrectDoneSyncTime":0})");
    EXPECT_EQ(JsonForm::Write(Reply{}),
              R"({"ConnectStatus":0,"UserID":null,"StoredCoin":0,"IngameCoin":0,"GameCorrectDoneSyncTime":0,)"
              R"("SessionToken":null})");

    Login emptyLists;
    // Assigning an empty text is the same as setting none, so it is written as null and not as "".
    emptyLists.UserID = "";
    // A list that exists but has no entries is written as [], unlike the null of a missing list.
    emptyLists.StagePlayInfoList = std::make_shared<std::vector<Stage>>();
    EXPECT_FALSE(emptyLists.UserID.IsSet());
    EXPECT_EQ(JsonForm::Write(emptyLists),
              R"({"UserID":null,"UserPW":null,"IngameCoin":0,"LastStageLevel":0,"IsLastStage":false,)"
              R"("StagePlayInfoList":[]})");
}

TEST(GameConnectDataType, LoginBodyIsWrittenInDeclarationOrder) {
    Stage stage;
    stage.StageLevel = 3;
    stage.IsCompleteStage = true;
    stage.StageCollectionsInfoList = std::make_shared<std::vector<int>>(std::vector<int>{2, 5});
    // Starts the record from zeros; the three values below then replace them.
    stage.UserRecordInfo.InitRecordInfo(0, 0, 0);
    stage.UserRecordInfo.UserBestScore = 1250;
    // Written as 33.33334, since fractions keep seven significant digits. The 3.0 below keeps its
    // ".0", which tells it from a whole number.
    stage.UserRecordInfo.UserAchievementRate = 33.333336f;
    stage.UserRecordInfo.UserClearBestTime = 3.0f;
    // Sets just the level and an empty list, so the second entry shows the defaults inside a list.
    Stage fresh;
    fresh.StageLevel = 4;
    fresh.StageCollectionsInfoList = std::make_shared<std::vector<int>>();

    Login login;
    login.UserID = "mira";
    login.UserPW = "p\"w\n\xC3\xBC";
    login.IngameCoin = -7;
    login.LastStageLevel = 4;
    login.IsLastStage = false;
    login.StagePlayInfoList = std::make_shared<std::vector<Stage>>(std::vector<Stage>{stage, fresh});

    EXPECT_EQ(JsonForm::Write(login),
              R"({"UserID":"mira","UserPW":"p\"w\n\u00FC","IngameCoin":-7,"LastStageLevel":4,"IsLastStage":false,)"
              R"("StagePlayInfoList":[{"StageLevel":3,"IsCompleteStage":true,"StageCollectionsInfoList":[2,5],)"
              R"("UserRecordInfo":{"UserBestScore":1250,"UserAchievementRate":33.33334,"UserClearBestTime":3.0}},)"
              R"({"StageLevel":4,"IsCompleteStage":false,"StageCollectionsInfoList":[],)"
              R"("UserRecordInfo":{"UserBestScore":0,"UserAchievementRate":0.0,"UserClearBestTime":0.0}}]})");
}

TEST(GameConnectDataType, RepliesReadByKeyWhateverTheOrderAndExtras) {
    // The keys are out of declaration order, and "Extra" holds a nested object with a list and a
    // null, so an unknown value has to be skipped whole.
    const auto reply =
        JsonForm::Read<Reply>(R"({"SessionToken":"t0k","Extra":{"a":[1,null]},"IngameCoin":90,"ConnectStatus":200,)"
                              R"("GameCorrectDoneSyncTime":1700000000,"StoredCoin":10,"UserID":"mira"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->ConnectStatus.Get(), 200);
    EXPECT_EQ(reply->UserID.Get(), "mira");
    EXPECT_EQ(reply->StoredCoin.Get(), 10);
    EXPECT_EQ(reply->IngameCoin.Get(), 90);
    EXPECT_EQ(reply->GameCorrectDoneSyncTime.Get(), 1700000000);
    EXPECT_EQ(reply->SessionToken.Get(), "t0k");

    // A refusal may carry only its status; null and empty texts leave the text unset.
    for (const char* text : {R"({"ConnectStatus":201})", R"({"ConnectStatus":201,"UserID":null,"SessionToken":""})"}) {
        const auto refused = JsonForm::Read<Reply>(text);
        ASSERT_TRUE(refused) << text;
        EXPECT_EQ(refused->ConnectStatus.Get(), 201);
        EXPECT_FALSE(refused->UserID.IsSet()) << text;
        EXPECT_FALSE(refused->SessionToken.IsSet()) << text;
        // A number that the text leaves out reads as 0, so a caller must look at ConnectStatus
        // before it uses the coins.
        EXPECT_EQ(refused->StoredCoin.Get(), 0);
    }
}

TEST(GameConnectDataType, RepliesOfTheWrongShapeAreNotRead) {
    // One fault in each text: nothing at all, a web page, a list instead of an object, a number in
    // quotes, a fraction for a whole number, a number for a text, 4294967296, which does not fit
    // 32 bits, and a missing closing brace. A single bad field refuses the whole reply, so no
    // half-filled record comes back.
    for (const char* text : {"", "<html>busy</html>", "[]", R"({"ConnectStatus":"200"})", R"({"ConnectStatus":200.5})",
                             R"({"UserID":7})", R"({"StoredCoin":4294967296})", R"({"ConnectStatus":200)"}) {
        EXPECT_FALSE(JsonForm::Read<Reply>(text)) << text;
    }
}

TEST(GameConnectDataType, TransferBodyRoundTrips) {
    // Each field gets a value of its own, none of them the default, so a lost or swapped field
    // cannot go unnoticed.
    Transfer transfer;
    transfer.UserID = "mira";
    transfer.StoredCoin = 10;
    transfer.IngameCoin = 90;
    transfer.ExchangeCoin = 25;
    transfer.GameCorrectDoneSyncTime = 1700000000;
    const std::string text = JsonForm::Write(transfer);
    EXPECT_EQ(
        text,
        R"({"UserID":"mira","StoredCoin":10,"IngameCoin":90,"ExchangeCoin":25,"GameCorrectDoneSyncTime":1700000000})");
    const auto back = JsonForm::Read<Transfer>(text);
    ASSERT_TRUE(back);
    // Writing the record again and comparing the texts checks all the fields in one step.
    EXPECT_EQ(JsonForm::Write(*back), text);
}

}  // namespace
