#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Fuzz targets check the game's promises, not only that nothing crashed: a broken promise aborts,
// so libFuzzer keeps the input and the replay run fails.
#define FUZZ_CHECK(condition, what)                                                                           \
    do {                                                                                                      \
        if (!(condition)) {                                                                                   \
            std::fprintf(stderr, "%s:%d: broken promise: %s (%s)\n", __FILE__, __LINE__, (what), #condition); \
            std::abort();                                                                                     \
        }                                                                                                     \
    } while (false)

namespace fuzz {

// The input, read front to back: a few selector bytes, then the rest as text.
class Input {
public:
    Input(const uint8_t* data, size_t size) : _text(reinterpret_cast<const char*>(data), size) {}

    // The next byte, or 0 once the input is used up.
    uint8_t Byte() {
        if (_text.empty()) return 0;
        const auto byte = static_cast<uint8_t>(_text.front());
        _text.remove_prefix(1);
        return byte;
    }
    // Text up to the next `separator` (all that is left when there is none), separator dropped.
    std::string_view Until(char separator) {
        const size_t at = _text.find(separator);
        std::string_view piece = _text.substr(0, at);
        _text.remove_prefix(at == std::string_view::npos ? _text.size() : at + 1);
        return piece;
    }
    std::string_view Rest() {
        std::string_view rest = _text;
        _text = {};
        return rest;
    }

private:
    std::string_view _text;
};

}  // namespace fuzz
