#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "balance/GameBalanceDataManager.h"

// The balance resource: a text resource holding the file cipher's Base64 text over the JSON form of
// the balance snapshot. The game ships none and fills the store from its built-in tables;
// DataStreamManager::LoadGameBalanceData reads and deciphers it, and hands the text to the holder's
// balance access (GameBalanceDataManagerAccess), so the whole store can be replaced from data.
class GameBalanceResource {
public:
    static constexpr int Loaded = 201;
    static constexpr int NotLoaded = 202;

    // Restores the whole store from deciphered resource text: Loaded, or NotLoaded with the store
    // untouched when there is no store or the text is absent, blank or no snapshot.
    static int RestoreFromText(GameBalanceDataManager* store, const std::optional<std::string>& plainText);
};
