#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/LoadingWindows.h"
#include "core/ValueText.h"

// A value kept in memory only as value-cipher text of its text form. It reads and writes like a
// property: assigning enciphers at once, reading deciphers every time; unset reads as 0, 0.0,
// false or the empty text. Copying copies the cipher text. Setting one before the configuration has
// set the held key is an error.
template <typename T>
class Held;

namespace held_detail {

// The cipher text of a number or flag, whose text form has at most 2 * Blocks characters, kept in
// place so that a write never touches the heap.
template <std::size_t Blocks>
class InlineCipher {
public:
    static constexpr std::size_t TextCapacity = 2 * Blocks;

    bool Empty() const { return _size == 0; }
    void Encipher(std::string_view plain) {
        if (plain.size() > TextCapacity) std::abort();  // the text forms are bounded by their type
        _size = static_cast<uint8_t>(LoadingWindows::EncipherHeld(plain, reinterpret_cast<char*>(_bytes)));
    }
    // The text form into `text` (TextCapacity characters), the padding dropped by the text rule.
    std::size_t Decipher(char* text) const {
        std::size_t length = LoadingWindows::DecipherHeld(View(), text);
        if (length > 0 && text[length - 1] == '\0') --length;
        return length;
    }
    std::string_view View() const { return {reinterpret_cast<const char*>(_bytes), _size}; }

private:
    unsigned char _bytes[8 * Blocks]{};
    uint8_t _size = 0;
};

// The parts every held number and flag shares; `Kind` supplies the text forms.
template <typename T, std::size_t Blocks, typename Kind>
class HeldScalar {
public:
    static constexpr std::size_t TextCapacity = InlineCipher<Blocks>::TextCapacity;

    T Get() const {
        if (_cipher.Empty()) return T{};
        char text[InlineCipher<Blocks>::TextCapacity];
        return Kind::Parse(std::string_view(text, _cipher.Decipher(text)));
    }
    void Set(T value) { _cipher.Encipher(Kind::Text(value)); }
    bool IsSet() const { return !_cipher.Empty(); }
    // The text form the value is held as, deciphered into `text` (TextCapacity characters); nothing
    // when unset.
    std::size_t DecipherText(char* text) const { return _cipher.Empty() ? 0 : _cipher.Decipher(text); }
    std::string Cipher() const { return std::string(_cipher.View()); }
    // The cipher text in place: equal values have equal cipher text, so keys compare without deciphering.
    std::string_view CipherView() const { return _cipher.View(); }

private:
    InlineCipher<Blocks> _cipher;
};

struct IntKind {
    static std::string Text(int value) { return ValueText::FromInt(value); }
    static int Parse(std::string_view text) { return ValueText::ToInt(text).value_or(0); }
};
struct FloatKind {
    static std::string Text(float value) { return ValueText::FromFloat(value); }
    static float Parse(std::string_view text) { return ValueText::ToFloat(text).value_or(0.0f); }
};
struct BoolKind {
    static std::string Text(bool value) { return ValueText::FromBool(value); }
    static bool Parse(std::string_view text) { return text == "True"; }
};

// "-2147483648"; "-1.234568E+38"; "False".
using HeldIntBase = HeldScalar<int, 6, IntKind>;
using HeldFloatBase = HeldScalar<float, 7, FloatKind>;
using HeldBoolBase = HeldScalar<bool, 3, BoolKind>;

}  // namespace held_detail

template <>
class Held<int> : public held_detail::HeldIntBase {
public:
    Held() = default;
    Held(int value) { Set(value); }  // NOLINT: reads like the plain value
    Held& operator=(int value) {
        Set(value);
        return *this;
    }
    operator int() const { return Get(); }  // NOLINT
    // Reads, adds and sets again; a sum beyond 32 bits wraps around instead of being undefined.
    Held& operator+=(int value) {
        return *this = static_cast<int>(static_cast<unsigned>(Get()) + static_cast<unsigned>(value));
    }
    Held& operator-=(int value) {
        return *this = static_cast<int>(static_cast<unsigned>(Get()) - static_cast<unsigned>(value));
    }
    // Numeric equality in cipher space: an integer has one text form, so equal numbers have equal
    // cipher text; only an unset side (which reads as 0) needs the other deciphered.
    bool SameValue(const Held& other) const {
        if (CipherView() == other.CipherView()) return true;
        if (!IsSet()) return other.Get() == 0;
        if (!other.IsSet()) return Get() == 0;
        return false;
    }
};

template <>
class Held<float> : public held_detail::HeldFloatBase {
public:
    Held() = default;
    Held(float value) { Set(value); }  // NOLINT
    Held& operator=(float value) {
        Set(value);
        return *this;
    }
    operator float() const { return Get(); }  // NOLINT
    Held& operator+=(float value) { return *this = Get() + value; }
    Held& operator-=(float value) { return *this = Get() - value; }
};

template <>
class Held<bool> : public held_detail::HeldBoolBase {
public:
    Held() = default;
    Held(bool value) { Set(value); }  // NOLINT
    Held& operator=(bool value) {
        Set(value);
        return *this;
    }
    operator bool() const { return Get(); }  // NOLINT
};

template <>
class Held<std::string> {
public:
    Held() = default;
    Held(std::string_view value) { Set(value); }                                            // NOLINT
    Held(const char* value) { Set(value ? std::string_view(value) : std::string_view()); }  // NOLINT
    Held& operator=(std::string_view value) {
        Set(value);
        return *this;
    }
    Held& operator=(const char* value) {
        Set(value ? std::string_view(value) : std::string_view());
        return *this;
    }
    operator std::string() const { return Get(); }  // NOLINT
    friend bool operator==(const Held& held, std::string_view text) { return held.Get() == text; }

    // Only a padded text drops its last character, so a text of even length keeps a trailing U+0000.
    std::string Get() const {
        std::string text(_cipher.size() / 8 * 2, '\0');
        text.resize(LoadingWindows::DecipherHeld(_cipher, text.data()) - (_padded ? 1 : 0));
        return text;
    }
    // The empty text leaves the value unset.
    void Set(std::string_view value) {
        _padded = value.size() % 2 != 0;
        if (value.empty()) {
            _cipher.clear();
            return;
        }
        _cipher.assign((value.size() + 1) / 2 * 8, '\0');
        _cipher.resize(LoadingWindows::EncipherHeld(value, _cipher.data()));
    }
    bool IsSet() const { return !_cipher.empty(); }
    const std::string& Cipher() const { return _cipher; }

private:
    std::string _cipher;
    bool _padded = false;
};

using HeldInt = Held<int>;
using HeldFloat = Held<float>;
using HeldBool = Held<bool>;
using HeldString = Held<std::string>;
