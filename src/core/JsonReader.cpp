/*
 * Reads strict JSON straight from the text in one forward pass, without building a document. Parse
 * makes the text well-formed UTF-8, then hands a reader to the caller's function once in the plain
 * mode and, if that fails, again in the exact mode. The reader is a cursor that moves past what it
 * has read, plus a failure flag that Fail sets. Numbers go through ReadNumber, strings through
 * ReadStringView, and lists through NextInList, which handles commas and closing brackets. A
 * member or element loop ends with false both at the closing bracket and on broken text, so
 * callers must then check Failed().
 */
#include "core/JsonReader.h"

#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Utf8Text.h"

namespace {

// Doubles at or beyond the midpoint between FLT_MAX and 2^128 round to infinity.
constexpr double kFloatOverflow = 3.4028235677973366e38;

// Casting a double beyond the float range is undefined in C++, so such values are rounded by hand.
// 3.4028235e38 lies just above FLT_MAX but below the midpoint and gives FLT_MAX, while 1e39 gives
// infinity.
float NearestFloat(double d) {
    if (std::fabs(d) <= static_cast<double>(FLT_MAX)) return static_cast<float>(d);
    const float limit = std::fabs(d) < kFloatOverflow ? FLT_MAX : std::numeric_limits<float>::infinity();
    return d < 0 ? -limit : limit;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A number token as strtod reads it in the "C" locale, the way the document parser does, for the
// rare token from_chars leaves out of range.
double StrtodC(const char* first, const char* last) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string token(first, last);
    return strtod_l(token.c_str(), nullptr, c);
}

}  // namespace

bool JsonReader::Parse(std::string_view text, RootReader read, void* context) {
    std::string clean;
    if (!Utf8Text::IsValid(text)) {
        // The view now points into clean, which must live until both reads are done.
        clean = Utf8Text::Sanitize(text);
        text = clean;
    }
    // The second run starts again at the beginning with the same context, so `read` must cope with
    // whatever the failed first run left there. Broken text is therefore read twice before Parse
    // gives false.
    return ReadOnce(text, read, context, false) || ReadOnce(text, read, context, true);
}

bool JsonReader::ReadOnce(std::string_view text, RootReader read, void* context, bool exact) {
    JsonReader reader(text, exact);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") reader._p += 3;
    // The flag counts even when `read` gives true, because a list loop stopped by broken text ends
    // just like one that reached its closing bracket.
    if (!read(context, reader) || reader._failed) return false;
    return reader.AtEndOfText();
}

void JsonReader::SkipSpace() {
    while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
}

bool JsonReader::Peek(char c) {
    SkipSpace();
    return _p != _end && *_p == c;
}

bool JsonReader::Expect(char c) {
    if (!Peek(c)) return Fail();
    ++_p;
    return true;
}

bool JsonReader::AtEndOfText() {
    SkipSpace();
    return _p == _end;
}

bool JsonReader::Literal(std::string_view word) {
    SkipSpace();
    if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return Fail();
    _p += word.size();
    return true;
}

