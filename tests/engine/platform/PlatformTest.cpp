/*
 * Checks which services the global Platform hands out. A FakePlatform installs its own four when
 * built and puts the earlier ones back when destroyed, so nested ones behave like a stack.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "support/FakePlatform.h"

namespace {

using engine::Platform;

TEST(Platform, FakePlatformInstallsAndPutsBackWhatWasThere) {
    support::FakePlatform outer;
    {
        support::FakePlatform inner;
        EXPECT_EQ(&Platform::Settings(), &inner.Settings());
        EXPECT_EQ(&Platform::Files(), &inner.Files());
        EXPECT_EQ(&Platform::UtcClock(), &inner.Clock());
        EXPECT_EQ(&Platform::ThisDevice(), &inner.Device());
    }
    EXPECT_EQ(&Platform::Settings(), &outer.Settings());
    EXPECT_EQ(&Platform::Files(), &outer.Files());
    EXPECT_EQ(&Platform::UtcClock(), &outer.Clock());
    EXPECT_EQ(&Platform::ThisDevice(), &outer.Device());
}

TEST(PlatformDeathTest, MissingServiceIsReportedByName) {
    // This style runs the test binary again for each death check instead of only forking, so the
    // Install below is repeated in each child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Platform::Install(nullptr, nullptr, nullptr, nullptr);
    EXPECT_DEATH(Platform::Settings(), "No settings store is installed");
    EXPECT_DEATH(Platform::Files(), "No file store is installed");
    EXPECT_DEATH(Platform::UtcClock(), "No clock is installed");
    EXPECT_DEATH(Platform::ThisDevice(), "No device is installed");
}

}  // namespace
