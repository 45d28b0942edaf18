/*
 * Takes the store purchase records and the reply holder through their default, filled, cleared and
 * parsed states, comparing whole JSON texts instead of single members. Values enter either by
 * assignment or through JsonForm::Read, and leave through JsonForm::Write or the members' own
 * getters. Together the tests fix one rule: a text that is null, empty, or missing from the JSON
 * ends up unset and is written as null. Because the expected strings are complete, a change in key
 * order, escaping or null handling fails here too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DataStreamManager.h"
#include "core/JsonForm.h"

namespace {

using Iab = DataStreamManager::IABTransactionStruct;
using IabReturn = DataStreamManager::IABReturnTransactionStruct;
using Iap = DataStreamManager::IAPTransactionStruct;
using IapReturn = DataStreamManager::IAPReturnTransactionStruct;

TEST(DataStreamPurchaseRecord, KeysInDeclarationOrderAndNullsWhenUnset) {
    EXPECT_EQ(JsonForm::Write(Iab{}),
              R"({"PackageName":null,"OrderId":null,"ProductId":null,"DeveloperPayload":null,"Type":null,)"
              R"("PurchaseToken":null,"Signature":null,"OriginalJson":null})");
    EXPECT_EQ(JsonForm::Write(IabReturn{}), R"({"ProductId":null,"OrderId":null})");
    // Quantity is a number, so its default is written as 0 while the unset texts beside it become
    // null.
    EXPECT_EQ(JsonForm::Write(Iap{}),
              R"({"ProductIdentifier":null,"TransactionIdentifier":null,"Base64EncodedTransactionReceipt":null,)"
              R"("Quantity":0})");
    EXPECT_EQ(JsonForm::Write(IapReturn{}), R"({"ProductIdentifier":null,"TransactionIdentifier":null})");

    Iab iab;
    iab.PackageName = "com.tollvale.quest";
    iab.OrderId = "GPA.1234";
    iab.ProductId = "coins_500";
    // The value is p"1 with a bare quote; the expected raw string shows it written with a
    // backslash before that quote.
    iab.DeveloperPayload = "p\"1";
    iab.Type = "inapp";
    iab.PurchaseToken = "tok";
    iab.Signature = "c2ln";
    // This text is itself JSON but must stay a string value: its inner quotes are escaped and no
    // nested object appears in the output.
    iab.OriginalJson = R"({"orderId":"GPA.1234"})";
    EXPECT_EQ(JsonForm::Write(iab),
              R"({"PackageName":"com.tollvale.quest","OrderId":"GPA.1234","ProductId":"coins_500",)"
              R"("DeveloperPayload":"p\"1","Type":"inapp","PurchaseToken":"tok","Signature":"c2ln",)"
              R"("OriginalJson":"{\"orderId\":\"GPA.1234\"}"})");
    // The held form must differ from the plain text, although the write above produced the plain
    // text.
    EXPECT_NE(iab.ProductId.Cipher(), "coins_500");
}

TEST(DataStreamPurchaseRecord, AbsentAndEmptyTextsReadBackUnset) {
    const char* absent = nullptr;
    Iab iab;
    // Set first, so that the null assignment has a value to clear; the other members start out
    // unset.
    iab.OrderId = "GPA.1";
    iab.OrderId = absent;
    iab.Signature = "";
    IabReturn iabReturn;
    iabReturn.ProductId = absent;
    Iap iap;
    iap.ProductIdentifier = "";
    iap.Quantity = 3;
    for (const HeldString* text : {&iab.OrderId, &iab.Signature, &iabReturn.ProductId, &iap.ProductIdentifier}) {
        EXPECT_FALSE(text->IsSet());
        EXPECT_EQ(text->Get(), "");
    }
    EXPECT_EQ(JsonForm::Write(iap),
              R"({"ProductIdentifier":null,"TransactionIdentifier":null,"Base64EncodedTransactionReceipt":null,)"
              R"("Quantity":3})");
}

TEST(DataStreamPurchaseRecord, ReadsByKeyAndLeavesNullsAndMissingKeysUnset) {
    // The keys arrive out of declaration order, Extra matches no member, and the receipt key is
    // missing. Reading still succeeds because values are matched by key, and a null leaves its
    // member unset just as a missing key does.
    const std::optional<Iap> iap = JsonForm::Read<Iap>(
        R"({"Quantity":2,"Extra":[1],"TransactionIdentifier":null,"ProductIdentifier":"coins_500"})");
    ASSERT_TRUE(iap);
    EXPECT_EQ(iap->ProductIdentifier.Get(), "coins_500");
    EXPECT_FALSE(iap->TransactionIdentifier.IsSet());
    EXPECT_FALSE(iap->Base64EncodedTransactionReceipt.IsSet());
    EXPECT_EQ(iap->Quantity.Get(), 2);

    const std::optional<IapReturn> iapReturn =
        JsonForm::Read<IapReturn>(R"({"TransactionIdentifier":"1000","ProductIdentifier":"coins_500"})");
    ASSERT_TRUE(iapReturn);
    // The input had TransactionIdentifier first; the output follows the record's declaration
    // order, not the order read.
    EXPECT_EQ(JsonForm::Write(*iapReturn), R"({"ProductIdentifier":"coins_500","TransactionIdentifier":"1000"})");

    // An empty text does not survive a round trip: "" is read as unset and written back as null.
    const std::optional<IabReturn> iabReturn = JsonForm::Read<IabReturn>(R"({"OrderId":"","ProductId":null})");
    ASSERT_TRUE(iabReturn);
    EXPECT_EQ(JsonForm::Write(*iabReturn), R"({"ProductId":null,"OrderId":null})");
}

TEST(DataStreamPurchaseRecord, ReplyHolderStartsAbsentAndInitEmptiesIt) {
    DataStreamManager::ClsReturn reply;
    EXPECT_FALSE(reply.result);
    // These are optionals, so the condition tests presence, not content; an empty but present text
    // would already fail here.
    EXPECT_FALSE(reply.error_msg || reply.data || reply.extend || reply.check);
    reply.result = true;
    reply.data = "x";
    reply.Init();
    EXPECT_FALSE(reply.result);
    // After Init each text must be present and empty. Comparing with an optional holding ""
    // catches both a text left absent and the "x" left over in data.
    for (const auto* text : {&reply.error_msg, &reply.data, &reply.extend, &reply.check}) {
        EXPECT_EQ(*text, std::optional<std::string>(""));
    }
}

}  // namespace
