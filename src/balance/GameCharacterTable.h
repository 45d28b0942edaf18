#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/GameCharacterBalance.h"
#include "core/JsonForm.h"
#include "engine/kernel/DataError.h"

// The characters' own tuning: the gravity they fall with and their balance records (health,
// defence, jump speeds, run speed, bullets). It is a data file that the stage generator reads too,
// so that the reach it lays the stages out for is the game's own; the records are in the balance
// resource's JSON form.
class GameCharacterTable {
public:
    // Under the assets folder.
    static constexpr const char* FileName = "balance/GameCharacterTable.json";

    // Units per second squared.
    float Gravity = 0.0f;
    std::shared_ptr<std::vector<GameCharacterBalance>> GameCharacterBalanceList;

    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("Gravity", &GameCharacterTable::Gravity),
            JsonForm::Field("GameCharacterBalanceList", &GameCharacterTable::GameCharacterBalanceList));
    }

    // Reads the table file and keeps it for every later fill; a missing or broken file changes
    // nothing and fills `error` with the file and the field.
    static bool Load(const std::filesystem::path& file, engine::DataError& error);
    // The shipped table: FileName under TV_ASSETS_DIR when set, else under "assets".
    static std::filesystem::path ShippedPath();
    // A table read from text, without keeping it; nothing, with `error` filled, for text that is no
    // table, a gravity that is not above 0 or a missing character list.
    static std::optional<GameCharacterTable> Parse(std::string_view text, const std::string& file,
                                                   engine::DataError& error);
    // The kept table (the shipped one is read on first use; when it cannot be read the error is
    // logged and the table is empty, with no characters and no gravity).
    static const GameCharacterTable& Kept();
};
