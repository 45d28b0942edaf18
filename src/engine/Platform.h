#pragma once

namespace engine {

class SettingsStore;
class FileStore;
class Clock;
class Device;

// Where the game reaches its host's services. The application installs the real ones at start;
// tests install fakes. The holder does not own what it is given.
class Platform {
public:
    static SettingsStore& Settings();
    static FileStore& Files();
    static Clock& UtcClock();
    static Device& ThisDevice();

    static void Install(SettingsStore* settings, FileStore* files, Clock* clock, Device* device);
    static void InstallSettings(SettingsStore* settings);
    static void InstallFiles(FileStore* files);
    static void InstallClock(Clock* clock);
    static void InstallDevice(Device* device);
};

}  // namespace engine
