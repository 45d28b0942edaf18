#pragma once

#include <string>
#include <string_view>

// The check value that guards the save file and goes with every server request: MD5 over a text's
// UTF-8 bytes followed by the configured salt, as 32 lower-case hexadecimal digits.
class CheckValue {
public:
    // MD5 of the bytes, 32 lower-case hexadecimal digits, first byte first.
    static std::string Md5Sum(std::string_view strToEncrypt);
    // Md5Sum of the text followed directly by the check-value salt of the installed configuration.
    static std::string GetParameterCheckSum(std::string_view str);
    static std::string GetParameterCheckSum(std::string_view str, std::string_view salt);
};