// Checks the JSON grammar by hand and then converts exactly that span, since from_chars alone
// would accept forms such as "1." or "01". The cursor passes the token once the grammar has held.
bool JsonReader::ReadNumber(NumberValue& out) {
    SkipSpace();
    const char* const first = _p;
    const char* p = _p;
    const bool negative = p != _end && *p == '-';
    if (negative) ++p;
    if (p == _end || !IsDigit(*p)) return Fail();
    // A leading zero stands alone: "012" reads as 0 and leaves "12" for the next separator or end
    // check to refuse.
    if (*p == '0') {
        ++p;
    } else {
        while (p != _end && IsDigit(*p)) ++p;
    }
    bool integral = true;
    if (p != _end && *p == '.') {
        ++p;
        if (p == _end || !IsDigit(*p)) return Fail();
        while (p != _end && IsDigit(*p)) ++p;
        integral = false;
    }
    if (p != _end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != _end && (*p == '+' || *p == '-')) ++p;
        if (p == _end || !IsDigit(*p)) return Fail();
        while (p != _end && IsDigit(*p)) ++p;
        integral = false;
    }
    _p = p;
    if (integral) {
        // Integers beyond 64 bits are read as floating point numbers, as the document parser does.
        if (negative) {
            int64_t value = 0;
            const auto result = std::from_chars(first, p, value);
            if (result.ec == std::errc() && result.ptr == p) {
                out.kind = Number::Integer;
                out.i = value;
                return true;
            }
        } else {
            // 18446744073709551615 still fits; one more is a range error, and the token falls
            // through to the double below.
            uint64_t value = 0;
            const auto result = std::from_chars(first, p, value);
            if (result.ec == std::errc() && result.ptr == p) {
                out.kind = Number::Unsigned;
                out.u = value;
                return true;
            }
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(first, p, value);
    // from_chars reports the same error for too large and too small. strtod tells them apart:
    // 1e999 becomes infinity and is refused below, while 1e-999 becomes 0 and is accepted.
    if (result.ec == std::errc::result_out_of_range) {
        value = StrtodC(first, p);
    } else if (result.ec != std::errc() || result.ptr != p) {
        return Fail();
    }
    // The document parser refuses a number beyond the double range.
    if (!std::isfinite(value)) return Fail();
    out.kind = Number::Float;
    out.d = value;
    return true;
}

// A string without escapes comes back as a view of the input, with no copy. Otherwise it is
// decoded into scratch and the view points there, so it holds only until scratch changes. A
// failure can leave scratch half filled.
bool JsonReader::ReadStringView(std::string_view& out, std::string& scratch) {
    if (!Expect('"')) return false;
    const char* const start = _p;
    const char* p = _p;
    while (p != _end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
    if (p == _end) return Fail();
    if (*p == '"') {
        out = std::string_view(start, static_cast<size_t>(p - start));
        _p = p + 1;
        return true;
    }
    if (*p != '\\') return Fail();  // a control character
    scratch.assign(start, p);
    auto unit = [&](char32_t& value) {
        if (_end - p < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(p[i]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        p += 4;
        return true;
    };
    while (true) {
        if (p == _end) return Fail();
        const char c = *p;
        if (c == '"') break;
        if (static_cast<unsigned char>(c) < 0x20) return Fail();
        if (c != '\\') {
            scratch += c;
            ++p;
            continue;
        }
        if (++p == _end) return Fail();
        const char escape = *p++;
        switch (escape) {
            case '"':
            case '\\':
            case '/':
                scratch += escape;
                continue;
            case 'b':
                scratch += '\b';
                continue;
            case 'f':
                scratch += '\f';
                continue;
            case 'n':
                scratch += '\n';
                continue;
            case 'r':
                scratch += '\r';
                continue;
            case 't':
                scratch += '\t';
                continue;
            case 'u':
                break;
            default:
                return Fail();
        }
        char32_t codePoint = 0;
        if (!unit(codePoint)) return Fail();
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return Fail();
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            char32_t low = 0;
            if (_end - p < 2 || p[0] != '\\' || p[1] != 'u') return Fail();
            p += 2;
            if (!unit(low) || low < 0xDC00 || low > 0xDFFF) return Fail();
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        Utf8Text::Append(scratch, codePoint);
    }
    out = scratch;
    _p = p + 1;
    return true;
}

bool JsonReader::ReadString(std::string& out) {
    std::string_view view;
    if (!ReadStringView(view, out)) return false;
    // `out` served as the scratch, so a decoded string is already in place and only a view of the
    // input needs copying.
    if (view.data() != out.data()) out.assign(view);
    return true;
}

bool JsonReader::ReadInt(int& out) {
    NumberValue n;
    if (!ReadNumber(n)) return false;
    // Numbers without a minus sign arrive as Unsigned and those with one as Integer, so each kind
    // has its own range check. "5.0" and "5e0" arrive as Float and fail.
    if (n.kind == Number::Unsigned && n.u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(n.u);
        return true;
    }
    if (n.kind == Number::Integer && n.i >= std::numeric_limits<int>::min() && n.i <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(n.i);
        return true;
    }
    return Fail();
}

bool JsonReader::ReadFloat(float& out) {
    NumberValue n;
    if (!ReadNumber(n)) return false;
    switch (n.kind) {
        case Number::Unsigned:
            out = static_cast<float>(n.u);
            break;
        case Number::Integer:
            out = static_cast<float>(n.i);
            break;
        case Number::Float:
            out = NearestFloat(n.d);
            break;
    }
    return true;
}

bool JsonReader::ReadBool(bool& out) {
    SkipSpace();
    if (_p != _end && *_p == 't') {
        if (!Literal("true")) return false;
        out = true;
        return true;
    }
    if (!Literal("false")) return false;
    out = false;
    return true;
}

bool JsonReader::ReadText(std::string& out, bool& isNull) {
    isNull = TryNull();
    if (isNull) return true;
    // TryNull gives false both when no null stands here and when the word is misspelt, as in
    // "nul"; the flag marks the second case.
    if (_failed) return false;
    return ReadString(out);
}

bool JsonReader::TryNull() {
    if (!Peek('n')) return false;
    return Literal("null");
}

bool JsonReader::BeginObject() {
    return Expect('{');
}

bool JsonReader::BeginArray() {
    return Expect('[');
}

// Steps to the next item, or past the closing bracket. A comma is required before each item but
// the first. A trailing comma passes here, but the read that follows meets the bracket and fails.
bool JsonReader::NextInList(char close, bool& first) {
    SkipSpace();
    if (_p == _end) return Fail();
    if (*_p == close) {
        ++_p;
        first = false;
        return false;
    }
    if (first) {
        first = false;
        return true;
    }
    if (*_p != ',') return Fail();
    ++_p;
    return true;
}

bool JsonReader::NextMember(std::string_view& key, bool& first) {
    if (!NextInList('}', first)) return false;
    // A key with escapes is decoded into _keyScratch, so its view holds only until the next such
    // key, including one in a nested object.
    return ReadStringView(key, _keyScratch) && Expect(':');
}

bool JsonReader::NextElement(bool& first) {
    return NextInList(']', first);
}

// Iterative, so that no depth of nesting in data the game ignores can exhaust the stack.
bool JsonReader::Skip() {
    std::vector<char> open;  // the closing bracket of each open container
    std::vector<bool> first;
    // A separate scratch leaves _keyScratch alone, so the key of the member being skipped stays
    // readable.
    std::string scratch;
    while (true) {
        // One value, or the opening of a container.
        SkipSpace();
        if (_p == _end) return Fail();
        const char c = *_p;
        if (c == '{' || c == '[') {
            ++_p;
            open.push_back(c == '{' ? '}' : ']');
            first.push_back(true);
        } else if (c == '"') {
            std::string_view ignored;
            if (!ReadStringView(ignored, scratch)) return false;
        } else if (c == 't') {
            if (!Literal("true")) return false;
        } else if (c == 'f') {
            if (!Literal("false")) return false;
        } else if (c == 'n') {
            if (!Literal("null")) return false;
        } else {
            NumberValue n;
            if (!ReadNumber(n)) return false;
        }
        // Close what ends here, then stand before the next value.
        while (!open.empty()) {
            // vector<bool> has no real bool to bind a reference to, hence the local copy.
            bool isFirst = first.back();
            const bool more = NextInList(open.back(), isFirst);
            first.back() = false;
            if (_failed) return false;
            // A closed container is itself a finished value of its parent, so the loop goes on
            // there. In [[1],2] the first bracket closes the inner list, then the comma leads to
            // 2.
            if (!more) {
                open.pop_back();
                first.pop_back();
                continue;
            }
            if (open.back() == '}') {
                std::string_view ignored;
                if (!ReadStringView(ignored, scratch) || !Expect(':')) return false;
            }
            break;
        }
        if (open.empty()) return true;
    }
}
