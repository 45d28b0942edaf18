#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/FileStore.h"

namespace engine {

// The machine the game runs on. Its identifier is made once and kept in the data folder, so it
// stays the same from run to run; TV_DEVICE_ID in the environment overrides it (for tests).
class SystemDevice : public Device {
public:
    static constexpr const char* kIdentifierFile = "device-id";

    // `files` must outlive the device. `urlOpener` is the program handed the URL to open.
    explicit SystemDevice(FileStore& files, std::string urlOpener = "xdg-open");
    ~SystemDevice() override;
    SystemDevice(const SystemDevice&) = delete;
    SystemDevice& operator=(const SystemDevice&) = delete;

    std::string UniqueIdentifier() const override;
    // From LC_ALL, LC_MESSAGES or LANG, the first one set.
    std::string SystemLanguage() const override;
    // Opens https URLs only; anything else is refused and logged.
    void OpenUrl(std::string_view url) override;
    void Quit() override { _quitRequested = true; }
    bool QuitRequested() const override { return _quitRequested; }

    // Blocks until every URL opener started so far has exited.
    void WaitForOpeners();

    // The language name for a POSIX locale such as "ko_KR.UTF-8".
    static std::string LanguageOfLocale(std::string_view locale);
    static bool IsOpenableUrl(std::string_view url);

private:
    void ReapOpeners(bool wait);

    FileStore& _files;
    std::string _urlOpener;
    mutable std::string _identifier;
    std::vector<pid_t> _openers;
    bool _quitRequested = false;
};

}  // namespace engine
