#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The reading rules of the game's JSON form, straight off the text: a reader stands before a value
// and each Read... consumes one, so records map from the text without building a document. Records
// read through JsonForm; these are its building blocks. Every Read... returns false for a value of
// the wrong JSON kind or broken text, and a failure ends the read.
//
// The grammar is strict JSON as nlohmann/json reads it: a leading byte-order mark is skipped, numbers
// without a fraction or exponent are integers unless beyond 64 bits, a number beyond the double range
// is broken text, \u escapes pair surrogates, and nothing but white space may follow the root.
class JsonReader {
public:
    // Reads `text` (ill-formed UTF-8 taken as U+FFFD) with `read`, which must consume the root value;
    // false when the text is not JSON or `read` fails. The read is all-or-nothing for callers, so a
    // text whose object repeats a key that `read` uses is read as nlohmann's document keeps it (the
    // last value of each key), through the document; see NoteRepeatedKey.
    using RootReader = bool (*)(void* context, JsonReader& reader);
    static bool Parse(std::string_view text, RootReader read, void* context);

    // An integral number within 32 bits; fractions, exponent forms and larger numbers fail.
    bool ReadInt(int& out);
    // Any number, to the nearest float.
    bool ReadFloat(float& out);
    bool ReadBool(bool& out);
    // A string, or null (`isNull` set, `out` untouched).
    bool ReadText(std::string& out, bool& isNull);

    // Consumes a null when one stands next.
    bool TryNull();
    // An object: BeginObject, then NextMember (with `first` true before the first member) until it
    // gives false; Failed() then tells broken text from the object's end.
    bool BeginObject();
    bool NextMember(std::string_view& key, bool& first);
    // An array: BeginArray, then NextElement before each element, likewise.
    bool BeginArray();
    bool NextElement(bool& first);
    // Skips one value of any kind and depth, checking its grammar.
    bool Skip();
    bool Failed() const { return _failed; }

    // A document keeps the last value of a repeated key. A record reader reads members as they come
    // and, on a key it uses coming twice, calls NoteRepeatedKey and fails; every failed read is then
    // run again in the exact mode, where a record reader first notes where the last value of each of
    // its keys stands (Position, after skipping all members) and then reads those (Seek).
    bool Exact() const { return _exact; }
    void NoteRepeatedKey() { _failed = true; }
    const char* Position() const { return _p; }
    void Seek(const char* position) { _p = position; }

private:
    JsonReader(std::string_view text, bool exact) : _p(text.data()), _end(text.data() + text.size()), _exact(exact) {}

    enum class Number { Unsigned, Integer, Float };
    struct NumberValue {
        Number kind = Number::Unsigned;
        uint64_t u = 0;
        int64_t i = 0;
        double d = 0.0;
    };

    void SkipSpace();
    bool Peek(char c);
    bool Expect(char c);
    bool Literal(std::string_view word);
    bool ReadNumber(NumberValue& out);
    bool ReadString(std::string& out);
    // A key or text without escapes is a view of the input; `scratch` holds a decoded one.
    bool ReadStringView(std::string_view& out, std::string& scratch);
    bool Fail() {
        _failed = true;
        return false;
    }
    bool NextInList(char close, bool& first);
    bool AtEndOfText();
    static bool ReadOnce(std::string_view text, RootReader read, void* context, bool exact);

    const char* _p;
    const char* _end;
    bool _exact;
    bool _failed = false;
    std::string _keyScratch;
};
