#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The game's settings that must not live in the source: cipher keys, the check-value salt and the
// platform's addresses. They come from a JSON configuration file, and TV_... environment variables
// override single settings (an empty variable counts as unset):
//
//     file key               environment                   form
//     valueCipherPassword    TV_VALUE_CIPHER_PASSWORD      16 characters of a-z and _
//     fileCipherKey          TV_FILE_CIPHER_KEY            32 characters of A-Z a-z 0-9 _
//     checkValueSalt         TV_CHECK_VALUE_SALT           10 printable ASCII characters
//     serverAddress          TV_SERVER_ADDRESS             https://host[:port][/path]
//     webHost                TV_WEB_HOST                   a host name (no scheme, port or path)
//     caBundlePath           TV_CA_BUNDLE                  a readable file, or empty for the system's
//     requestTimeoutSeconds  TV_REQUEST_TIMEOUT_SECONDS    1 to 300
//
// TV_CONFIG_FILE names the file in place of the caller's default. A missing or malformed setting
// fails the load with one line naming the setting, never its value; the game stops with that line
// rather than run under a wrong key. Values are never logged.
//
// Load the configuration before any held value is set: installing it sets the held-value key.
class AppConfig {
public:
    using Environment = std::function<std::optional<std::string>(std::string_view name)>;

    const std::string& ValueCipherPassword() const { return _valueCipherPassword; }
    const std::string& FileCipherKey() const { return _fileCipherKey; }
    const std::string& CheckValueSalt() const { return _checkValueSalt; }
    // Without a trailing "/".
    const std::string& ServerAddress() const { return _serverAddress; }
    const std::string& WebHost() const { return _webHost; }
    // Empty: the system's certificate store.
    const std::string& CaBundlePath() const { return _caBundlePath; }
    int RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }

    // Reads the file text (named `source` in errors) with `environment` overriding it, and checks every
    // setting. No value and `error` set on the first problem.
    static std::optional<AppConfig> Parse(std::string_view text, std::string_view source,
                                          const Environment& environment, std::string& error);
    static std::optional<AppConfig> LoadFile(const std::string& path, const Environment& environment,
                                             std::string& error);
    static Environment ProcessEnvironment();
    static Environment NoEnvironment();

    // The game's start: the file named by TV_CONFIG_FILE, else `defaultPath`, with the process
    // environment over it; installed when valid.
    static bool LoadForGame(const std::string& defaultPath, std::string& error);
    // The shipped development configuration, assets/config/development.json (under TV_ASSETS_DIR when
    // set), without environment overrides; installed when valid. For tests and local runs.
    static bool LoadDevelopmentDefault(std::string& error);
    static std::string DevelopmentDefaultPath();

    // Makes `config` the one the game reads (Constant, the ciphers) and sets the held-value key.
    static void Install(AppConfig config);
    // The installed configuration; before any install, every setting is empty.
    static const AppConfig& Current();
    static bool IsInstalled();

private:
    std::string _valueCipherPassword;
    std::string _fileCipherKey;
    std::string _checkValueSalt;
    std::string _serverAddress;
    std::string _webHost;
    std::string _caBundlePath;
    int _requestTimeoutSeconds = 0;
};
