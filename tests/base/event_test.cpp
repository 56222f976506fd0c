/*
 * Checks how base::Event matches handlers on removal, and that a call copes with owners and
 * handlers disappearing while it runs.
 */
#include "base/event.h"

#include <gmock/gmock.h>

namespace {

struct Listener : base::Owner {
    void Add(int amount) { sum += amount; }
    void Subtract(int amount) { sum -= amount; }

    int sum = 0;
};

TEST(Event, RemovesOneMatchingHandlerAtATime)
{
    base::Event<int> event;
    Listener a, b;
    event.Add({&a, &Listener::Add});
    event.Add({&a, &Listener::Add});
    event.Add({&b, &Listener::Add});
    // Added twice and removed once, the handler still runs once, so a.sum is 5 and not 10 or 0.
    event.Remove({&a, &Listener::Add});
    // Subtract was never added; the same owner with another method must not match.
    event.Remove({&b, &Listener::Subtract});
    event(5);
    EXPECT_EQ(a.sum, 5);
    EXPECT_EQ(b.sum, 5);
}

TEST(Event, SkipsAHandlerWhoseOwnerWentDuringTheCall)
{
    base::Event<int> event;
    auto listener = std::make_unique<Listener>();
    bool called = false;
    // Runs first, and takes away both the next handler's owner and the event's list in the middle
    // of the call.
    event.Add([&](int) {
        listener.reset();
        event.Clear();
    });
    event.Add({listener.get(), [&](int) { called = true; }});
    event(1);
    EXPECT_FALSE(called);
}

}  // namespace
