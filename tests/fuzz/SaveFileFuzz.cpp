// The save file's load path: bytes -> Base64 -> AES -> JSON -> record, from the save file itself or
// from a pending temporary file that a save left before its rename.
//
// The first byte picks the form of the rest: 0 the file's raw bytes; 1 the plain text, enciphered
// and stored with its check value; 2 the same as a pending temporary file beside a damaged save;
// 3 the plain text enciphered under a check value it does not match.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "core/CheckValue.h"
#include "core/JsonForm.h"
#include "engine/platform/SettingsStore.h"

namespace {

using Stream = DataStreamManager;
using Record = UserDataManager::UserDataStruct;

std::string RecordText(UserDataManager& userData) {
    return JsonForm::Write(userData.GetUserDataStruct());
}

// A record that loaded is saved again and loads back as the same text.
void CheckWritesBack(support::FakePlatform& platform, const std::string& loaded) {
    {
        fuzz::Session again(platform);
        FUZZ_CHECK(again.Load() == Stream::LoadDone, "a loaded save loads again");
        FUZZ_CHECK(RecordText(again.UserData()) == loaded, "a loaded record reads the same twice");
        FUZZ_CHECK(again.Save() == Stream::SaveDone, "a loaded record saves");
    }
    fuzz::Session after(platform);
    FUZZ_CHECK(after.Load() == Stream::LoadDone, "a saved record loads");
    FUZZ_CHECK(RecordText(after.UserData()) == loaded, "a saved record writes back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int form = input.Byte() % 4;
    const std::string raw(input.Rest());
    // The file cipher hands back well-formed UTF-8 (ill-formed runs become U+FFFD), and the game
    // only ever saves such text: the plain text is what a round through the cipher gives.
    const std::string text = form == 0 ? raw : fuzz::Decipher(fuzz::Encipher(raw)).value_or("");

    support::FakePlatform platform;
    auto& files = platform.Files();
    auto& settings = platform.Settings();
    const std::optional<Record> record = JsonForm::Read<Record>(text);
    switch (form) {
        case 0:
            files.Put(Stream::SaveFileName, raw);
            break;
        case 1:
            files.Put(Stream::SaveFileName, fuzz::Encipher(text));
            settings.SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum(text));
            break;
        case 2:
            files.Put(Stream::SaveFileName, "damaged");
            files.Put(Stream::SaveTempFileName, fuzz::Encipher(text));
            settings.SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum(text));
            break;
        default:
            files.Put(Stream::SaveFileName, fuzz::Encipher(text));
            settings.SetString(Stream::CheckValueKey, CheckValue::GetParameterCheckSum(text + "!"));
            break;
    }

    std::string loaded;
    {
        fuzz::Session game(platform);
        const std::string before = RecordText(game.UserData());
        const int state = game.Load();
        FUZZ_CHECK(state == Stream::LoadDone || state == Stream::LoadUnusable || state == Stream::LoadNoFile,
                   "a load answers with its own codes");
        loaded = RecordText(game.UserData());
        if (state != Stream::LoadDone) {
            FUZZ_CHECK(loaded == before, "a load that fails changes nothing");
            FUZZ_CHECK((form != 1 && form != 2) || !record, "a record under its check value loads");
            return 0;
        }
        FUZZ_CHECK(form != 3, "a file under a foreign check value never loads");
        if (form == 1 || form == 2) FUZZ_CHECK(record.has_value(), "only a record loads");
        if (form == 0) {
            // No check value stored: only a file that deciphers to a record loads, and its value is
            // stored again.
            const std::optional<std::string> plain = fuzz::Decipher(raw);
            FUZZ_CHECK(plain && JsonForm::Read<Record>(*plain).has_value(), "only a record loads");
            FUZZ_CHECK(plain && settings.GetString(Stream::CheckValueKey) == CheckValue::GetParameterCheckSum(*plain),
                       "a save loaded without its check value has it stored again");
        }
    }
    if (form == 2) {
        FUZZ_CHECK(!files.Exists(Stream::SaveTempFileName), "the pending save is finished");
        FUZZ_CHECK(files.Read(Stream::SaveFileName) == fuzz::Encipher(text), "the pending save takes the name");
    }
    CheckWritesBack(platform, loaded);
    return 0;
}
