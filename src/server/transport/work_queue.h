#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace server {

/// Runs jobs on a few threads, which it starts as they are needed. Each job waits under a key,
/// the network address of the client that asked for it, and the keys with jobs waiting take turns:
/// a backlog under one key holds up another key's job by at most one job for each key that has
/// work waiting. Adding and taking a job cost the same however many keys there are.
class WorkQueue {
public:
    WorkQueue(std::size_t maxThreads, std::size_t maxWaiting, std::size_t maxWaitingPerKey);
    /// Waits for the jobs that have begun, and drops the rest.
    ~WorkQueue();

    /// False when too many jobs are waiting already, in all or under this key.
    [[nodiscard]] bool Add(std::string_view key, std::function<void()> job);

    /// How many keys have jobs waiting.
    std::size_t WaitingKeys() const;

private:
    using Job = std::function<void()>;
    using Waiting = std::map<std::string, std::deque<Job>, std::less<>>;

    void Work();
    /// The first job of the key whose turn it is. Some job must be waiting.
    Job TakeNext();

    std::size_t maxThreads;
    std::size_t maxWaiting;
    std::size_t maxWaitingPerKey;
    mutable std::mutex mutex;
    std::condition_variable changed;
    /// Only keys with jobs are here.
    Waiting waiting;
    /// The keys of `waiting`, each once, in the order of their turns.
    std::deque<Waiting::iterator> turns;
    std::size_t waitingJobs = 0;
    std::size_t idleThreads = 0;
    bool isStopping = false;
    std::vector<std::jthread> threads;
};

}  // namespace server
