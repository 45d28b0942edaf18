#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// The reading rules of the game's JSON form for single values, on nlohmann/json without exceptions.
// Records read through JsonForm; these are its building blocks. Every Read... returns false for a
// value of the wrong JSON kind and leaves the target unchanged then.
class JsonReader {
public:
    using Value = nlohmann::json;
    using RootReader = bool (*)(void* context, const Value& root);
    using MemberReader = bool (*)(void* context, std::string_view key, const Value& value);

    // Parses strict JSON (ill-formed UTF-8 taken as U+FFFD) and hands the root to `read`; false when
    // the text is not JSON or `read` fails.
    static bool Parse(std::string_view text, RootReader read, void* context);

    // An integral number within 32 bits; fractions, exponent forms and larger numbers fail.
    static bool ReadInt(const Value& value, int& out);
    // Any number, to the nearest float.
    static bool ReadFloat(const Value& value, float& out);
    static bool ReadBool(const Value& value, bool& out);
    // A string, or null (`isNull` set, `out` untouched).
    static bool ReadText(const Value& value, std::string& out, bool& isNull);

    static bool IsNull(const Value& value);
    static bool IsObject(const Value& value);
    static bool IsArray(const Value& value);
    static size_t Size(const Value& array);
    static const Value& At(const Value& array, size_t index);
    // Calls `read` for each member of an object; stops with false at the first failure.
    static bool ForEachMember(const Value& object, MemberReader read, void* context);
};
