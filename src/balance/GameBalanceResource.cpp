/*
 * Replaces the store's content from resource text, parsing into a separate record first so that a
 * failed read never leaves the store half changed.
 */
#include "balance/GameBalanceResource.h"

#include <utility>

#include "balance/GameBalanceDataStruct.h"
#include "core/JsonForm.h"

namespace {

// Empty text counts as blank too, since the search then finds nothing and gives npos.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

}  // namespace

int GameBalanceResource::RestoreFromText(GameBalanceDataManager* store, const std::optional<std::string>& plainText) {
    if (store == nullptr || !plainText || IsBlank(*plainText)) return NotLoaded;
    std::optional<GameBalanceDataManager::GameBalanceDataStruct> snapshot =
        JsonForm::Read<GameBalanceDataManager::GameBalanceDataStruct>(*plainText);
    if (!snapshot) return NotLoaded;
    store->SetGameBalanceDataStruct(std::move(*snapshot));
    return Loaded;
}
