/*
 * Swaps the platform's four services for fakes and keeps what each install call returned, so the
 * destructor can put it back. The fakes are declared before the saved pointers, so they are fully
 * built when they are installed.
 */
#include "support/FakePlatform.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace support {

FakePlatform::FakePlatform(uint64_t seed)
    : _previousSettings(engine::Platform::InstallSettings(&_settings)),
      _previousFiles(engine::Platform::InstallFiles(&_files)),
      _previousClock(engine::Platform::InstallClock(&_clock)),
      _previousDevice(engine::Platform::InstallDevice(&_device)) {
    engine::Random::Seed(seed);
}

FakePlatform::~FakePlatform() {
    engine::Platform::InstallSettings(_previousSettings);
    engine::Platform::InstallFiles(_previousFiles);
    engine::Platform::InstallClock(_previousClock);
    engine::Platform::InstallDevice(_previousDevice);
}

}  // namespace support
