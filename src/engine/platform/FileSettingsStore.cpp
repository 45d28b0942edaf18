/*
 * Keeps typed settings in memory and mirrors them to one JSON file. Construction loads that file,
 * or the last good copy if it cannot be used, and lookups are then answered from memory. Each
 * change is made on a copy of the values, written out whole, and takes effect in memory only after
 * the write succeeds, so memory never runs ahead of the file. A refused change returns false and
 * leaves its reason for the caller to fetch.
 */
#include "engine/platform/FileSettingsStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// nlohmann's writer throws on text that is not UTF-8, so such text is refused up front.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        // The text ends in the middle of a character.
        if (i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each following byte adds six bits: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by sequence length, this gives the smallest code point that needs that many
        // bytes. C0 AF decodes to 0x2F, which fits in one byte, so it is refused as overlong. The
        // surrogate range is not valid in UTF-8 either.
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

FileSettingsStore::FileSettingsStore(FileStore& files, std::string fileName)
    : _files(files), _fileName(std::move(fileName)) {
    Load();
}

void FileSettingsStore::Load() {
    const std::string lastGoodName = _fileName + kLastGoodSuffix;
    std::optional<std::string> text = _files.ReadAtMost(_fileName, kMaxFileBytes);
    // The copy is refreshed only after the text has been adopted, so a damaged file never replaces
    // a good copy. Comparing first avoids a write when nothing has changed.
    if (text && Adopt(*text)) {
        // Kept for the day this file is damaged; a copy that cannot be written costs nothing now.
        if (_files.ReadAtMost(lastGoodName, kMaxFileBytes) != text) _files.WriteAtomic(lastGoodName, *text);
        return;
    }
    // Asked only once the file has failed to load, to tell a damaged file from a missing one.
    const bool present = _files.Exists(_fileName);
    std::optional<std::string> lastGood = _files.ReadAtMost(lastGoodName, kMaxFileBytes);
    if (!present && !lastGood) return;  // a first launch
    _damaged = true;
    const std::string what = "The settings file \"" + _fileName + (present ? "\" is unreadable" : "\" is missing");
    // The main file is left as it is; the next successful Commit writes it anew.
    if (lastGood && Adopt(*lastGood)) {
        Log::Error(what + "; using the last good copy");
    } else {
        Log::Error(what + "; starting with no settings");
    }
}

bool FileSettingsStore::Adopt(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return false;
    SettingsValues values;
    // Entries of other types, such as booleans, null, arrays and objects, are skipped, as is a
    // number like 3000000000 that exceeds an int. Skipped entries disappear from the file at the
    // next Commit.
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.Set(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                values.Set(key, static_cast<int>(number));
            }
        } else if (value.is_number_float()) {
            const auto number = static_cast<float>(value.get<double>());
            if (std::isfinite(number)) {
                values.Set(key, number);
            }
        }
    }
    // Replaces the values only after the whole document has been walked.
    _values = std::move(values);
    return true;
}

bool FileSettingsStore::HasKey(std::string_view key) const {
    return _values.Has(key);
}

std::string FileSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

int FileSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

float FileSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}

bool FileSettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!IsUtf8(value)) {
        return Refuse("the value of \"" + std::string(key) + "\" is not UTF-8 text");
    }
    return Store(key, std::string(value));
}

bool FileSettingsStore::SetInt(std::string_view key, int value) {
    return Store(key, value);
}

bool FileSettingsStore::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity; storing one would come back as a different value.
    if (!std::isfinite(value)) {
        return Refuse("the value of \"" + std::string(key) + "\" is not a finite number");
    }
    return Store(key, value);
}

bool FileSettingsStore::DeleteKey(std::string_view key) {
    SettingsValues next = _values;
    // An absent key is already deleted, so this succeeds without writing the file.
    if (!next.Erase(key)) {
        return true;
    }
    return Commit(std::move(next));
}

// Both setters for text and numbers end here, so the key is checked in one place.
bool FileSettingsStore::Store(std::string_view key, SettingsValues::Value value) {
    if (key.empty() || !IsUtf8(key)) {
        return Refuse("a settings key must be non-empty UTF-8 text");
    }
    SettingsValues next = _values;
    next.Set(key, std::move(value));
    return Commit(std::move(next));
}

bool FileSettingsStore::Commit(SettingsValues next) {
    json document = json::object();
    for (const auto& entry : next.All()) {
        // Each alternative is written as its own JSON type, which is how Adopt tells them apart
        // later. A float of 2 is written as 2.0 and so returns as a float, not an int.
        std::visit([&document, &entry](const auto& v) { document[entry.first] = v; }, entry.second);
    }
    if (!_files.WriteAtomic(_fileName, document.dump(1, '\t'))) {
        return Refuse("the settings file \"" + _fileName + "\" could not be written");
    }
    // Reached only after the write succeeded; on failure the old values stay in use and still
    // match the file. Success also clears the previous failure reason.
    _values = std::move(next);
    _lastFailure.clear();
    return true;
}

// Returns false so that a caller can record the reason and fail in one statement.
bool FileSettingsStore::Refuse(std::string reason) {
    _lastFailure = std::move(reason);
    return false;
}

}  // namespace engine
