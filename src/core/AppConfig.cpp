/*
 * Turns a JSON text and optional environment overrides into one checked set of settings, then
 * holds that set for the process. Parse does the central work: ReadFile takes the values out of
 * the JSON as text, environment values replace them, and IsGood tests the result before an
 * AppConfig is filled. LoadFile feeds Parse from disk, while LoadForGame and
 * LoadDevelopmentDefault choose the path and the environment and install the outcome. The
 * installed copy is a single static optional behind Install, Current and IsInstalled. A failed
 * load returns before Install, so whatever was installed earlier stays in force.
 */
#include "core/AppConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/LoadingWindows.h"
#include "core/ValueText.h"

namespace {

// These values index both kSettings and Values, so a new setting needs its place here, a row at
// the same position in kSettings and a case in IsGood; without the case, the default branch
// rejects whatever value it is given.
enum SettingIndex { kPassword, kFileKey, kSalt, kServer, kWebHost, kCaBundle, kTimeout, kSettingCount };

struct Setting {
    const char* key;
    const char* variable;
    const char* form;  // what the error line says a good value looks like
};

// Rows stand in the order of SettingIndex. A row too few would still compile and leave null
// pointers in the last entry.
constexpr Setting kSettings[kSettingCount] = {
    {"valueCipherPassword", "TV_VALUE_CIPHER_PASSWORD", "must be 16 characters of a-z and _"},
    {"fileCipherKey", "TV_FILE_CIPHER_KEY", "must be 32 characters of A-Z, a-z, 0-9 and _"},
    {"checkValueSalt", "TV_CHECK_VALUE_SALT", "must be 10 printable ASCII characters"},
    {"serverAddress", "TV_SERVER_ADDRESS", "must be an https://host[:port][/path] address"},
    {"webHost", "TV_WEB_HOST", "must be a host name without scheme, port or path"},
    {"caBundlePath", "TV_CA_BUNDLE", "names no readable file"},
    {"requestTimeoutSeconds", "TV_REQUEST_TIMEOUT_SECONDS", "must be a whole number of seconds from 1 to 300"},
};

constexpr int kMaxTimeoutSeconds = 300;

// Plain range tests do not depend on the locale, and bytes above 127 fall outside them whether
// char is signed or not.
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetterOrDigit(char c) {
    return IsLower(c) || (c >= 'A' && c <= 'Z') || IsDigit(c);
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsPathChar(char c) {
    return IsLetterOrDigit(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
}

template <typename Pred>
bool All(std::string_view text, Pred pred) {
    // An empty text passes, so callers that need content test the size or emptiness themselves.
    for (char c : text) {
        if (!pred(c)) return false;
    }
    return true;
}

// Builds lines such as "configuration: webHost (TV_WEB_HOST) is missing". Pass only fixed wording
// or a source name as `what`, never the value, because the result is shown to the user.
std::string Problem(SettingIndex i, std::string_view what) {
    return "configuration: " + std::string(kSettings[i].key) + " (" + kSettings[i].variable + ") " + std::string(what);
}

// Labels of letters, digits and inner hyphens joined by dots.
bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t start = 0;
    while (true) {
        // Each turn checks one label and moves past its dot. "a..b" fails on the empty label
        // between the dots, and "a." fails because the last label is empty.
        const size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == host.npos ? host.npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!All(label, [](char c) { return IsLetterOrDigit(c) || c == '-'; })) return false;
        if (dot == host.npos) return true;
        start = dot + 1;
    }
}

bool IsPort(std::string_view port) {
    // The limit of five digits keeps the number at 99999 or less before it is converted; the range
    // test then turns away 0 and 65536.
    if (port.empty() || port.size() > 5 || !All(port, IsDigit)) return false;
    const int n = ValueText::ToInt(port).value_or(0);
    return n >= 1 && n <= 65535;
}

// https://host[:port][/path] with a host name or a bracketed IPv6 address; no user, query or fragment.
bool IsServerAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.substr(0, scheme.size()) != scheme) return false;
    const std::string_view rest = address.substr(scheme.size());
    const size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (slash != rest.npos && !All(rest.substr(slash), IsPathChar)) return false;

    std::string_view host = authority;
    // An IPv6 address has colons of its own, so it must be handled before the search for the
    // port's colon. With "[::1]:8443" the bracket closes at 4, the host is "::1" and ":8443"
    // remains for the port test.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == authority.npos) return false;
        host = authority.substr(1, close - 1);
        authority = authority.substr(close + 1);
        if (host.empty() || !All(host, [](char c) { return IsHex(c) || c == ':' || c == '.'; })) return false;
        return authority.empty() || (authority.front() == ':' && IsPort(authority.substr(1)));
    }
    const size_t colon = authority.find(':');
    // The first colon starts the port, so "user:pw@host" fails here because "pw@host" is no
    // number. An address with no host, such as ":443", passes this test but fails in IsHostName.
    if (colon != authority.npos) {
        if (!IsPort(authority.substr(colon + 1))) return false;
        host = authority.substr(0, colon);
    }
    return IsHostName(host);
}

bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a bad path as false instead of throwing. Opening the file as
    // well shows that the process may read it.
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
}

bool IsGood(SettingIndex i, const std::string& value) {
    switch (i) {
        case kPassword:
            return value.size() == 16 && All(value, [](char c) { return IsLower(c) || c == '_'; });
        case kFileKey:
            return value.size() == 32 && All(value, [](char c) { return IsLetterOrDigit(c) || c == '_'; });
        case kSalt:
            return value.size() == 10 && All(value, [](char c) { return c >= 32 && c <= 126; });
        case kServer:
            return IsServerAddress(value);
        case kWebHost:
            return IsHostName(value);
        case kCaBundle:
            return value.empty() || IsReadableFile(value);
        case kTimeout: {
            // At most three digits are converted, so the number cannot overflow. "-5", "1000" and
            // an empty text all become 0, which the range test rejects.
            const int n = value.size() <= 3 && All(value, IsDigit) ? ValueText::ToInt(value).value_or(0) : 0;
            return n >= 1 && n <= kMaxTimeoutSeconds;
        }
        default:
            return false;
    }
}

using Values = std::optional<std::string>[kSettingCount];

// Only the names of settings ever reach an error line; an unknown key is named only when it looks like
// a setting name.
bool ReadFile(std::string_view text, std::string_view source, Values& values, std::string& error) {
    // The last argument turns exceptions off; malformed text then gives a discarded value, which
    // the next test catches.
    const auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "configuration: " + std::string(source) + " is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        if (!key.empty() && key.front() == '_') continue;  // remarks
        int found = -1;
        for (int i = 0; i < kSettingCount; ++i) {
            if (key == kSettings[i].key) found = i;
        }
        if (found < 0) {
            const bool nameable = key.size() <= 64 && All(key, [](char c) { return IsLetterOrDigit(c) || c == '_'; });
            error = "configuration: unknown setting " + (nameable ? key : std::string("(unnamed)")) + " in " +
                    std::string(source);
            return false;
        }
        const auto index = static_cast<SettingIndex>(found);
        if (index == kTimeout) {
            // A fraction such as 30.5 or a quoted "30" is refused here. An accepted number is
            // stored as text so that file and environment values go through the same check in
            // IsGood.
            if (!value.is_number_integer()) {
                error = Problem(index, kSettings[index].form);
                return false;
            }
            values[index] = std::to_string(value.get<long long>());
        } else if (value.is_string()) {
            values[index] = value.get<std::string>();
        } else {
            error = Problem(index, "must be a text in " + std::string(source));
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<AppConfig> AppConfig::Parse(std::string_view text, std::string_view source,
                                          const Environment& environment, std::string& error) {
    Values values;
    if (!ReadFile(text, source, values, error)) return std::nullopt;
    for (int i = 0; i < kSettingCount; ++i) {
        // An empty Environment function is allowed and acts like NoEnvironment. Since an empty
        // variable is ignored, the environment cannot clear a caBundlePath given in the file; it
        // can only replace it.
        auto value = environment ? environment(kSettings[i].variable) : std::nullopt;
        if (value && !value->empty()) values[i] = std::move(value);
    }
    // Checking starts only after the overrides are in, so a badly formed text in the file does no
    // harm when a variable replaces it. A wrong JSON type still fails, because ReadFile has
    // already returned by then. The first problem in table order is the one reported.
    for (int i = 0; i < kSettingCount; ++i) {
        const auto index = static_cast<SettingIndex>(i);
        if (!values[i] && index != kCaBundle) {
            error = Problem(index, "is missing");
            return std::nullopt;
        }
        if (values[i] && !IsGood(index, *values[i])) {
            error = Problem(index, kSettings[i].form);
            return std::nullopt;
        }
    }

    AppConfig c;
    c._valueCipherPassword = *values[kPassword];
    c._fileCipherKey = *values[kFileKey];
    c._checkValueSalt = *values[kSalt];
    c._serverAddress = *values[kServer];
    while (c._serverAddress.back() == '/') c._serverAddress.pop_back();
    c._webHost = *values[kWebHost];
    c._caBundlePath = values[kCaBundle].value_or("");
    // IsGood has already converted this text and found it in range, so the fallback of 0 is not
    // reached.
    c._requestTimeoutSeconds = ValueText::ToInt(*values[kTimeout]).value_or(0);
    return c;
}

std::optional<AppConfig> AppConfig::LoadFile(const std::string& path, const Environment& environment,
                                             std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`. It therefore passes this test and
    // Parse reports it as not being a JSON object.
    if (!in) {
        error = "configuration: cannot read " + path;
        return std::nullopt;
    }
    return Parse(text.str(), path, environment, error);
}

AppConfig::Environment AppConfig::ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // A string_view need not end in a null character, which getenv requires, hence the copy.
        // The variable is read at each call, not when the function object is made.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

AppConfig::Environment AppConfig::NoEnvironment() {
    return [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
}

bool AppConfig::LoadForGame(const std::string& defaultPath, std::string& error) {
    const auto env = ProcessEnvironment();
    const auto named = env("TV_CONFIG_FILE");
    // The path is used as given, so a relative one depends on the working directory. An empty
    // TV_CONFIG_FILE counts as unset.
    const std::string path = named && !named->empty() ? *named : defaultPath;
    auto config = LoadFile(path, env, error);
    if (!config) return false;
    Install(std::move(*config));
    return true;
}

std::string AppConfig::DevelopmentDefaultPath() {
    const char* assets = std::getenv("TV_ASSETS_DIR");
    const std::string dir = assets && *assets ? assets : "assets";
    return dir + "/config/development.json";
}

bool AppConfig::LoadDevelopmentDefault(std::string& error) {
    // TV_ASSETS_DIR can still move the file, but no variable changes a setting inside it, so the
    // same file gives the same configuration on each machine.
    auto config = LoadFile(DevelopmentDefaultPath(), NoEnvironment(), error);
    if (!config) return false;
    Install(std::move(*config));
    return true;
}

namespace {

// A static inside a function is built on first use, so code running during static initialisation
// can already call Current or IsInstalled.
std::optional<AppConfig>& Installed() {
    static std::optional<AppConfig> config;
    return config;
}

}  // namespace

void AppConfig::Install(AppConfig config) {
    // The password must be handed over before the move below, which may leave config's strings
    // empty.
    LoadingWindows::SetHeldPassword(config._valueCipherPassword);
    Installed() = std::move(config);
}

const AppConfig& AppConfig::Current() {
    static const AppConfig empty;
    // A reference taken before the first Install refers to the empty object and keeps showing
    // empty settings, so call Current again after installing.
    return Installed() ? *Installed() : empty;
}

bool AppConfig::IsInstalled() {
    return Installed().has_value();
}
