#pragma once

#include <string>
#include <string_view>

#include "core/LoadingWindows.h"
#include "core/ValueText.h"

// A value kept in memory only as value-cipher text of its text form. It reads and writes like a
// property: assigning enciphers at once, reading deciphers every time; unset reads as 0, 0.0,
// false or the empty text. Copying copies the cipher text.
template <typename T>
class Held;

namespace held_detail {
inline std::string Encipher(std::string_view plain) {
    return LoadingWindows::EncryptWithKey(plain, LoadingWindows::HeldKey());
}
inline std::string Decipher(std::string_view cipher) {
    return LoadingWindows::DecryptWithKey(cipher, LoadingWindows::HeldKey());
}
}  // namespace held_detail

template <>
class Held<int> {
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

    int Get() const {
        if (_cipher.empty()) return 0;
        return ValueText::ToInt(held_detail::Decipher(_cipher)).value_or(0);
    }
    void Set(int value) { _cipher = held_detail::Encipher(ValueText::FromInt(value)); }
    bool IsSet() const { return !_cipher.empty(); }
    const std::string& Cipher() const { return _cipher; }

private:
    std::string _cipher;
};

template <>
class Held<float> {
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

    float Get() const {
        if (_cipher.empty()) return 0.0f;
        return ValueText::ToFloat(held_detail::Decipher(_cipher)).value_or(0.0f);
    }
    void Set(float value) { _cipher = held_detail::Encipher(ValueText::FromFloat(value)); }
    bool IsSet() const { return !_cipher.empty(); }
    const std::string& Cipher() const { return _cipher; }

private:
    std::string _cipher;
};

template <>
class Held<bool> {
public:
    Held() = default;
    Held(bool value) { Set(value); }  // NOLINT
    Held& operator=(bool value) {
        Set(value);
        return *this;
    }
    operator bool() const { return Get(); }  // NOLINT

    bool Get() const { return !_cipher.empty() && held_detail::Decipher(_cipher) == "True"; }
    void Set(bool value) { _cipher = held_detail::Encipher(ValueText::FromBool(value)); }
    bool IsSet() const { return !_cipher.empty(); }
    const std::string& Cipher() const { return _cipher; }

private:
    std::string _cipher;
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

    std::string Get() const { return _cipher.empty() ? std::string() : held_detail::Decipher(_cipher); }
    // The empty text leaves the value unset.
    void Set(std::string_view value) { _cipher = value.empty() ? std::string() : held_detail::Encipher(value); }
    bool IsSet() const { return !_cipher.empty(); }
    const std::string& Cipher() const { return _cipher; }

private:
    std::string _cipher;
};

using HeldInt = Held<int>;
using HeldFloat = Held<float>;
using HeldBool = Held<bool>;
using HeldString = Held<std::string>;
