/*
 * Checks reading of the stage map table from its JSON file, both as shipped and after deliberate
 * damage. The shipped text is parsed to a Json value, one edit is made to a copy, and the copy is
 * written out as text again for GameMapTable::Parse. Each refusal must name the file and the exact
 * path of the field. The last test does the same through Load and checks that the table already
 * read stays in use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "balance/GameMapTable.h"
#include "engine/kernel/Json.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;

// A file that cannot be opened gives an empty string, because the stream iterator then equals the
// end iterator at once. The failure shows only when the caller parses the text.
std::string ShippedText() {
    std::ifstream in(GameMapTable::ShippedPath());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GameMapTableFileTest, TheShippedTableReadsAsTwentyStages) {
    engine::DataError error;
    auto stages = GameMapTable::Parse(ShippedText(), "StageMapTable.json", error);
    ASSERT_TRUE(stages) << error.Text();
    ASSERT_EQ(stages->size(), 20u);
    EXPECT_EQ(stages->front().MainMapData.StageSet.Get(), GameMapTable::MainStageSet(1, 8));
}

// A reformatted file reads the same; a broken one is refused with the field that is wrong.
TEST(GameMapTableFileTest, ABrokenTableNamesTheFileAndTheField) {
    // breakIt edits the Json it is given in place. The path in field counts from zero, so
    // Stages[3] is the fourth stage.
    struct Case {
        std::function<void(Json&)> breakIt;
        std::string field;
    };
    // Counts, order, types and ranges are each broken once or more. Removing the last stage leaves
    // 19, which is refused under Stages itself. 4294967296 is 2^32, which would become 0 if it
    // were simply cut to 32 bits, so the range must be checked before narrowing.
    const std::vector<Case> cases = {
        {[](Json& t) { t.erase("Stages"); }, "Stages"},
        {[](Json& t) { t["Stages"] = Json::object(); }, "Stages"},
        {[](Json& t) { t["Stages"].erase(t["Stages"].end() - 1); }, "Stages"},
        {[](Json& t) { t["Stages"][3].erase("MainSetCount"); }, "Stages[3].MainSetCount"},
        {[](Json& t) { t["Stages"][3]["MainSetCount"] = 0; }, "Stages[3].MainSetCount"},
        {[](Json& t) { t["Stages"][3]["MainSetCount"] = 1e12; }, "Stages[3].MainSetCount"},
        {[](Json& t) { t["Stages"][4]["Level"] = 7; }, "Stages[4].Level"},
        {[](Json& t) { t["Stages"][0]["MainNearLayer"] = 5; }, "Stages[0].MainNearLayer"},
        {[](Json& t) { t["Stages"][2]["Missions"][1] = "x"; }, "Stages[2].Missions[1]"},
        {[](Json& t) { t["Stages"][1]["InnerMaps"][0].erase("StageSet"); }, "Stages[1].InnerMaps[0].StageSet"},
        {[](Json& t) { t["Stages"][1]["Entrances"][1]["ExitPositionX"] = "far"; },
         "Stages[1].Entrances[1].ExitPositionX"},
        {[](Json& t) { t["Stages"][1]["Entrances"][1]["ExitPositionY"] = 1e300; },
         "Stages[1].Entrances[1].ExitPositionY"},
        {[](Json& t) { t["Stages"][1]["Entrances"][0]["EntranceID"] = 4294967296LL; },
         "Stages[1].Entrances[0].EntranceID"},
        {[](Json& t) { t["Stages"][1]["Entrances"][0]["Same"] = 1; }, "Stages[1].Entrances[0].Same"},
    };
    const Json shipped = Json::parse(ShippedText());
    {
        // The unbroken value must pass first. That shows the refusals below come from the edits
        // and not from the trip through Json.
        engine::DataError error;
        EXPECT_TRUE(GameMapTable::Parse(shipped.dump(), "StageMapTable.json", error)) << error.Text();
    }
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one edit from hiding the next.
        Json broken = shipped;
        c.breakIt(broken);
        engine::DataError error;
        EXPECT_FALSE(GameMapTable::Parse(broken.dump(2), "StageMapTable.json", error)) << c.field;
        EXPECT_EQ(error.file, "StageMapTable.json") << c.field;
        EXPECT_EQ(error.field, c.field) << error.Text();
        EXPECT_FALSE(error.message.empty()) << c.field;
    }
}

TEST(GameMapTableFileTest, AMissingFileNamesItselfAndKeepsTheTableRead) {
    // Makes sure a table has been read before the failing loads; without it the last check would
    // prove nothing.
    ASSERT_EQ(GameMapTable::BuildStageMapDataList().size(), 20u);
    support::TempFolder folder;
    engine::DataError error;
    EXPECT_FALSE(GameMapTable::Load(folder.Path() / "StageMapTable.json", error));
    // Only the file name is looked for, since the temporary folder in front of it is not known to
    // the test.
    EXPECT_NE(error.file.find("StageMapTable.json"), std::string::npos) << error.Text();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(folder.Path() / "Broken.json") << "{\"Stages\": [";
    EXPECT_FALSE(GameMapTable::Load(folder.Path() / "Broken.json", error));
    EXPECT_NE(error.file.find("Broken.json"), std::string::npos) << error.Text();
    EXPECT_EQ(GameMapTable::BuildStageMapDataList().size(), 20u);
}

}  // namespace
