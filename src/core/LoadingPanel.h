#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file cipher of the save file, the pause record and the balance resource: AES-256 in ECB mode
// with PKCS#7 padding over the text's UTF-8 bytes, carried as standard Base64. The key is the 32-byte
// key string from the configuration.
class LoadingPanel {
public:
    // The empty text when the key is not 32 bytes long (so nothing is ever stored under a wrong key).
    static std::string Encrypt(std::string_view toEncrypt, std::string_view key);
    // No value for text that is not Base64, a cipher length that is not a multiple of 16, bad padding
    // or a key that is not 32 bytes. Ill-formed UTF-8 in the plain bytes becomes U+FFFD.
    static std::optional<std::string> Decrypt(std::string_view toDecrypt, std::string_view key);

    static constexpr size_t KeyLength = 32;
};
