/*
 * Checks that an Event holds at most one handler and copes with that handler changing the event
 * during its own call. Each test drives Subscribe, Raise and Clear and reads the effect from a
 * list the handlers append to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Event.h"

namespace {

TEST(EventTest, SubscribingReplacesTheOneHandler) {
    engine::Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.Raise(1, "nobody listens");  // does nothing
    EXPECT_FALSE(event.HasHandler());

    event.Subscribe(
        [&](int code, const std::string& text) { calls.push_back("first " + std::to_string(code) + text); });
    event.Subscribe(
        [&](int code, const std::string& text) { calls.push_back("second " + std::to_string(code) + text); });
    event.Raise(301, "!");
    EXPECT_EQ(calls, (std::vector<std::string>{"second 301!"}));

    event.Clear();
    event.Raise(302, "?");
    // Subscribing a null function leaves the event empty, so the next Raise is a no-op rather than
    // a call through an empty std::function.
    event.Subscribe(nullptr);
    event.Raise(303, "?");
    EXPECT_FALSE(event.HasHandler());
    EXPECT_EQ(calls.size(), 1u);
}

TEST(EventTest, AHandlerMayReplaceOrClearItsEventWhileRunning) {
    engine::Event<int> event;
    std::vector<int> calls;
    std::string keepAlive = "captured state outlives the replacement";
    event.Subscribe([&, keepAlive](int code) {
        event.Subscribe([&](int next) { calls.push_back(next * 10); });
        // Reads a capture after the replacement: the running handler must stay alive until it
        // returns. Raise(1) adds 1 + 1 = 2, then Raise(2) reaches the new handler and adds 20.
        calls.push_back(code + static_cast<int>(keepAlive.size() > 0));
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));

    event.Subscribe([&](int) { event.Clear(); });
    event.Raise(3);
    EXPECT_FALSE(event.HasHandler());
}

}  // namespace
