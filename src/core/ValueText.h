#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text forms of values, independent of the process locale.
namespace ValueText {

// Decimal digits with a leading "-" for negatives.
std::string FromInt(int value);
// General format with at most 7 significant digits, "." as the decimal point, exponent form
// (E, sign, at least two digits) when the first digit's exponent is below -4 or at least 7.
std::string FromFloat(float value);
std::string FromBool(bool value);

std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

}  // namespace ValueText
