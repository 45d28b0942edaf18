#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/GameBalanceDataStruct.h"
#include "balance/GameBalanceResource.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/TempFolder.h"

namespace {

constexpr double Frame = 1.0 / 60.0;
const std::string Key = "test_key_0123456789_abcdefghijkl";
const std::string OtherKey = "test_key_0123456789_abcdefghijkm";

struct Report {
    std::string mode;
    int state = 0;
};

class GameBalanceResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        _object = engine::GameObject::Create("Holder");
        _store = _object->AddComponent<GameBalanceDataManager>();
        _store->MakeGameMapData();
    }

    // Runs the load with the given resource text (none: no resource) until it reports.
    void Load(std::optional<std::string> resource, bool withStore = true) {
        std::map<std::string, std::string, std::less<>> resources;
        if (resource) resources.emplace("data1", *resource);
        GameBalanceResource::TextSource texts = [resources](std::string_view name) -> std::optional<std::string> {
            auto found = resources.find(name);
            if (found == resources.end()) return std::nullopt;
            return found->second;
        };
        GameBalanceDataManager* store = withStore ? _store : nullptr;
        _store->StartRoutine("LoadGameBalanceData", GameBalanceResource::LoadGameBalanceData(
                                                        texts, [store] { return store; }, Key,
                                                        [this](std::string_view mode, int state) {
                                                            _reports.push_back({std::string(mode), state});
                                                        }));
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_TRUE(_reports.empty()) << "reported before frame " << frame + 1;
            _engine.RunFrame(Frame);
        }
        ASSERT_EQ(_reports.size(), 1u);
        EXPECT_EQ(_reports[0].mode, "LoadGameBalanceData");
    }

    static std::string ResourceOf(const std::string& json, const std::string& key = Key) {
        return LoadingPanel::Encrypt(json, key);
    }

    engine::Engine _engine;
    engine::GameObject* _object = nullptr;
    GameBalanceDataManager* _store = nullptr;
    std::vector<Report> _reports;
};

TEST_F(GameBalanceResourceTest, ResourceReplacesTheWholeStore) {
    GameBalanceDataManager source;
    source.MakeGameBalanceData();
    source.VersionInfo = 7;
    source.SetStageSpecialCollectionsInfo(4, 2, 1, 30);
    Load(ResourceOf(JsonForm::Write(source.GetGameBalanceDataStruct())));
    EXPECT_EQ(_reports[0].state, 201);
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
        std::nullopt,                         // no resource
        std::string(""),                      // empty resource
        std::string("not base64!"),           // not the cipher's text
        ResourceOf(snapshot, OtherKey),       // another key
        ResourceOf(""),                       // deciphers to nothing
        ResourceOf(" \n\t "),                 // deciphers to blanks
        ResourceOf("{\"VersionInfo\":1.5}"),  // a value of the wrong kind
        ResourceOf("[1,2]"),                  // not a record
    };
    for (const auto& resource : cases) {
        _reports.clear();
        Load(resource);
        EXPECT_EQ(_reports[0].state, 202) << resource.value_or("<none>");
        EXPECT_EQ(_store->LimitStageLevel.Get(), 20);
        EXPECT_EQ(_store->GetStageMapData(20).StageLevel.Get(), 20);
    }
}

TEST_F(GameBalanceResourceTest, NoBalanceServiceGivesTheFailure) {
    Load(ResourceOf("{\"VersionInfo\":3}"), false);
    EXPECT_EQ(_reports[0].state, 202);
}

TEST_F(GameBalanceResourceTest, MissingScalarRestoresAsZero) {
    Load(ResourceOf("{\"LimitMapNumber\":3}"));
    EXPECT_EQ(_reports[0].state, 201);
    EXPECT_EQ(_store->LimitMapNumber.Get(), 3);
    EXPECT_EQ(_store->LimitStageLevel.Get(), 0);
}

TEST(GameBalanceResource, AssetTextsAreFoundOnlyByCheckedNames) {
    support::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "text");
    std::ofstream(folder.Path() / "text" / "data1.txt") << "abc";
    std::ofstream(folder.Path() / "secret.txt") << "no";
    auto texts = GameBalanceResource::AssetTextSource(folder.Path());
    EXPECT_EQ(texts("data1"), std::optional<std::string>("abc"));
    EXPECT_EQ(texts("data2"), std::nullopt);
    EXPECT_EQ(texts("../secret"), std::nullopt);
    EXPECT_EQ(texts(""), std::nullopt);
}

}  // namespace
