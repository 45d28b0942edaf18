#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The value cipher: XTEA over the text form of a value. Cipher text is a byte string (each char
// holds a code 0-255) that only ever lives in memory.
class LoadingWindows {
public:
    using Block = std::array<uint32_t, 2>;
    using KeyWords = std::array<uint32_t, 4>;

    static std::string Encrypt(std::string_view data, std::string_view key);
    static std::string Decrypt(std::string_view data, std::string_view key);

    static void code(Block& v, const KeyWords& k);
    static void decode(Block& v, const KeyWords& k);

    static std::string ConvertUIntToString(uint32_t input);
    static uint32_t ConvertStringToUInt(std::string_view input);

    static KeyWords KeyFromPassword(std::string_view key);
    static std::string EncryptWithKey(std::string_view data, const KeyWords& k);
    static std::string DecryptWithKey(std::string_view data, const KeyWords& k);

    // Key words of the held values; set once from the configured password at start-up.
    static void SetHeldPassword(std::string_view password);
    static const KeyWords& HeldKey();
    static bool HasHeldKey();
    // Back to the state before any configuration, for tests of that state.
    static void ForgetHeldKey();

    // The same cipher into and out of caller buffers, without a heap: `out` takes (size + 1) / 2 * 8
    // bytes when enciphering and size / 8 * 2 when deciphering; each returns how many it wrote.
    // Deciphering keeps the padding byte; callers drop it by the text rule or their own knowledge.
    static size_t EncipherInto(std::string_view data, const KeyWords& k, char* out);
    static size_t DecipherInto(std::string_view data, const KeyWords& k, char* out);
    // Held values: the held key, which must have been set.
    static size_t EncipherHeld(std::string_view data, char* out);
    static size_t DecipherHeld(std::string_view data, char* out) { return DecipherInto(data, HeldKey(), out); }
};
