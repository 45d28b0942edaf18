#pragma once

#include <string>

namespace engine {

// Number texts of the interface, the same on every device whatever its locale.
namespace NumberText {

// "#,#": digits grouped by threes with "," when the count is above 0 (1234567 -> "1,234,567");
// 0 and negatives as plain decimal ("0", "-1234"), so a count never shows as an empty text.
std::string Count(long long value);
// "0.00": two decimals with "." as the point, rounded half away from zero (37.5 -> "37.50").
std::string TwoDecimals(double value);

}  // namespace NumberText

}  // namespace engine
