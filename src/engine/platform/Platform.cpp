/*
 * Keeps one process-wide set of service pointers, which the Install functions write and the four
 * accessors read through Require. The pointers start null, so a service has to be installed before
 * its first access.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Services {
    SettingsStore* settings = nullptr;
    FileStore* files = nullptr;
    Clock* clock = nullptr;
    Device* device = nullptr;
};

// Built on the first call, so it is ready even when a static initializer elsewhere installs a
// service.
Services& Installed() {
    static Services services;
    return services;
}

template <typename T>
T& Require(T* service, const char* what) {
    if (service == nullptr) {
        Log::Error(std::string("No ") + what + " is installed in the platform");
        std::abort();
    }
    return *service;
}

}  // namespace

SettingsStore& Platform::Settings() {
    return Require(Installed().settings, "settings store");
}
FileStore& Platform::Files() {
    return Require(Installed().files, "file store");
}
Clock& Platform::UtcClock() {
    return Require(Installed().clock, "clock");
}
Device& Platform::ThisDevice() {
    return Require(Installed().device, "device");
}

void Platform::Install(SettingsStore* settings, FileStore* files, Clock* clock, Device* device) {
    // Replaces all four slots at once; a null argument leaves that service uninstalled.
    Installed() = Services{settings, files, clock, device};
}

SettingsStore* Platform::InstallSettings(SettingsStore* settings) {
    // Swaps this slot and leaves the other three. Passing the returned pointer to a second call
    // restores the former service.
    return std::exchange(Installed().settings, settings);
}
FileStore* Platform::InstallFiles(FileStore* files) {
    return std::exchange(Installed().files, files);
}
Clock* Platform::InstallClock(Clock* clock) {
    return std::exchange(Installed().clock, clock);
}
Device* Platform::InstallDevice(Device* device) {
    return std::exchange(Installed().device, device);
}

}  // namespace engine
