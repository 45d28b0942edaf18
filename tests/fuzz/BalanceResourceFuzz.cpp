// The balance resource: cipher text over the JSON form of the balance snapshot, restored into the
// balance store. The first byte picks the form of the rest: 0 the resource's raw text, 1 the plain
// text, enciphered.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"
#include "balance/GameBalanceResource.h"
#include "core/Constant.h"
#include "core/JsonForm.h"
#include "core/LoadingPanel.h"

namespace {

std::string StoreText(const GameBalanceDataManager& store) {
    return JsonForm::Write(store.GetGameBalanceDataStruct());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InstallDevelopmentConfig();
    fuzz::Input input(data, size);
    const bool enciphered = input.Byte() % 2 == 1;
    const std::string text(input.Rest());
    const std::string resource = enciphered ? fuzz::Encipher(text) : text;
    const std::optional<std::string> plain = fuzz::Decipher(resource);

    // An empty store: a full one costs too much per input for the fuzzer to get anywhere.
    GameBalanceDataManager store;
    static const std::string before = StoreText(store);
    const int state = GameBalanceResource::RestoreFromText(&store, plain);
    FUZZ_CHECK(state == GameBalanceResource::Loaded || state == GameBalanceResource::NotLoaded,
               "a restore answers with its own codes");
    if (state == GameBalanceResource::NotLoaded) {
        FUZZ_CHECK(StoreText(store) == before, "a restore that fails leaves the store as it was");
        return 0;
    }
    // A restored store is a snapshot again: it restores into a fresh store as the same text.
    const std::string restored = StoreText(store);
    GameBalanceDataManager again;
    FUZZ_CHECK(GameBalanceResource::RestoreFromText(&again, restored) == GameBalanceResource::Loaded,
               "a restored store's snapshot restores");
    FUZZ_CHECK(StoreText(again) == restored, "a snapshot writes back the same");
    return 0;
}
