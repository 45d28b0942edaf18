/*
 * Turns text into the Base64 form of its AES-256-ECB cipher and back, using OpenSSL. Encrypt and
 * Decrypt share Run, which works in either direction and gives no value on failure; Encrypt turns
 * that into an empty text, while Decrypt passes it on.
 */
#include "core/LoadingPanel.h"

#include <openssl/evp.h>

#include <memory>

#include "core/Base64.h"
#include "core/Utf8Text.h"

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Runs AES-256-ECB with PKCS#7 padding in one direction; no value when OpenSSL refuses (bad padding or
// a partial last block when deciphering).
std::optional<std::string> Run(std::string_view input, std::string_view key, bool encipher) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so the length must be
    // checked first.
    if (key.size() != LoadingPanel::KeyLength) return std::nullopt;
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encipher ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so 16 bytes of text become 32; the last resize cuts the spare
    // room.
    std::string out(input.size() + 16, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), dst, &written, Bytes(input), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::string LoadingPanel::Encrypt(std::string_view toEncrypt, std::string_view key) {
    // Even an empty text enciphers to one block of padding, so an empty result means failure.
    const auto cipher = Run(toEncrypt, key, true);
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::optional<std::string> LoadingPanel::Decrypt(std::string_view toDecrypt, std::string_view key) {
    const auto cipher = Base64::Decode(toDecrypt);
    if (!cipher) return std::nullopt;
    const auto plain = Run(*cipher, key, false);
    if (!plain) return std::nullopt;
    return Utf8Text::Sanitize(*plain);
}
