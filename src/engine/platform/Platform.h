#pragma once

namespace engine {

class SettingsStore;
class FileStore;
class Clock;
class Device;

// Where the game reaches its host's services. The application installs the real ones at start;
// tests install fakes. The holder does not own what it is given. Reaching a service that was
// never installed is a programming error: it is logged and the process aborts.
class Platform {
public:
    static SettingsStore& Settings();
    static FileStore& Files();
    static Clock& UtcClock();
    static Device& ThisDevice();

    static void Install(SettingsStore* settings, FileStore* files, Clock* clock, Device* device);
    // Each returns the service it replaces (null when none was installed), so that it can be put back.
    static SettingsStore* InstallSettings(SettingsStore* settings);
    static FileStore* InstallFiles(FileStore* files);
    static Clock* InstallClock(Clock* clock);
    static Device* InstallDevice(Device* device);
};

}  // namespace engine
