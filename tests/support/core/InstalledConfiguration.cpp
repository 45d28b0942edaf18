// The game installs its configuration before any held value exists; every test program of the
// layers that hold values does the same, with the shipped development configuration.
#include <gtest/gtest.h>

#include <string>

#include "core/AppConfig.h"

namespace {

class InstalledConfiguration : public testing::Environment {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(AppConfig::LoadDevelopmentDefault(error)) << error;
    }
};

[[maybe_unused]] testing::Environment* const kInstalled = testing::AddGlobalTestEnvironment(new InstalledConfiguration);

}  // namespace
