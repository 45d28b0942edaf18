/*
 * Enciphers short texts with the 32-round XTEA block cipher, two plain bytes to each 8-byte block,
 * and deciphers them again. One key can be held for the process: SetHeldPassword builds a codebook
 * for it with the cipher blocks of common character pairs. EncipherInto and DecipherInto look
 * there first when their key equals the held one and run the rounds otherwise, with the same
 * result. The string functions size the buffers for these two. EncipherHeld needs SetHeldPassword
 * to have run before it and ends the process otherwise.
 */
#include "core/LoadingWindows.h"

#include <cstdlib>

#include "engine/platform/Log.h"

namespace {
constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;

// The characters of number and flag texts, and the padding byte. For the held key, every block of two
// of them is enciphered once into a codebook: the cipher is a fixed bijection on blocks for a fixed
// key, so a look-up gives exactly what the 32 rounds give. Any other block goes through the rounds.
constexpr char kBookCharacters[] =
    "\0"
    "0123456789+-.E"
    "TrueFalsinf";
// The zero byte has a literal of its own because "\0" followed directly by digits would be read as
// a longer octal escape. The subtraction drops the terminator and leaves 26 characters.
constexpr size_t kBookSize = sizeof(kBookCharacters) - 1;
constexpr uint8_t kNotInBook = 0xFF;
constexpr size_t kSlots = 2048;  // a power of two over twice the codebook, for short probes
// Free to serve as a mark, since a stored pair holds two ASCII bytes.
constexpr uint16_t kEmptySlot = 0xFFFF;

struct Codebook {
    LoadingWindows::KeyWords key{0, 0, 0, 0};
    bool ready = false;
    std::array<uint8_t, 256> index{};
    std::array<uint64_t, kBookSize * kBookSize> cipherOf{};
    // Open addressing from cipher block to its plain pair (first byte low).
    std::array<uint64_t, kSlots> slotCipher{};
    std::array<uint16_t, kSlots> slotPlain{};
};

Codebook& HeldBook() {
    static Codebook book;
    return book;
}

uint64_t Load64(const char* p) {
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = (word << 8) | static_cast<unsigned char>(p[i]);
    return word;
}

void Store64(uint64_t word, char* p) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<char>((word >> (8 * i)) & 0xFFu);
}

size_t SlotOf(uint64_t cipher) {
    return static_cast<size_t>(cipher ^ (cipher >> 32) ^ (cipher >> 47)) & (kSlots - 1);
}

uint64_t CodeBlock(uint32_t b0, uint32_t b1, const LoadingWindows::KeyWords& k) {
    LoadingWindows::Block v{b0, b1};
    LoadingWindows::code(v, k);
    return static_cast<uint64_t>(v[0]) | (static_cast<uint64_t>(v[1]) << 32);
}

void BuildBook(Codebook& book, const LoadingWindows::KeyWords& key) {
    book.key = key;
    book.index.fill(kNotInBook);
    for (size_t i = 0; i < kBookSize; ++i)
        book.index[static_cast<unsigned char>(kBookCharacters[i])] = static_cast<uint8_t>(i);
    // slotPlain alone tells whether a slot is used, so slotCipher needs no clearing.
    book.slotPlain.fill(kEmptySlot);
    for (size_t i0 = 0; i0 < kBookSize; ++i0) {
        for (size_t i1 = 0; i1 < kBookSize; ++i1) {
            const auto b0 = static_cast<unsigned char>(kBookCharacters[i0]);
            const auto b1 = static_cast<unsigned char>(kBookCharacters[i1]);
            const uint64_t cipher = CodeBlock(b0, b1, key);
            // For "12" the indexes are 2 and 3, so the place is 2 * 26 + 3 = 55 and the pair
            // stored below is 0x3231.
            book.cipherOf[i0 * kBookSize + i1] = cipher;
            size_t slot = SlotOf(cipher);
            while (book.slotPlain[slot] != kEmptySlot) slot = (slot + 1) & (kSlots - 1);
            book.slotCipher[slot] = cipher;
            book.slotPlain[slot] = static_cast<uint16_t>(b0 | (b1 << 8));
        }
    }
    book.ready = true;
}

const Codebook* BookFor(const LoadingWindows::KeyWords& k) {
    const Codebook& book = HeldBook();
    // A book not yet built is all zeros, which would pass for used slots and could keep a probe
    // running for ever, so ready is checked first.
    return book.ready && book.key == k ? &book : nullptr;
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
    // The sum starts where code left it, at 0xC6EF3720 after wrapping at 32 bits. Each round then
    // runs backwards: v[1] was changed last, using the v[0] that still stands here, so it must be
    // restored first.
    uint32_t sum = kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        v[1] -= (((v[0] << 4) ^ (v[0] >> 5)) + v[0]) ^ (sum + k[(sum >> 11) & 3]);
        sum -= kDelta;
        v[0] -= (((v[1] << 4) ^ (v[1] >> 5)) + v[1]) ^ (sum + k[sum & 3]);
    }
}

