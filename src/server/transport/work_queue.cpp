#include "server/transport/work_queue.h"

namespace server {

WorkQueue::WorkQueue(std::size_t maxThreads, std::size_t maxWaiting)
    : maxThreads(maxThreads), maxWaiting(maxWaiting)
{
}

WorkQueue::~WorkQueue()
{
    const std::scoped_lock lock(mutex);
    isStopping = true;
    changed.notify_all();
}

bool WorkQueue::Add(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex);
        if (jobs.size() >= maxWaiting) return false;
        jobs.push_back(std::move(job));
        if (jobs.size() > idleThreads && threads.size() < maxThreads) {
            threads.emplace_back([this] { Work(); });
        }
    }
    changed.notify_one();
    return true;
}

void WorkQueue::Work()
{
    for (;;) {
        std::unique_lock lock(mutex);
        ++idleThreads;
        changed.wait(lock, [this] { return isStopping || !jobs.empty(); });
        --idleThreads;
        if (isStopping) return;
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace server
