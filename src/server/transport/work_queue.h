#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Runs jobs in turn on a few threads, which it starts as they are needed.
class WorkQueue {
public:
    WorkQueue(std::size_t maxThreads, std::size_t maxWaiting);
    /// Waits for the jobs that have begun, and drops the rest.
    ~WorkQueue();

    /// False when too many jobs are waiting already.
    [[nodiscard]] bool Add(std::function<void()> job);

private:
    void Work();

    std::size_t maxThreads;
    std::size_t maxWaiting;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::size_t idleThreads = 0;
    bool isStopping = false;
    std::vector<std::jthread> threads;
};

}  // namespace server
