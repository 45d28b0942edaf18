/*
 * Checks JSON numbers and coordinate arrays for the FieldValue readers, reporting bad data through
 * the context and returning false.
 */
#include "engine/kernel/FieldValue.h"

#include <cmath>

namespace engine {

bool ReadFloatField(const Json& value, double largest, double& out, FieldContext& context) {
    if (!value.is_number()) return context.Fail("expected a number");
    double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > largest) return context.Fail("number out of range");
    out = number;
    return true;
}

// With count 3, [4, 5] passes and leaves out[2] untouched, so the caller must fill it beforehand.
// A failure midway leaves earlier elements already written.
bool ReadVectorField(const Json& value, float* out, int count, FieldContext& context) {
    const char* expected = count == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]";
    if (!value.is_array() || value.size() < 2 || value.size() > static_cast<std::size_t>(count)) {
        return context.Fail(expected);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return context.Fail(expected);
        if (!FieldValue<float>::Read(value[i], out[i], context)) return false;
    }
    return true;
}

}  // namespace engine
