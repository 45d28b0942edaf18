#pragma once

#include <string>
#include <string_view>

// Writes the game's compact JSON form byte for byte: no white space, floats in the 7-digit general
// format with ".0" when integral, texts escaped per UTF-16 unit with upper-case \u digits. Records use
// it through JsonForm; it is public for the few texts built by hand.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A member's key; the value written next belongs to it.
    void Key(std::string_view name);
    // A key already in its written form, quotes and colon included ("Name":), as records keep them.
    void WrittenKey(std::string_view written);

    void Int(int value);
    // An integer already in its decimal form (a held integer's own text).
    void IntText(std::string_view digits);
    // NaN and infinities are written 0.0: they are not JSON.
    void Float(float value);
    void Bool(bool value);
    // UTF-8 in; an ill-formed byte run is written as \uFFFD.
    void Text(std::string_view value);
    void Null();

    const std::string& Result() const { return _out; }
    std::string Take() { return std::move(_out); }
    void Reserve(size_t bytes) { _out.reserve(bytes); }

    static std::string FloatText(float value);
    static std::string WrittenKeyOf(std::string_view name);
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    void BeforeValue();

    std::string _out;
    bool _needComma = false;
};
