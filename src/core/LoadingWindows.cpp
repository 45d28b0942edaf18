#include "core/LoadingWindows.h"

namespace {
constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;

LoadingWindows::KeyWords& HeldKeyStorage() {
    static LoadingWindows::KeyWords key{0, 0, 0, 0};
    return key;
}
}  // namespace

void LoadingWindows::code(Block& v, const KeyWords& k) {
    uint32_t sum = 0;
    for (int i = 0; i < kRounds; ++i) {
        v[0] += (((v[1] << 4) ^ (v[1] >> 5)) + v[1]) ^ (sum + k[sum & 3]);
        sum += kDelta;
        v[1] += (((v[0] << 4) ^ (v[0] >> 5)) + v[0]) ^ (sum + k[(sum >> 11) & 3]);
    }
}

void LoadingWindows::decode(Block& v, const KeyWords& k) {
    uint32_t sum = kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        v[1] -= (((v[0] << 4) ^ (v[0] >> 5)) + v[0]) ^ (sum + k[(sum >> 11) & 3]);
        sum -= kDelta;
        v[0] -= (((v[1] << 4) ^ (v[1] >> 5)) + v[1]) ^ (sum + k[sum & 3]);
    }
}

std::string LoadingWindows::ConvertUIntToString(uint32_t input) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<char>((input >> (8 * i)) & 0xFFu);
    }
    return out;
}

uint32_t LoadingWindows::ConvertStringToUInt(std::string_view input) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4 && i < input.size(); ++i) {
        word |= static_cast<uint32_t>(static_cast<unsigned char>(input[i])) << (8 * i);
    }
    return word;
}

LoadingWindows::KeyWords LoadingWindows::KeyFromPassword(std::string_view key) {
    KeyWords k{0, 0, 0, 0};
    for (size_t i = 0; i < 4 && i < key.size(); ++i) {
        k[i] = static_cast<unsigned char>(key[i]);
    }
    return k;
}

// The plain text is taken as bytes (UTF-8 for texts), so every character survives the round trip;
// for ASCII this is the one-byte-per-character form.
std::string LoadingWindows::EncryptWithKey(std::string_view data, const KeyWords& k) {
    std::string out;
    out.reserve((data.size() + 1) / 2 * 8);
    for (size_t i = 0; i < data.size(); i += 2) {
        Block v{static_cast<unsigned char>(data[i]),
                i + 1 < data.size() ? static_cast<unsigned char>(data[i + 1]) : 0u};
        code(v, k);
        out += ConvertUIntToString(v[0]);
        out += ConvertUIntToString(v[1]);
    }
    return out;
}

// A trailing run shorter than one block cannot be cipher text and is ignored.
std::string LoadingWindows::DecryptWithKey(std::string_view data, const KeyWords& k) {
    std::string out;
    out.reserve(data.size() / 4);
    for (size_t i = 0; i + 8 <= data.size(); i += 8) {
        Block v{ConvertStringToUInt(data.substr(i, 4)), ConvertStringToUInt(data.substr(i + 4, 4))};
        decode(v, k);
        out += static_cast<char>(v[0] & 0xFFu);
        out += static_cast<char>(v[1] & 0xFFu);
    }
    if (!out.empty() && out.back() == '\0') {
        out.pop_back();
    }
    return out;
}

std::string LoadingWindows::Encrypt(std::string_view data, std::string_view key) {
    return EncryptWithKey(data, KeyFromPassword(key));
}

std::string LoadingWindows::Decrypt(std::string_view data, std::string_view key) {
    return DecryptWithKey(data, KeyFromPassword(key));
}

void LoadingWindows::SetHeldPassword(std::string_view password) {
    HeldKeyStorage() = KeyFromPassword(password);
}

const LoadingWindows::KeyWords& LoadingWindows::HeldKey() {
    return HeldKeyStorage();
}
