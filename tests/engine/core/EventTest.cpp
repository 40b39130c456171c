/*
 * Checks that the handlers of an Event may change its subscriptions, or raise it again, while a
 * raise is running. Removals take effect at once, additions from the next raise on.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Event;
using Engine::SubscriptionId;

TEST(Event, HandlerThatUnsubscribesItselfDoesNotSkipTheNext)
{
    Event<int> event;
    std::vector<std::string> calls;
    SubscriptionId first = 0;
    // The handler captures the id by reference, because Subscribe returns it only after the lambda
    // has been built.
    first = event.Subscribe([&](int) {
        calls.push_back("first");
        event.Unsubscribe(first);
    });
    event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe([&](int) { calls.push_back("third"); });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third", "second", "third"}));
}

TEST(Event, HandlerUnsubscribedDuringRaiseIsNotCalledLater)
{
    Event<> event;
    std::vector<int> calls;
    SubscriptionId second = 0;
    // The remover is subscribed first so that its target is still waiting when it is removed.
    event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(Event, HandlerSubscribedDuringRaiseWaitsForTheNextRaise)
{
    Event<> event;
    int late = 0;
    event.Subscribe([&] {
        // The count guard adds the second handler only once. In the second raise the count is
        // already 2, so late ends at 1.
        if (event.HandlerCount() == 1)
            event.Subscribe([&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, NestedRaiseAndUnknownUnsubscribeAreHarmless)
{
    Event<int> event;
    int total = 0;
    event.Subscribe([&](int _depth) {
        total += 1;
        if (_depth > 0)
            event.Raise(_depth - 1);
    });
    event.Unsubscribe(12345);
    // Depths 3, 2, 1 and 0 each add one, which makes 4.
    event.Raise(3);
    EXPECT_EQ(total, 4);
}
