#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "balance/GameBalanceDataManager.h"
#include "engine/Routine.h"

// The balance resource: a text resource holding the file cipher's Base64 text over the JSON form of
// the balance snapshot. The game ships none and fills the store from its built-in tables; the loader
// lets the whole store be replaced from data.
//
//     dataStream.StartRoutine("LoadGameBalanceData", GameBalanceResource::LoadGameBalanceData(
//         GameBalanceResource::AssetTextSource(assetsRoot), [] { return balanceStore(); },
//         Constant::DefalutIconName(), [this](std::string_view mode, int state) { RaiseFileEvent(mode, state); }));
class GameBalanceResource {
public:
    static constexpr std::string_view ResourceName = "data1";
    static constexpr std::string_view LoadMode = "LoadGameBalanceData";
    static constexpr int Loaded = 201;
    static constexpr int NotLoaded = 202;

    // The text of a named text resource, or nothing when there is none.
    using TextSource = std::function<std::optional<std::string>(std::string_view resourceName)>;
    // The balance service at the moment of the restore; null when there is none.
    using StoreSource = std::function<GameBalanceDataManager*()>;
    // Told the mode string and the result once the load has ended.
    using ResultHandler = std::function<void(std::string_view sendMode, int state)>;

    // Text resources as files <assetsRoot>/text/<name>.txt, found only through a checked name.
    static TextSource AssetTextSource(std::filesystem::path assetsRoot);

    // Restores the whole store from deciphered resource text: Loaded, or NotLoaded with the store
    // untouched when there is no store or the text is absent, blank or no snapshot.
    static int RestoreFromText(GameBalanceDataManager* store, const std::optional<std::string>& plainText);

    // Step 1 runs at the start; a frame later the resource is read and deciphered with `fileKey`; a
    // frame after that the store is restored and the result reported.
    static engine::Routine LoadGameBalanceData(TextSource texts, StoreSource store, std::string fileKey,
                                               ResultHandler report);
};
