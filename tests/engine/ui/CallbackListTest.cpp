/*
 * Checks what a callback list keeps alive and which calls a run makes when its callbacks change
 * the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CallbackList.h"

namespace {

TEST(CallbackListTest, ACallbackTakenOffLetsGoOfWhatItHolds) {
    engine::CallbackList list;
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    int sum = 0;
    list.Set(nullptr, "First", [held, &sum] { sum += *held; });
    // The callback's capture is now the sole owner, so watch expires exactly when the list
    // destroys the callback.
    held.reset();
    list.Run();
    EXPECT_EQ(sum, 7);
    list.Set(nullptr, "Second", [&sum] { sum += 100; });  // takes the place of the first
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(list.Contains(nullptr, "First"));
    list.Run();
    EXPECT_EQ(sum, 107);
}

TEST(CallbackListTest, ARunKeepsTheCallsItStartedWithWhateverTheyChange) {
    engine::CallbackList list;
    std::vector<std::string> calls;
    list.Add(nullptr, "A", [&] {
        calls.push_back("A");
        list.Set(nullptr, "B", [&] { calls.push_back("B again"); });  // takes A off, replaces B
        list.Add(nullptr, "C", [&] { calls.push_back("C"); });
    });
    list.Add(nullptr, "B", [&] { calls.push_back("B"); });
    list.Add(
        nullptr, "Once", [&] { calls.push_back("Once"); }, true);
    list.Run();
    // The run under way still calls the old B and leaves out C, though A has changed both.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "Once"}));
    calls.clear();
    list.Run();
    // A went with its own Set, and Once after a single run, as the true it was added with asks.
    EXPECT_EQ(calls, (std::vector<std::string>{"B again", "C"}));
}

}  // namespace
