/*
 * Builds compact JSON by appending to one string. The value and key methods first call
 * BeforeValue, which writes the separating comma when a single flag asks for it. Opening a
 * container or writing a key clears the flag; a finished value or a closed container sets it.
 * Nesting is not tracked, so the caller must balance begin and end calls and write one value after
 * each key.
 */
#include "core/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/Utf8Text.h"
#include "core/ValueText.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendUnit(std::string& out, unsigned unit) {
    out += "\\u";
    out += kHex[(unit >> 12) & 0xF];
    out += kHex[(unit >> 8) & 0xF];
    out += kHex[(unit >> 4) & 0xF];
    out += kHex[unit & 0xF];
}

// The escape of an ASCII byte, or nullptr when it is written as it is.
const char* ShortEscape(unsigned char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        default:
            return nullptr;
    }
}

bool IsPlain(unsigned char c) {
    return c >= 32 && c <= 126 && c != '"' && c != '\\';
}

}  // namespace

// In {"a":1,"b":[]} the flag is clear at "a" and at 1, set at "b" and clear again at the bracket,
// so one comma is written.
void JsonWriter::BeforeValue() {
    if (_needComma) _out += ',';
    _needComma = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    _needComma = false;
}

void JsonWriter::EndObject() {
    _out += '}';
    _needComma = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _out += '[';
    _needComma = false;
}

void JsonWriter::EndArray() {
    _out += ']';
    _needComma = true;
}

void JsonWriter::Key(std::string_view name) {
    WrittenKey(WrittenKeyOf(name));
}

void JsonWriter::WrittenKey(std::string_view written) {
    BeforeValue();
    _out += written;
    _needComma = false;
}

std::string JsonWriter::WrittenKeyOf(std::string_view name) {
    std::string written = "\"";
    AppendEscaped(written, name);
    written += "\":";
    return written;
}

void JsonWriter::IntText(std::string_view digits) {
    BeforeValue();
    _out += digits;
}

void JsonWriter::Int(int value) {
    BeforeValue();
    std::array<char, 16> buf{};
    // The longest int, -2147483648, takes 11 characters, so the buffer cannot run out.
    auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    _out.append(buf.data(), result.ptr);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    _out += FloatText(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Text(std::string_view value) {
    BeforeValue();
    _out += '"';
    AppendEscaped(_out, value);
    _out += '"';
}

void JsonWriter::Null() {
    BeforeValue();
    _out += "null";
}

std::string JsonWriter::FloatText(float value) {
    if (!std::isfinite(value)) return "0.0";
    std::string text = ValueText::FromFloat(value);
    // A whole number keeps the look of a float: "5" becomes "5.0", while text that already has a
    // point or an E stays as it is.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t run = pos;
        while (run < text.size() && IsPlain(static_cast<unsigned char>(text[run]))) ++run;
        out.append(text.data() + pos, run - pos);
        pos = run;
        if (pos >= text.size()) break;

        const auto c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            const char* escape = ShortEscape(c);
            if (escape) {
                out += escape;
            } else {
                AppendUnit(out, c);
            }
            ++pos;
            continue;
        }
        // This branch has no step of its own for pos, so the loop relies on Next moving it past
        // the character.
        const char32_t cp = Utf8Text::Next(text, pos);
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
    }
}
