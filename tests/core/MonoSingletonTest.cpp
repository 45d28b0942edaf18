/*
 * Checks how the MonoSingleton slot of PoolManager is filled, emptied and refilled, with the count
 * of Init calls as evidence. A component claims a free slot when it is added; with an empty slot,
 * instance() searches for a live component and runs its Init, or logs and gives null if there is
 * none. The slot belongs to an engine, so the last test runs two engines side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "support/LogCapture.h"

class PoolManager : public MonoSingleton<PoolManager> {
public:
    // Counting the calls tells a new registration from a plain lookup, which leaves the count
    // alone.
    void Init() override { ++initCalls; }
    int initCalls = 0;
};

namespace {

using engine::GameObject;

class MonoSingletonTest : public ::testing::Test {
protected:
    MonoSingletonTest() {
        engine::Log::SetSink([this](std::string_view message) { _errors.emplace_back(message); });
    }
    // The sink holds this, so it has to go before _errors does; a destructor body runs before the
    // members are destroyed, which also puts it ahead of the engine's shutdown.
    ~MonoSingletonTest() override { engine::Log::SetSink(nullptr); }

    std::vector<std::string> _errors;
    engine::Engine _engine;
};

TEST_F(MonoSingletonTest, TheFirstInstanceRegistersItselfOnceAndExtrasStayOut) {
    auto* first = GameObject::Create("Pool")->AddComponent<PoolManager>();
    auto* extra = GameObject::Create("Pool2")->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::instance(), first);
    EXPECT_EQ(PoolManager::instance(), first);
    EXPECT_EQ(first->initCalls, 1);
    EXPECT_EQ(extra->initCalls, 0);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(MonoSingletonTest, WithoutAnInstanceEveryCallLogsAndGivesNothing) {
    EXPECT_EQ(PoolManager::instance(), nullptr);
    EXPECT_EQ(PoolManager::instance(), nullptr);
    // A failed search is not remembered: two calls give two messages.
    EXPECT_EQ(_errors, (std::vector<std::string>{"No instance of PoolManager", "No instance of PoolManager"}));
}

TEST_F(MonoSingletonTest, ADestroyedInstanceIsReplacedByTheNextOneFound) {
    GameObject* firstObject = GameObject::Create("Pool");
    firstObject->AddComponent<PoolManager>();
    auto* second = GameObject::Create("Pool2")->AddComponent<PoolManager>();
    engine::Object::Destroy(firstObject);
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(PoolManager::instance(), second);
    EXPECT_EQ(second->initCalls, 1);  // registered by the search, with its own Init
}

TEST_F(MonoSingletonTest, QuittingClearsTheSlot) {
    auto* pool = GameObject::Create("Pool")->AddComponent<PoolManager>();
    _engine.SendApplicationQuit();
    EXPECT_EQ(PoolManager::instance(), pool);  // found again by the search
    // Quitting empties the slot without destroying the pool, so Init ran once when it was added
    // and once more when the search registered it again.
    EXPECT_EQ(pool->initCalls, 2);
}

}  // namespace

namespace {

TEST(MonoSingletonEngines, EachEngineHasItsOwnInstance) {
    engine::Engine first;
    auto* ofFirst = engine::GameObject::Create("Pool")->AddComponent<PoolManager>();
    // Creating this engine makes it the running one, so lookups no longer see the first engine's
    // pool.
    engine::Engine second;
    {
        support::LogCapture errors;
        EXPECT_EQ(PoolManager::instance(), nullptr) << "the running engine is the newest";
    }
    auto* ofSecond = engine::GameObject::Create("Pool")->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::instance(), ofSecond);
    EXPECT_EQ(ofSecond->initCalls, 1);

    // Inside the first engine's frame the first engine answers.
    PoolManager* seen = nullptr;
    // The callback runs inside first's frame, when first is the running engine again. Its slot was
    // kept all along, hence no second Init.
    first.SetSeam(engine::FrameSeam::Input, [&] { seen = PoolManager::instance(); });
    first.RunFrame(1.0 / 60.0);
    EXPECT_EQ(seen, ofFirst);
    EXPECT_EQ(ofFirst->initCalls, 1);
}

}  // namespace
