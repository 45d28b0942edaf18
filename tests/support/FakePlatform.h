#pragma once

#include <cstdint>

#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/MemoryFileStore.h"
#include "support/MemorySettingsStore.h"

namespace engine {
class SettingsStore;
class FileStore;
class Clock;
class Device;
}  // namespace engine

namespace support {

// Installs a fresh set of fakes into engine::Platform for its lifetime and puts back whatever was
// installed before. It also seeds the random source, so each test starts from the same numbers.
// Keep one as a member of a test fixture, or on the stack of a test.
class FakePlatform {
public:
    static constexpr uint64_t kDefaultSeed = 12345;

    explicit FakePlatform(uint64_t seed = kDefaultSeed);
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    MemorySettingsStore& Settings() { return _settings; }
    MemoryFileStore& Files() { return _files; }
    FakeClock& Clock() { return _clock; }
    FakeDevice& Device() { return _device; }

private:
    MemorySettingsStore _settings;
    MemoryFileStore _files;
    FakeClock _clock;
    FakeDevice _device;

    engine::SettingsStore* _previousSettings;
    engine::FileStore* _previousFiles;
    engine::Clock* _previousClock;
    engine::Device* _previousDevice;
};

}  // namespace support
