/*
 * Checks how AppConfig turns a JSON text and environment variables into settings, and what it says
 * when it refuses them. Parse receives the text, a file name for its messages, a lookup function
 * for variables and a string for the error. Most tests start from kGoodFile and alter a setting
 * through WithLine or EnvOf, so a refusal can be traced to that change. Passing the lookup in
 * keeps variables set on the machine out of the Parse tests.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/AppConfig.h"
#include "core/Constant.h"
#include "core/Held.h"
#include "core/LoadingWindows.h"

namespace {

// The text values have the exact lengths the rules ask for: 16, 32 and 10 characters. The timeout
// stands last and has no comma after it, so lines that replace it must have none, while lines for
// other settings need one. The address ends in a slash on purpose, for the test that expects it to
// be removed.
const std::string kGoodFile = R"({
  "_comment": "test",
  "valueCipherPassword": "abcd_efgh_ijklmn",
  "fileCipherKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ_01234",
  "checkValueSalt": "salt_12345",
  "serverAddress": "https://platform.test:8443/api/",
  "webHost": "www.platform.test",
  "requestTimeoutSeconds": 20
})";

AppConfig::Environment EnvOf(std::map<std::string, std::string> vars) {
    // Captures the map by value, so the returned function stays valid after the argument is gone.
    // A variable set to an empty text is returned as such, not as nullopt, which lets a test tell
    // empty from unset.
    return [vars](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// The file text with one setting's line replaced (or removed when `line` is empty).
std::string WithLine(const std::string& key, const std::string& line) {
    std::string text = kGoodFile;
    // The key must occur in kGoodFile; otherwise find gives npos and replace throws
    // std::out_of_range.
    const size_t start = text.find("\"" + key + "\"");
    // The line break itself is kept, so removing a setting leaves a blank line, which JSON
    // permits.
    const size_t end = text.find('\n', start);
    text.replace(start, end - start, line);
    return text;
}

TEST(AppConfig, ShippedDevelopmentDefaultLoadsAndInstalls) {
    std::string error;
    // Must come first: the checks below read the configuration that this call installs, both
    // directly and through Constant, LoadingWindows and HeldInt.
    ASSERT_TRUE(AppConfig::LoadDevelopmentDefault(error)) << error;
    const AppConfig& c = AppConfig::Current();
    EXPECT_TRUE(AppConfig::IsInstalled());
    EXPECT_EQ(c.ValueCipherPassword().size(), 16u);
    EXPECT_EQ(c.FileCipherKey().size(), 32u);
    EXPECT_EQ(c.CheckValueSalt().size(), 10u);
    EXPECT_TRUE(c.ServerAddress().starts_with("https://"));
    EXPECT_EQ(Constant::DefalutAppName(), c.ValueCipherPassword());
    EXPECT_EQ(Constant::DefalutIconName(), c.FileCipherKey());
    EXPECT_EQ(LoadingWindows::HeldKey(), LoadingWindows::KeyFromPassword(c.ValueCipherPassword()));
    HeldInt value = 5;
    // The held value is encrypted as its decimal text, so 5 must give the same cipher as the text
    // "5" under the installed password. Comparing ciphers works only while equal input gives equal
    // output.
    EXPECT_EQ(value.Cipher(), LoadingWindows::Encrypt("5", Constant::DefalutAppName()));
}

TEST(AppConfig, EnvironmentOverridesTheFile) {
    std::string error;
    // The timeout of 300 is the highest one allowed, and the colons inside the brackets of the
    // IPv6 address must not be mistaken for the start of a port.
    const auto c = AppConfig::Parse(kGoodFile, "test.json",
                                    EnvOf({{"TV_WEB_HOST", "other.test"},
                                           {"TV_REQUEST_TIMEOUT_SECONDS", "300"},
                                           {"TV_SERVER_ADDRESS", "https://[::1]:9443"},
                                           {"TV_CHECK_VALUE_SALT", ""}}),
                                    error);
    ASSERT_TRUE(c.has_value()) << error;
    EXPECT_EQ(c->WebHost(), "other.test");
    EXPECT_EQ(c->RequestTimeoutSeconds(), 300);
    EXPECT_EQ(c->ServerAddress(), "https://[::1]:9443");
    EXPECT_EQ(c->CheckValueSalt(), "salt_12345");  // an empty variable counts as unset
    // Neither the file nor the environment gives a bundle, and that is accepted: the setting is
    // optional and stays empty.
    EXPECT_EQ(c->CaBundlePath(), "");
}

TEST(AppConfig, ServerAddressLosesItsTrailingSlash) {
    std::string error;
    const auto c = AppConfig::Parse(kGoodFile, "test.json", AppConfig::NoEnvironment(), error);
    ASSERT_TRUE(c.has_value()) << error;
    // Only the final slash goes; the port and the rest of the path stay.
    EXPECT_EQ(c->ServerAddress(), "https://platform.test:8443/api");
}

TEST(AppConfig, BadSettingGivesOneLineNamingItButNotItsValue) {
    // Each prefix names a setting both as the file spells it and as the environment does, so the
    // message helps whichever source was used.
    const std::string password = "configuration: valueCipherPassword (TV_VALUE_CIPHER_PASSWORD) ";
    const std::string key = "configuration: fileCipherKey (TV_FILE_CIPHER_KEY) ";
    const std::string salt = "configuration: checkValueSalt (TV_CHECK_VALUE_SALT) ";
    const std::string server = "configuration: serverAddress (TV_SERVER_ADDRESS) ";
    const std::string host = "configuration: webHost (TV_WEB_HOST) ";
    const std::string timeout = "configuration: requestTimeoutSeconds (TV_REQUEST_TIMEOUT_SECONDS) ";
    const std::string passwordForm = password + "must be 16 characters of a-z and _";
    const std::string serverForm = server + "must be an https://host[:port][/path] address";
    const std::string hostForm = host + "must be a host name without scheme, port or path";
    const std::string timeoutForm = timeout + "must be a whole number of seconds from 1 to 300";
    // Each row breaks one setting, often by the smallest step: a password of 15 characters, a key
    // of 31, a salt of 11, timeouts of 0 and 301 around the range 1 to 300. The escaped tab in the
    // second salt keeps the length at 10, so only the rule on printable characters can refuse it.
    // Port 99999 is above the highest possible port, 65535. The quoted "20" shows that the file
    // must give the timeout as a number, although a variable gives it as text.
    const struct {
        std::string key;
        std::string line;
        std::string error;
    } cases[] = {
        {"valueCipherPassword", "", password + "is missing"},
        {"valueCipherPassword", R"("valueCipherPassword": "abcd_efgh_ijklm",)", passwordForm},
        {"valueCipherPassword", R"("valueCipherPassword": "Abcd_efgh_ijklmn",)", passwordForm},
        {"valueCipherPassword", R"("valueCipherPassword": 1234,)", password + "must be a text in test.json"},
        {"fileCipherKey", R"("fileCipherKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123",)",
         key + "must be 32 characters of A-Z, a-z, 0-9 and _"},
        {"fileCipherKey", R"("fileCipherKey": "ABCDEFGHIJKLMNOPQRSTUVWXYZ-01234",)",
         key + "must be 32 characters of A-Z, a-z, 0-9 and _"},
        {"checkValueSalt", R"("checkValueSalt": "salt_123456",)", salt + "must be 10 printable ASCII characters"},
        {"checkValueSalt", R"("checkValueSalt": "salt\t12345",)", salt + "must be 10 printable ASCII characters"},
        {"serverAddress", R"("serverAddress": "http://platform.test",)", serverForm},
        {"serverAddress", R"("serverAddress": "https://",)", serverForm},
        {"serverAddress", R"("serverAddress": "https://user@platform.test",)", serverForm},
        {"serverAddress", R"("serverAddress": "https://platform.test/x?y=1",)", serverForm},
        {"serverAddress", R"("serverAddress": "https://platform.test:99999",)", serverForm},
        {"webHost", R"("webHost": "https://www.platform.test",)", hostForm},
        {"webHost", R"("webHost": "www.platform.test/x",)", hostForm},
        {"webHost", R"("webHost": "www.platform.test:8080",)", hostForm},
        {"webHost", R"("webHost": "-bad.test",)", hostForm},
        {"webHost", "", host + "is missing"},
        {"requestTimeoutSeconds", R"("requestTimeoutSeconds": 0)", timeoutForm},
        {"requestTimeoutSeconds", R"("requestTimeoutSeconds": 301)", timeoutForm},
        {"requestTimeoutSeconds", R"("requestTimeoutSeconds": -5)", timeoutForm},
        {"requestTimeoutSeconds", R"("requestTimeoutSeconds": "20")", timeoutForm},
        {"requestTimeoutSeconds", R"("requestTimeoutSeconds": 2.5)", timeoutForm},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AppConfig::Parse(WithLine(c.key, c.line), "test.json", AppConfig::NoEnvironment(), error))
            << c.line;
        // Comparing the whole message, not a part of it, also proves that no second problem and no
        // rejected value was added.
        EXPECT_EQ(error, c.error) << c.line;
    }
}

TEST(AppConfig, BadEnvironmentValueIsNamedToo) {
    std::string error;
    // The file holds a good key, so this also shows that a bad variable is an error and does not
    // fall back to the file.
    EXPECT_FALSE(AppConfig::Parse(kGoodFile, "test.json", EnvOf({{"TV_FILE_CIPHER_KEY", "short"}}), error));
    EXPECT_NE(error.find("TV_FILE_CIPHER_KEY"), std::string::npos);
    // The rejected value must not appear in the message, since settings such as this key are
    // secret.
    EXPECT_EQ(error.find("short"), std::string::npos);
    // Common number parsers accept a leading plus sign, so a plain conversion would let this
    // through; only digits are allowed.
    EXPECT_FALSE(AppConfig::Parse(kGoodFile, "test.json", EnvOf({{"TV_REQUEST_TIMEOUT_SECONDS", "+20"}}), error));
    EXPECT_NE(error.find("TV_REQUEST_TIMEOUT_SECONDS"), std::string::npos);
}

TEST(AppConfig, FileProblems) {
    // The last row misspells webHost, which leaves the real setting absent as well; the message
    // must still name the unknown one, as that points to the typing error.
    const struct {
        std::string text;
        const char* named;
    } cases[] = {
        {"not json", "test.json is not a JSON object"},
        {"[1]", "test.json is not a JSON object"},
        {WithLine("webHost", R"("webHots": "x",)"), "unknown setting webHots"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AppConfig::Parse(c.text, "test.json", AppConfig::NoEnvironment(), error).has_value());
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AppConfig::LoadFile("/nonexistent/tv.json", AppConfig::NoEnvironment(), error).has_value());
    EXPECT_NE(error.find("cannot read /nonexistent/tv.json"), std::string::npos) << error;
}

TEST(AppConfig, CaBundleMustBeAReadableFile) {
    // The process id in the name keeps test processes that run at the same time from sharing the
    // file.
    const auto path =
        std::filesystem::temp_directory_path() / ("tv_app_config_ca_" + std::to_string(::getpid()) + ".pem");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Parse looks at it. A lone header line is enough, as the content is not checked as a
    // certificate here.
    std::ofstream(path) << "-----BEGIN CERTIFICATE-----\n";
    std::string error;
    const auto good = AppConfig::Parse(kGoodFile, "test.json", EnvOf({{"TV_CA_BUNDLE", path.string()}}), error);
    // Removed before the assertion, which would leave the test early on failure and the file
    // behind. The same path then serves below as a file that does not exist.
    std::filesystem::remove(path);
    ASSERT_TRUE(good.has_value()) << error;
    EXPECT_EQ(good->CaBundlePath(), path.string());

    EXPECT_FALSE(AppConfig::Parse(kGoodFile, "test.json", EnvOf({{"TV_CA_BUNDLE", path.string()}}), error));
    EXPECT_NE(error.find("TV_CA_BUNDLE"), std::string::npos);
    // A directory exists at its path, so a check for existence alone would wrongly accept it.
    EXPECT_FALSE(AppConfig::Parse(kGoodFile, "test.json",
                                  EnvOf({{"TV_CA_BUNDLE", std::filesystem::temp_directory_path().string()}}), error));
}

}  // namespace
