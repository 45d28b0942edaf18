/*
 * Checks what the desktop device reports about its surroundings and how it opens web addresses.
 * Language and identifier come from environment variables, with a file store behind the
 * identifier, so those tests pin the variables with ScopedEnv and use a MemoryFileStore as the
 * disk. Tests of opening an address swap the system's opener for a small script that records its
 * arguments, then wait for it before looking at the result.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/SystemDevice.h"
#include "support/LogCapture.h"
#include "support/MemoryFileStore.h"
#include "support/TempFolder.h"

namespace {

using engine::SystemDevice;
using support::MemoryFileStore;

// Sets (or clears, with nullopt) an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied before anything changes, since setenv may invalidate the pointer
    // getenv returned. A variable that was not set leaves _old empty, and the destructor then
    // unsets it again rather than setting it to "". Only the pointer to the name is kept, so the
    // name must outlive the object, as a literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(_name, value->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SystemDevice, LanguageFollowsTheLocale) {
    // The whole language part is compared, in any letter case, so "KO_kr" is Korean while "kok_IN"
    // is not. For Chinese the region picks the script: TW, HK and MO give the traditional one, CN,
    // SG or no region the simplified one. Languages outside the table's known ones fall back to
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"},
        {"ko", "Korean"},
        {"KO_kr", "Korean"},
        {"ja_JP.eucJP", "Japanese"},
        {"fr_CA.UTF-8@euro", "French"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO.UTF-8", "ChineseTraditional"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"en_US.UTF-8", "English"},
        {"de_DE", "English"},
        {"kok_IN", "English"},  // Konkani, not Korean
        {"C", "English"},
        {"POSIX", "English"},
        {"", "English"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(SystemDevice::LanguageOfLocale(locale), language) << locale;
    }
}

TEST(SystemDevice, LanguageVariablesApplyInPrecedence) {
    MemoryFileStore files;
    SystemDevice device(files);
    {
        ScopedEnv all("LC_ALL", "ja_JP.UTF-8");
        ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
        ScopedEnv lang("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(device.SystemLanguage(), "Japanese");
    }
    {
        // An empty LC_ALL counts as not set; otherwise it would win here and give English instead
        // of passing the choice on to LANG.
        ScopedEnv all("LC_ALL", "");
        ScopedEnv messages("LC_MESSAGES", std::nullopt);
        ScopedEnv lang("LANG", "ko_KR.UTF-8");
        EXPECT_EQ(device.SystemLanguage(), "Korean");
    }
    {
        ScopedEnv all("LC_ALL", std::nullopt);
        ScopedEnv messages("LC_MESSAGES", std::nullopt);
        ScopedEnv lang("LANG", std::nullopt);
        EXPECT_EQ(device.SystemLanguage(), "English");
    }
}

TEST(SystemDevice, IdentifierIsMadeOnceAndKeptAcrossRuns) {
    // A value set on the machine running the tests would bypass the file, so it is cleared first.
    ScopedEnv forced("TV_DEVICE_ID", std::nullopt);
    MemoryFileStore files;
    const std::string first = SystemDevice(files).UniqueIdentifier();
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(files.Exists(SystemDevice::kIdentifierFile));
    // A second device on the same store stands for the next run: it has nothing but the file to
    // learn the identifier from.
    EXPECT_EQ(SystemDevice(files).UniqueIdentifier(), first);

    MemoryFileStore otherMachine;
    EXPECT_NE(SystemDevice(otherMachine).UniqueIdentifier(), first);
}

TEST(SystemDevice, DamagedOrUnstorableIdentifierStillGivesOne) {
    ScopedEnv forced("TV_DEVICE_ID", std::nullopt);
    support::LogCapture log;

    MemoryFileStore damaged;
    damaged.Put(SystemDevice::kIdentifierFile, "../../etc\n");
    const std::string fresh = SystemDevice(damaged).UniqueIdentifier();
    EXPECT_NE(fresh, "../../etc");
    // The replacement must also have been written over the damaged text, or this second device
    // would make yet another one.
    EXPECT_EQ(SystemDevice(damaged).UniqueIdentifier(), fresh);

    MemoryFileStore full;
    // With the write refused, the identifier lives only in this device object, which must keep
    // giving the same one. A second device could not know it, so both calls go to the same object.
    full.FailNextWrite();
    SystemDevice device(full);
    const std::string id = device.UniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(device.UniqueIdentifier(), id);
    EXPECT_TRUE(log.Contains("could not be stored"));
}

TEST(SystemDevice, EnvironmentOverridesTheIdentifier) {
    ScopedEnv forced("TV_DEVICE_ID", "device-under-test");
    MemoryFileStore files;
    EXPECT_EQ(SystemDevice(files).UniqueIdentifier(), "device-under-test");
    EXPECT_FALSE(files.Exists(SystemDevice::kIdentifierFile));
}

TEST(SystemDevice, OnlyHttpsAddressesCanBeOpened) {
    // The scheme matches in any letter case, a host must follow it, and spaces and line breaks are
    // refused wherever they stand. The leading "-" matters because the address becomes a command
    // argument, where a dash would start an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/agreement", true},
        {"HTTPS://example.org", true},
        {"https://example.org/a?b=c#d", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {" https://example.org", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(SystemDevice::IsOpenableUrl(url), openable) << url;
    }
}

// An opener that records how many arguments it got and the first one.
std::filesystem::path WriteRecordingOpener(const std::filesystem::path& folder) {
    const std::filesystem::path script = folder / "opener.sh";
    // The stream is a temporary that closes at the end of this statement. The script must be
    // closed before it is started, since Linux refuses to run a file still open for writing.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"" << (folder / "opened").string()
                          << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

std::string Contents(const std::filesystem::path& path) {
    std::ostringstream text;
    // A missing file gives an empty string here, so an opener that never ran shows up as a failed
    // comparison.
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(SystemDevice, UrlReachesTheOpenerAsOneArgumentWithoutAShell) {
    support::TempFolder temp;
    MemoryFileStore files;
    SystemDevice device(files, WriteRecordingOpener(temp.Path()).string());
    const std::string marker = (temp.Path() / "injected").string();
    // A shell would act on the ";", "$(...)", "|" and backquotes and create the marker file.
    // ${IFS} takes the place of the spaces, which would get the address refused before it reached
    // the opener.
    const std::string url = "https://example.org/a;touch${IFS}" + marker + "&b=$(touch${IFS}" + marker + ")|`id`";

    device.OpenUrl(url);
    device.WaitForOpeners();

    // The leading "1" is the script's argument count: the address arrived whole, with nothing
    // split off or added.
    EXPECT_EQ(Contents(temp.Path() / "opened"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(SystemDevice, RefusedUrlStartsNothing) {
    support::TempFolder temp;
    MemoryFileStore files;
    SystemDevice device(files, WriteRecordingOpener(temp.Path()).string());
    support::LogCapture log;

    device.OpenUrl("file:///etc/passwd");
    // Waiting first gives the missing file its meaning: an opener started by mistake would have
    // written it by now.
    device.WaitForOpeners();

    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "opened"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SystemDevice, QuitIsRemembered) {
    MemoryFileStore files;
    SystemDevice device(files);
    EXPECT_FALSE(device.QuitRequested());
    // Quit only raises a flag for the caller to poll; the process goes on.
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
