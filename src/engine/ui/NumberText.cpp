#include "engine/ui/NumberText.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace engine::NumberText {

std::string Count(long long value) {
    std::string digits = std::to_string(value);
    if (value <= 0) return digits;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string TwoDecimals(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Rounded in hundredths first, so that 0.125 gives 0.13 as the format promises, not the
    // binary neighbour's 0.12; then printed without the locale (snprintf's %f honours LC_NUMERIC).
    double hundredths = std::round(value * 100.0);
    bool negative = hundredths < 0.0;
    double magnitude = std::fabs(hundredths);
    double whole = std::floor(magnitude / 100.0);
    int cents = static_cast<int>(magnitude - whole * 100.0);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%s%.0f.%02d", negative ? "-" : "", whole, cents);
    return buffer;
}

}  // namespace engine::NumberText
