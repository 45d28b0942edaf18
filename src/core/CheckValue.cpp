/*
 * Computes MD5 digests as hexadecimal text, and check values by hashing a text joined with a salt.
 * The one-argument overload takes the salt from the current configuration and passes it to the
 * other, which ends in Md5Sum.
 */
#include "core/CheckValue.h"

#include <openssl/evp.h>

#include "core/AppConfig.h"

std::string CheckValue::Md5Sum(std::string_view strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        return std::string();
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x4F becomes "4f".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0xF];
    }
    return out;
}

std::string CheckValue::GetParameterCheckSum(std::string_view str) {
    return GetParameterCheckSum(str, AppConfig::Current().CheckValueSalt());
}

std::string CheckValue::GetParameterCheckSum(std::string_view str, std::string_view salt) {
    std::string salted;
    salted.reserve(str.size() + salt.size());
    salted.append(str).append(salt);
    return Md5Sum(salted);
}
