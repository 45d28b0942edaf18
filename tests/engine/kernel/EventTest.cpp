/*
 * Exercises an event that holds at most one handler. Subscribing replaces the handler, raising
 * without one does nothing, and unsubscribing succeeds only for the handler that is current, named
 * by object and method or by the subscription returned for it. Handlers may also replace, clear or
 * remove themselves while the event is calling them.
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
    // A null callable counts as no handler, so the raise after it adds nothing and calls stays at
    // one entry.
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
        // This replaces the closure that is running. The next line still reads keepAlive, a copy
        // stored in that closure, so the event must keep the old closure alive until it returns.
        // Raise(1) records 1 + 1 = 2, then Raise(2) reaches the replacement and records 20.
        event.Subscribe([&](int next) { calls.push_back(next * 10); });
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

namespace {

// The sign of a recorded code tells which method was called: OnCode keeps it, OnOther negates it.
class Listener {
public:
    void OnCode(int code) { codes.push_back(code); }
    void OnOther(int code) { codes.push_back(-code); }
    std::vector<int> codes;
};

class LoudListener : public Listener {};

TEST(EventTest, AGivenHandlerIsRemovedOnlyWhileItIsTheSubscribedOne) {
    engine::Event<int> event;
    Listener first;
    LoudListener second;  // a method of a base class will do
    event.Subscribe(&first, &Listener::OnCode);
    EXPECT_FALSE(event.Unsubscribe(&first, &Listener::OnOther));  // another method
    EXPECT_FALSE(event.Unsubscribe(&second, &Listener::OnCode));  // another object
    event.Raise(1);
    EXPECT_TRUE(event.Unsubscribe(&first, &Listener::OnCode));
    EXPECT_FALSE(event.HasHandler());
    event.Raise(2);  // nobody listens

    // A handler that replaced it is not removed by the old one's name.
    event.Subscribe(&first, &Listener::OnCode);
    event.Subscribe(&second, &LoudListener::OnCode);
    EXPECT_FALSE(event.Unsubscribe(&first, &Listener::OnCode));
    event.Raise(3);
    EXPECT_EQ(first.codes, (std::vector<int>{1}));
    EXPECT_EQ(second.codes, (std::vector<int>{3}));

    // Any callable, through the subscription it was given.
    std::vector<int> seen;
    auto old = event.Subscribe([&](int code) { seen.push_back(code); });
    auto current = event.Subscribe([&](int code) { seen.push_back(code * 10); });
    // The second Subscribe made this subscription stale, so it removes nothing and Raise(4) still
    // records 40.
    EXPECT_FALSE(event.Unsubscribe(old));
    event.Raise(4);
    EXPECT_TRUE(event.Unsubscribe(current));
    EXPECT_FALSE(event.Unsubscribe(current));
    event.Raise(5);
    EXPECT_EQ(seen, (std::vector<int>{40}));

    engine::Event<int> other;
    auto elsewhere = other.Subscribe([](int) {});
    // Both events now have a live handler, so being the latest subscription is not enough to
    // match: it must also come from this event.
    event.Subscribe([](int) {});
    EXPECT_FALSE(event.Unsubscribe(elsewhere));  // a subscription belongs to its own event
    EXPECT_TRUE(event.HasHandler());
}

TEST(EventTest, AHandlerMayRemoveItselfWhileRunning) {
    engine::Event<int> event;
    int calls = 0;
    // Declared ahead of the handler, which captures it by reference; Subscribe fills it in before
    // the first Raise reads it.
    engine::Event<int>::Subscription self;
    self = event.Subscribe([&](int) {
        ++calls;
        EXPECT_TRUE(event.Unsubscribe(self));
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, 1);
}

// The parallax layers hand their events on from inside a handler, every time a panel rolls by.
class Relay {
public:
    explicit Relay(engine::Event<int>& event) : _event(event) {}
    void First(int code) {
        // Replaces the running handler first and touches members afterwards, so the call has to
        // stay valid after its own subscription is gone.
        _event.Subscribe(this, &Relay::Second);
        calls.push_back(code);
    }
    void Second(int code) {
        _event.Subscribe(this, &Relay::First);
        calls.push_back(-code);
    }
    std::vector<int> calls;

private:
    engine::Event<int>& _event;
};

TEST(EventTest, AMethodMayHandItsEventToAnotherWhileRunning) {
    engine::Event<int> event;
    Relay relay(event);
    auto first = event.Subscribe(&relay, &Relay::First);
    for (int code = 1; code <= 4; ++code) event.Raise(code);
    EXPECT_EQ(relay.calls, (std::vector<int>{1, -2, 3, -4}));
    // After four raises First is the handler again, but through a newer subscription. The old one
    // no longer matches, while naming object and method does.
    EXPECT_FALSE(event.Unsubscribe(first)) << "the first subscription was replaced long ago";
    EXPECT_TRUE(event.Unsubscribe(&relay, &Relay::First));
    event.Raise(5);
    EXPECT_EQ(relay.calls.size(), 4u);
}

}  // namespace
