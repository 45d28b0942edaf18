#include "engine/kernel/FieldValue.h"

namespace engine {

bool ReadVectorField(const Json& value, float* out, int count, FieldContext& context) {
    const char* expected = count == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]";
    if (!value.is_array() || value.size() < 2 || value.size() > static_cast<std::size_t>(count)) {
        return context.Fail(expected);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return context.Fail(expected);
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace engine
