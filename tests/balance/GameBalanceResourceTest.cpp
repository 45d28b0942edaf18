/*
 * Feeds JSON text to GameBalanceResource::RestoreFromText and checks the result code together with
 * the state of the store afterwards. Code 201 goes with a store replaced as a whole, 202 with a
 * store left as it was. The store starts with the built-in map data, so LimitStageLevel tells the
 * outcomes apart: 20 if untouched, 0 if replaced by text that gives it no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "balance/GameBalanceDataStruct.h"
#include "balance/GameBalanceResource.h"
#include "core/JsonForm.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace {

class GameBalanceResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _object = engine::GameObject::Create("Holder");
        _store = _object->AddComponent<GameBalanceDataManager>();
        _store->MakeGameMapData();
    }

    int Restore(std::optional<std::string> text, bool withStore = true) {
        return GameBalanceResource::RestoreFromText(withStore ? _store : nullptr, text);
    }

    // Built before SetUp runs, so the engine exists when the holder object is created.
    engine::Engine _engine;
    engine::GameObject* _object = nullptr;
    GameBalanceDataManager* _store = nullptr;
};

TEST_F(GameBalanceResourceTest, ResourceReplacesTheWholeStore) {
    GameBalanceDataManager source;
    source.MakeGameBalanceData();
    // Differs from the 1 that the fill sets, so reading 7 later shows the value travelled through
    // the text.
    source.VersionInfo = 7;
    source.SetStageSpecialCollectionsInfo(4, 2, 1, 30);
    EXPECT_EQ(Restore(JsonForm::Write(source.GetGameBalanceDataStruct())), 201);
    EXPECT_EQ(_store->VersionInfo.Get(), 7);
    EXPECT_EQ(_store->BuffItemStaminaUPValue.Get(), 1.5f);
    EXPECT_EQ(_store->GetStageSpecialCollectionsInfo(4).ObjectScore.Get(), 30);
    // The source held no stage maps, so the built-in ones are gone with the rest.
    EXPECT_EQ(_store->GetStageMapData(1).StageLevel.Get(), 0);
    EXPECT_EQ(_store->LimitStageLevel.Get(), 0);
}

TEST_F(GameBalanceResourceTest, UnusableResourcesLeaveTheStoreAlone) {
    const std::string snapshot = JsonForm::Write(GameBalanceDataManager().GetGameBalanceDataStruct());
    const std::optional<std::string> cases[] = {
        std::nullopt,                     // no text
        std::string(""),                  // nothing
        std::string(" \n\t "),            // blanks
        std::string("not json"),          // not JSON
        snapshot.substr(0, 40),           // cut off
        std::string("{\"VersionInfo\":1.5}"),  // a value of the wrong kind
        std::string("[1,2]"),             // not a record
    };
    for (const auto& text : cases) {
        // The code alone would not reveal a half-applied restore, so a scalar and the last of the
        // 20 maps are read after each case.
        EXPECT_EQ(Restore(text), 202) << text.value_or("<none>");
        EXPECT_EQ(_store->LimitStageLevel.Get(), 20);
        EXPECT_EQ(_store->GetStageMapData(20).StageLevel.Get(), 20);
    }
}

TEST_F(GameBalanceResourceTest, NoBalanceServiceGivesTheFailure) {
    // The text itself is usable, which leaves the null store as the cause of 202.
    EXPECT_EQ(Restore(std::string("{\"VersionInfo\":3}"), false), 202);
}

TEST_F(GameBalanceResourceTest, MissingScalarRestoresAsZero) {
    EXPECT_EQ(Restore(std::string("{\"LimitMapNumber\":3}")), 201);
    EXPECT_EQ(_store->LimitMapNumber.Get(), 3);
    EXPECT_EQ(_store->LimitStageLevel.Get(), 0);
}

}  // namespace
