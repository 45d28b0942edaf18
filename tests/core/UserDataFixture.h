#pragma once

#include <gtest/gtest.h>

#include "core/UserDataManager.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"

namespace userdata_test {

// Fake host services and a log capture around each test; `Data` is a fresh store.
class UserDataTest : public ::testing::Test {
protected:
    UserDataManager& StarterData() {
        Data.Awake();
        Data.MakeUserData();
        return Data;
    }

    support::MemorySettingsStore& Settings() { return Host.Settings(); }
    support::FakeClock& Clock() { return Host.Clock(); }
    support::FakeDevice& Device() { return Host.Device(); }

    support::FakePlatform Host;
    support::LogCapture Log;
    UserDataManager Data;
};

}  // namespace userdata_test
