/*
 * Checks how a character table is parsed from JSON text, loaded from a file and handed out by the
 * balance stores. Parse gives a table, or an empty result and an error that holds the file name
 * and, for some faults, the field. Load is judged by its effect on Kept, the one table the process
 * shares, and the stores are then checked to hold lists apart from that table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameCharacterTable.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* Good =
    R"({"Gravity": 9.0, "GameCharacterBalanceList": [{"IndexNumber": 7, "GameCharacterLevelDataList": []}]})";

TEST(GameCharacterTable, ReadsGravityAndCharacters) {
    engine::DataError error;
    auto table = GameCharacterTable::Parse(Good, "table.json", error);
    ASSERT_TRUE(table) << error.Text();
    EXPECT_EQ(table->Gravity, 9.0f);
    ASSERT_EQ(table->GameCharacterBalanceList->size(), 1u);
    EXPECT_EQ((*table->GameCharacterBalanceList)[0].IndexNumber.Get(), 7);
}

// A broken table is refused with the field that is wrong, so a character never falls with no gravity.
TEST(GameCharacterTable, BrokenTablesAreRefused) {
    // An empty field means that the refusal and the file name are checked while the reported field
    // is left open.
    struct Case {
        const char* text;
        const char* field;
    };
    // The text 1e300 is valid JSON but lies far beyond the float range of about 3.4e38, so it has
    // to be refused by value and not by syntax.
    const Case cases[] = {
        {"{\"Gravity\": 9.0,", ""},  // not JSON
        {"[1, 2]", ""},
        {R"({"Gravity": "9", "GameCharacterBalanceList": []})", ""},
        {R"({"GameCharacterBalanceList": []})", "Gravity"},
        {R"({"Gravity": -9.0, "GameCharacterBalanceList": []})", "Gravity"},
        {R"({"Gravity": 1e300, "GameCharacterBalanceList": []})", ""},
        {R"({"Gravity": 9.0})", "GameCharacterBalanceList"},
        {R"({"Gravity": 9.0, "GameCharacterBalanceList": null})", "GameCharacterBalanceList"},
    };
    for (const Case& c : cases) {
        engine::DataError error;
        EXPECT_FALSE(GameCharacterTable::Parse(c.text, "table.json", error)) << c.text;
        EXPECT_EQ(error.file, "table.json") << c.text;
        if (*c.field != '\0') {
            EXPECT_EQ(error.field, c.field) << c.text;
        }
    }
}

TEST(GameCharacterTable, AFileThatCannotBeReadKeepsTheTableInUse) {
    // Taken before the failing loads, so the last checks compare with the value that was really in
    // use.
    const float gravity = GameCharacterTable::Kept().Gravity;
    support::TempFolder folder;
    std::ofstream(folder.Path() / "Broken.json") << R"({"Gravity": 0, "GameCharacterBalanceList": []})";
    engine::DataError error;
    EXPECT_FALSE(GameCharacterTable::Load(folder.Path() / "Missing.json", error));
    // The error object is reused from the missing file, so finding Gravity in it shows that this
    // second load filled it in.
    EXPECT_FALSE(GameCharacterTable::Load(folder.Path() / "Broken.json", error));
    EXPECT_EQ(error.field, "Gravity");
    EXPECT_EQ(GameCharacterTable::Kept().Gravity, gravity);
    EXPECT_GT(gravity, 0.0f);
}

// Every store gets level lists of its own: a change through one store never reaches another.
TEST(GameCharacterTable, StoresDoNotShareTheTablesLevelLists) {
    GameBalanceDataManager first;
    GameBalanceDataManager second;
    first.MakeGameBalanceData();
    second.MakeGameBalanceData();
    // The returned record holds its level list by pointer, so clearing it empties the first
    // store's own list. Level 1 is then not found there and a zero record answers, while the
    // second store still gives 1.
    first.GetGameCharacterBalance(1001).GameCharacterLevelDataList->clear();
    EXPECT_EQ(first.GetGameCharacterLevelData(1001, 1).Level.Get(), 0);
    EXPECT_EQ(second.GetGameCharacterLevelData(1001, 1).Level.Get(), 1);
    EXPECT_EQ(GameCharacterTable::Kept().GameCharacterBalanceList->front().GameCharacterLevelDataList->size(), 1u);
}

}  // namespace
