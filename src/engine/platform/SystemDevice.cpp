/*
 * Supplies an identifier that lasts between runs, a language name, and a way to open links in
 * another program. The identifier comes from the environment, the cached value, the stored file or
 * a new draw, tried in that order. Opening a link starts a child process, whose id stays in
 * _openers until ReapOpeners collects it.
 */
#include "engine/platform/SystemDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 0x7f are in a signed char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// An identifier we made ourselves: hex digits and dashes, of a sane length.
bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0 || c == '-'; });
}

// Four random 32-bit words give 8 hex digits each, joined by three dashes: 35 characters, within
// the 64 that IsIdentifier accepts when the file is read back.
std::string NewIdentifier() {
    std::random_device source;
    std::array<uint32_t, 4> words{};
    for (uint32_t& word : words) {
        word = source();
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            id += '-';
        }
        // The highest digit comes first and leading zeros are kept: the word 0x1f becomes
        // "0000001f".
        for (int shift = 28; shift >= 0; shift -= 4) {
            id += kHex[(words[i] >> shift) & 0xF];
        }
    }
    return id;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

SystemDevice::SystemDevice(FileStore& files, std::string urlOpener) : _files(files), _urlOpener(std::move(urlOpener)) {}

SystemDevice::~SystemDevice() {
    // Collects only openers that have already exited; waiting here would hold up destruction for
    // as long as an opener runs.
    ReapOpeners(false);
}

std::string SystemDevice::UniqueIdentifier() const {
    // The override is neither checked nor cached, so it leaves the stored identifier untouched.
    if (const char* forced = std::getenv("TV_DEVICE_ID"); forced != nullptr && *forced != '\0') {
        return forced;
    }
    if (!_identifier.empty()) {
        return _identifier;
    }
    if (std::optional<std::string> stored = _files.Read(kIdentifierFile)) {
        std::string id = Trimmed(*stored);
        if (IsIdentifier(id)) {
            _identifier = id;
            return _identifier;
        }
        Log::Error("The device identifier file is damaged; making a new identifier");
    }
    // Cached before the write, so later calls return the same value even when storing it fails.
    _identifier = NewIdentifier();
    if (!_files.WriteAtomic(kIdentifierFile, _identifier + "\n")) {
        // Still usable for this run; the next run will not recognise this run's save.
        Log::Error("The device identifier could not be stored");
    }
    return _identifier;
}

std::string SystemDevice::SystemLanguage() const {
    // A variable set to an empty string counts as unset, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return LanguageOfLocale(value);
        }
    }
    return LanguageOfLocale("");
}

std::string SystemDevice::LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // For "zh_TW.UTF-8" the base is "zh_TW" and split is 2, which leads to ChineseTraditional.
    // With no separator split is npos, and the whole base is the language.
    const size_t split = base.find_first_of("_-");
    const std::string language = Lower(base.substr(0, split));
    const std::string territory = split == std::string_view::npos ? std::string() : Lower(base.substr(split + 1));
    if (language == "ko") {
        return "Korean";
    }
    if (language == "ja") {
        return "Japanese";
    }
    if (language == "fr") {
        return "French";
    }
    if (language == "zh") {
        const bool traditional = territory == "tw" || territory == "hk" || territory == "mo";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    return "English";
}

bool SystemDevice::IsOpenableUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The length must exceed the scheme's 8 characters, so that rest.front() below has a character
    // to read.
    if (url.size() <= kScheme.size() || Lower(url.substr(0, kScheme.size())) != kScheme) {
        return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    if (rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false;  // no host
    }
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

void SystemDevice::OpenUrl(std::string_view url) {
    ReapOpeners(false);
    if (!IsOpenableUrl(url)) {
        Log::Error("Refused to open a link that is not an https address");
        return;
    }
    // The URL is one argument of the opener; no shell ever sees it.
    std::string argument(url);
    std::array<char*, 3> argv{_urlOpener.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, _urlOpener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error("Cannot start " + _urlOpener + ": " + std::strerror(error));
        return;
    }
    _openers.push_back(child);
}

void SystemDevice::WaitForOpeners() {
    ReapOpeners(true);
}

void SystemDevice::ReapOpeners(bool wait) {
    // With WNOHANG, 0 means that the child still runs, so its id stays. A child just collected, or
    // one that cannot be waited for, is dropped: the system may give a collected id to another
    // process.
    std::erase_if(_openers, [wait](pid_t child) {
        int status = 0;
        pid_t done = ::waitpid(child, &status, wait ? 0 : WNOHANG);
        // An interrupted wait says nothing about the child, so it is repeated.
        while (done < 0 && errno == EINTR) {
            done = ::waitpid(child, &status, wait ? 0 : WNOHANG);
        }
        return done != 0;
    });
}

}  // namespace engine
