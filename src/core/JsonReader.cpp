#include "core/JsonReader.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/Utf8Text.h"

namespace {

// Doubles at or beyond the midpoint between FLT_MAX and 2^128 round to infinity.
constexpr double kFloatOverflow = 3.4028235677973366e38;

float NearestFloat(double d) {
    if (std::fabs(d) <= static_cast<double>(FLT_MAX)) return static_cast<float>(d);
    const float limit = std::fabs(d) < kFloatOverflow ? FLT_MAX : std::numeric_limits<float>::infinity();
    return d < 0 ? -limit : limit;
}

}  // namespace

bool JsonReader::Parse(std::string_view text, RootReader read, void* context) {
    Value root;
    if (Utf8Text::IsValid(text)) {
        root = Value::parse(text.begin(), text.end(), nullptr, false);
    } else {
        const std::string clean = Utf8Text::Sanitize(text);
        root = Value::parse(clean.begin(), clean.end(), nullptr, false);
    }
    if (root.is_discarded()) return false;
    return read(context, root);
}

bool JsonReader::ReadInt(const Value& value, int& out) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(n);
        return true;
    }
    return false;
}

bool JsonReader::ReadFloat(const Value& value, float& out) {
    if (value.is_number_unsigned()) {
        out = static_cast<float>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        out = static_cast<float>(value.get<int64_t>());
    } else if (value.is_number_float()) {
        out = NearestFloat(value.get<double>());
    } else {
        return false;
    }
    return true;
}

bool JsonReader::ReadBool(const Value& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool JsonReader::ReadText(const Value& value, std::string& out, bool& isNull) {
    isNull = value.is_null();
    if (isNull) return true;
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

bool JsonReader::IsNull(const Value& value) {
    return value.is_null();
}
bool JsonReader::IsObject(const Value& value) {
    return value.is_object();
}
bool JsonReader::IsArray(const Value& value) {
    return value.is_array();
}
size_t JsonReader::Size(const Value& array) {
    return array.size();
}
const JsonReader::Value& JsonReader::At(const Value& array, size_t index) {
    return array[index];
}

bool JsonReader::ForEachMember(const Value& object, MemberReader read, void* context) {
    for (const auto& [key, value] : object.items()) {
        if (!read(context, key, value)) return false;
    }
    return true;
}
