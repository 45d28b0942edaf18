/*
 * Keeps settings in memory and makes writes fail on demand, so callers can be tried against a
 * store that refuses. Reads go straight to the held values, while each setter and the delete first
 * ask Allow, which alone moves the counters and the failure text.
 */
#include "support/MemorySettingsStore.h"

namespace support {

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}

bool MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!Allow()) {
        return false;
    }
    _values.Set(key, std::string(value));
    return true;
}

bool MemorySettingsStore::SetInt(std::string_view key, int value) {
    if (!Allow()) {
        return false;
    }
    _values.Set(key, value);
    return true;
}

bool MemorySettingsStore::SetFloat(std::string_view key, float value) {
    if (!Allow()) {
        return false;
    }
    _values.Set(key, value);
    return true;
}

bool MemorySettingsStore::DeleteKey(std::string_view key) {
    if (!Allow()) {
        return false;
    }
    _values.Erase(key);
    return true;
}

void MemorySettingsStore::RefuseWrites(bool refuse) {
    // Either value replaces a countdown still running from RefuseWritesAfter.
    _allowedWrites = refuse ? 0 : -1;
}

void MemorySettingsStore::RefuseWritesAfter(int count) {
    _allowedWrites = count < 0 ? 0 : count;
}

bool MemorySettingsStore::Allow() {
    // After RefuseWritesAfter(2) two writes take the count from 2 to 0 and the third stops here,
    // uncounted. A negative count passes both tests unchanged.
    if (_allowedWrites == 0) {
        _lastFailure = kRefusalText;
        return false;
    }
    if (_allowedWrites > 0) {
        --_allowedWrites;
    }
    ++_writeCount;
    _lastFailure.clear();
    return true;
}

}  // namespace support
