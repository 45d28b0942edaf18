/*
 * Stands in for the real device with plain members: a test sets what the code under test will
 * read, then looks at what that code asked for. Opening a URL or quitting has no effect beyond
 * being recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace support {

// A device whose identifier and language a test chooses; it records the URLs it was asked to open.
class FakeDevice : public engine::Device {
public:
    static constexpr const char* kDefaultIdentifier = "test-device-0001";

    std::string UniqueIdentifier() const override { return _identifier; }
    std::string SystemLanguage() const override { return _language; }
    void OpenUrl(std::string_view url) override { _openedUrls.emplace_back(url); }
    // Only raises a flag, which stays up until ClearQuit, so the test process goes on running.
    void Quit() override { _quitRequested = true; }
    bool QuitRequested() const override { return _quitRequested; }

    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    void SetLanguage(std::string language) { _language = std::move(language); }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    void ClearQuit() { _quitRequested = false; }

private:
    std::string _identifier = kDefaultIdentifier;
    std::string _language = "English";
    std::vector<std::string> _openedUrls;
    bool _quitRequested = false;
};

}  // namespace support
