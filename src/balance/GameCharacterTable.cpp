/*
 * Turns JSON text or a file into a checked character table and keeps one table for the whole
 * process. Parse and Load share the same checks, but only Load stores its result, in a
 * function-local static that Kept hands out by reference. A later successful Load assigns over the
 * stored table, so a reference taken from Kept then shows the new values.
 */
#include "balance/GameCharacterTable.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/kernel/JsonFile.h"
#include "engine/platform/Log.h"

namespace {

// The engine's reader has bounded the file and named a syntax error's place; the form reads the fields.
std::optional<GameCharacterTable> FromJson(const engine::Json& root, const std::string& file,
                                           engine::DataError& error) {
    // The form takes text, so the parsed tree is written out again before its fields are read.
    std::optional<GameCharacterTable> table = JsonForm::Read<GameCharacterTable>(root.dump());
    if (!table) {
        error = {file, "", "is not a character table"};
        return std::nullopt;
    }
    // The finite test is needed too: NaN <= 0 is false, so the second test alone would let NaN
    // through.
    if (!std::isfinite(table->Gravity) || table->Gravity <= 0.0f) {
        error = {file, "Gravity", "is not above 0"};
        return std::nullopt;
    }
    if (table->GameCharacterBalanceList == nullptr) {
        error = {file, "GameCharacterBalanceList", "is missing"};
        return std::nullopt;
    }
    return table;
}

// The table that Load read last.
std::optional<GameCharacterTable>& Loaded() {
    static std::optional<GameCharacterTable> table;
    return table;
}

}  // namespace

std::optional<GameCharacterTable> GameCharacterTable::Parse(std::string_view text, const std::string& file,
                                                            engine::DataError& error) {
    std::optional<engine::Json> root = engine::JsonFile::Parse(text, file, error);
    if (!root) return std::nullopt;
    return FromJson(*root, file, error);
}

bool GameCharacterTable::Load(const std::filesystem::path& file, engine::DataError& error) {
    std::optional<engine::Json> root = engine::JsonFile::Read(file, error);
    if (!root) return false;
    std::optional<GameCharacterTable> table = FromJson(*root, file.string(), error);
    if (!table) return false;
    Loaded() = std::move(table);
    return true;
}

std::filesystem::path GameCharacterTable::ShippedPath() {
    const char* assets = std::getenv("TV_ASSETS_DIR");
    return std::filesystem::path(assets && *assets ? assets : "assets") / FileName;
}

const GameCharacterTable& GameCharacterTable::Kept() {
    if (!Loaded()) {
        engine::DataError error;
        if (!Load(ShippedPath(), error)) {
            engine::Log::Error(error.Text());
            // Storing an empty table keeps later calls from trying the file and logging the error
            // again.
            Loaded() = GameCharacterTable{};
        }
    }
    return *Loaded();
}
