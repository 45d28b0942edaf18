/*
 * Checks that systems added to an engine are found only by the exact type they were added as, are
 * freed in the reverse order of adding, and are replaced when the same type is added again. The
 * Recorder destructors append to the file-wide list `destroyed`, so each test clears it before it
 * adds anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/SystemSet.h"

namespace {

std::vector<std::string> destroyed;

struct Recorder : engine::EngineSystem {
    explicit Recorder(std::string name) : name(std::move(name)) {}
    ~Recorder() override { destroyed.push_back(name); }
    std::string name;
};
struct First : Recorder {
    First() : Recorder("first") {}
};
struct Second : Recorder {
    Second() : Recorder("second") {}
};

TEST(SystemSetTest, FindsByExactTypeAndDestroysNewestFirstAfterTheScenes) {
    destroyed.clear();
    {
        engine::Engine host;
        EXPECT_EQ(host.Systems().Find<First>(), nullptr);
        First& first = host.Systems().Add(std::make_unique<First>());
        host.Systems().Add(std::make_unique<Second>());
        EXPECT_EQ(host.Systems().Find<First>(), &first);
        // Both stored systems derive from Recorder, yet asking for the base gives null.
        EXPECT_EQ(host.Systems().Find<Recorder>(), nullptr);
        EXPECT_TRUE(destroyed.empty());
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
}

TEST(SystemSetTest, AddingTheSameTypeAgainReplacesIt) {
    destroyed.clear();
    engine::SystemSet systems;
    systems.Add(std::make_unique<First>());
    First& again = systems.Add(std::make_unique<First>());
    EXPECT_EQ(destroyed, std::vector<std::string>{"first"});
    EXPECT_EQ(systems.Find<First>(), &again);
}

}  // namespace