// The low byte comes first: 0x3231 gives "12" and two zero bytes. ConvertStringToUInt reads the
// same order.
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
        // The cast keeps a byte above 0x7F from being sign-extended into the key word.
        k[i] = static_cast<unsigned char>(key[i]);
    }
    return k;
}

// `out` needs room for 8 bytes for each pair in `data`, an odd last byte counting as a pair. That
// byte is joined with zero, so "123" becomes the blocks "12" and "3\0", 16 bytes in all.
size_t LoadingWindows::EncipherInto(std::string_view data, const KeyWords& k, char* out) {
    const Codebook* book = BookFor(k);
    char* const first = out;
    for (size_t i = 0; i < data.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(data[i]);
        const auto b1 = i + 1 < data.size() ? static_cast<unsigned char>(data[i + 1]) : 0u;
        uint64_t cipher = 0;
        if (book != nullptr && book->index[b0] != kNotInBook && book->index[b1] != kNotInBook) {
            cipher = book->cipherOf[book->index[b0] * kBookSize + book->index[b1]];
        } else {
            cipher = CodeBlock(b0, b1, k);
        }
        Store64(cipher, out);
        out += 8;
    }
    return static_cast<size_t>(out - first);
}

// A trailing run shorter than one block cannot be cipher text and is ignored.
size_t LoadingWindows::DecipherInto(std::string_view data, const KeyWords& k, char* out) {
    const Codebook* book = BookFor(k);
    char* const first = out;
    for (size_t i = 0; i + 8 <= data.size(); i += 8) {
        const uint64_t cipher = Load64(data.data() + i);
        if (book != nullptr) {
            size_t slot = SlotOf(cipher);
            // The probe ends because the 676 pairs leave most of the 2048 slots empty. Reaching an
            // empty slot means the block is not in the book and goes through decode.
            while (book->slotPlain[slot] != kEmptySlot && book->slotCipher[slot] != cipher) {
                slot = (slot + 1) & (kSlots - 1);
            }
            if (book->slotPlain[slot] != kEmptySlot) {
                *out++ = static_cast<char>(book->slotPlain[slot] & 0xFFu);
                *out++ = static_cast<char>(book->slotPlain[slot] >> 8);
                continue;
            }
        }
        Block v{static_cast<uint32_t>(cipher), static_cast<uint32_t>(cipher >> 32)};
        decode(v, k);
        *out++ = static_cast<char>(v[0] & 0xFFu);
        *out++ = static_cast<char>(v[1] & 0xFFu);
    }
    return static_cast<size_t>(out - first);
}

// The plain text is taken as bytes (UTF-8 for texts), so every character survives the round trip;
// for ASCII this is the one-byte-per-character form.
std::string LoadingWindows::EncryptWithKey(std::string_view data, const KeyWords& k) {
    std::string out((data.size() + 1) / 2 * 8, '\0');
    out.resize(EncipherInto(data, k, out.data()));
    return out;
}

std::string LoadingWindows::DecryptWithKey(std::string_view data, const KeyWords& k) {
    std::string out(data.size() / 8 * 2, '\0');
    out.resize(DecipherInto(data, k, out.data()));
    // EncipherInto pads an odd length with one zero byte, so one is taken off here: 16 cipher
    // bytes give "123\0", then "123".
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
    BuildBook(HeldBook(), KeyFromPassword(password));
}

// The reference is to the book's own key, so it follows later calls of SetHeldPassword and
// ForgetHeldKey.
const LoadingWindows::KeyWords& LoadingWindows::HeldKey() {
    return HeldBook().key;
}

bool LoadingWindows::HasHeldKey() {
    return HeldBook().ready;
}

void LoadingWindows::ForgetHeldKey() {
    // A fresh book has ready unset, so HasHeldKey gives false and BookFor offers no book until the
    // next SetHeldPassword.
    HeldBook() = Codebook{};
}

// A value enciphered before the key exists would read back as garbage (0) once the key is set.
size_t LoadingWindows::EncipherHeld(std::string_view data, char* out) {
    if (!HasHeldKey()) {
        engine::Log::Error("A held value was set before the configuration was installed");
        std::abort();
    }
    return EncipherInto(data, HeldKey(), out);
}
