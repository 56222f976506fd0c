/*
 * Checks how WorkQueue shares one thread and its waiting places among keys, what a throwing job
 * costs, and what becomes of waiting jobs when the queue goes. The tests block the worker with
 * Hold, add jobs in a known order, then call Release and watch what runs.
 */
#include "server/transport/work_queue.h"

#include <latch>
#include <memory>

#include <gmock/gmock.h>

namespace server {
namespace {

using testing::ElementsAreArray;

constexpr std::size_t kPlenty = 1000;

/// A queue of one thread, held busy until the test lets it go, so that jobs pile up behind.
class HeldQueue : public testing::Test {
protected:
    void Hold(WorkQueue& queue)
    {
        ASSERT_TRUE(queue.Add("holder", [this] {
            started.count_down();
            released.wait();
        }));
        // Returns once the worker has taken the holder, which then no longer counts among the
        // waiting jobs and keys.
        started.wait();
    }

    void Release() { released.count_down(); }

    // A latch cannot be raised again, so a test may Hold and Release once.
    std::latch started{1};
    std::latch released{1};
};

TEST_F(HeldQueue, KeysWithJobsWaitingTakeTurnsWhateverTheBacklog)
{
    constexpr int kBacklog = 200;
    WorkQueue queue(1, kPlenty, kPlenty);
    Hold(queue);
    // Needs no lock: the one worker writes it, and the test reads it after done.wait().
    std::vector<std::string> order;
    std::latch done(kBacklog + 3 + 1);
    const auto add = [&](const std::string& key) {
        ASSERT_TRUE(queue.Add(key, [&, key] {
            order.push_back(key);
            done.count_down();
        }));
    };
    for (int i = 0; i < kBacklog; ++i) {
        add("a");
    }
    add("b");
    add("b");
    add("c");
    add("b");
    EXPECT_EQ(queue.WaitingKeys(), 3);
    Release();
    done.wait();

    // Keys take one job per round until b's three and c's one are used up; after these seven the
    // other 197 are "a".
    std::vector<std::string> expected = {"a", "b", "c", "a", "b", "a", "b"};
    expected.resize(kBacklog + 4, "a");
    EXPECT_THAT(order, ElementsAreArray(expected));
    EXPECT_EQ(queue.WaitingKeys(), 0) << "a key whose last job has gone leaves nothing behind";
}

TEST_F(HeldQueue, EachKeyHasItsShareOfTheWaitingPlaces)
{
    // Five places in all, three for a key: 3 of "a" and 2 of "b" fill the queue before "c" comes.
    WorkQueue queue(1, 5, 3);
    Hold(queue);
    std::atomic<int> ran = 0;
    const auto job = [&] { ++ran; };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(queue.Add("a", job)) << i;
    }
    EXPECT_FALSE(queue.Add("a", job)) << "past its share";
    EXPECT_TRUE(queue.Add("b", job));
    EXPECT_TRUE(queue.Add("b", job));
    EXPECT_FALSE(queue.Add("c", job)) << "past the whole, within its share";
    EXPECT_EQ(queue.WaitingKeys(), 2) << "a refused key leaves nothing behind";
    Release();
    while (ran < 5) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(queue.Add("a", job)) << "the places are given back";

    WorkQueue none(1, kPlenty, 0);
    EXPECT_FALSE(none.Add("a", job));
    EXPECT_EQ(none.WaitingKeys(), 0);
}

TEST_F(HeldQueue, AJobThatThrowsLosesOnlyItself)
{
    WorkQueue queue(1, kPlenty, 2);
    Hold(queue);
    std::latch thrown(2);
    ASSERT_TRUE(queue.Add("a", [&] {
        thrown.count_down();
        throw std::runtime_error("broken");
    }));
    // Not a std::exception, so the worker has to survive other thrown types too.
    ASSERT_TRUE(queue.Add("a", [&] {
        thrown.count_down();
        throw 42;
    }));
    Release();
    thrown.wait();
    std::latch done(2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(queue.Add("a", [&] { done.count_down(); })) << "its places are given back";
    }
    done.wait();
    EXPECT_EQ(queue.WaitingKeys(), 0);
}

TEST_F(HeldQueue, GoingWaitsForTheJobUnderWayAndDropsTheRest)
{
    auto queue = std::make_unique<WorkQueue>(1, kPlenty, kPlenty);
    Hold(*queue);
    // Counts 3 while both jobs wait, as each holds a copy; back at 1, both have been destroyed.
    const auto held = std::make_shared<int>(0);
    bool ran = false;
    ASSERT_TRUE(queue->Add("a", [&ran, held] { ran = true; }));
    ASSERT_TRUE(queue->Add("b", [&ran, held] { ran = true; }));
    // Lets go late, so that the queue's destructor begins while the holder still runs; after an
    // early release "a" might run.
    std::jthread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Release();
    });
    queue.reset();
    EXPECT_FALSE(ran);
    EXPECT_EQ(held.use_count(), 1) << "the dropped jobs are let go of";
}

}  // namespace
}  // namespace server
