/*
 * Add files a job under its key, and a worker running Work takes it through TakeNext and calls it
 * with the lock released. The one mutex guards the queues, the turns and the counters, which have
 * to change together. Threads are added under load and then stay until the destructor.
 */
#include "server/transport/work_queue.h"

#include "base/log.h"

namespace server {

WorkQueue::WorkQueue(std::size_t maxThreads, std::size_t maxWaiting, std::size_t maxWaitingPerKey)
    : maxThreads(maxThreads), maxWaiting(maxWaiting), maxWaitingPerKey(maxWaitingPerKey)
{
}

WorkQueue::~WorkQueue()
{
    // The lock ends with this body, before the members go. `threads` is declared last, so it is
    // joined first, while the workers can still use the mutex and the condition.
    const std::scoped_lock lock(mutex);
    isStopping = true;
    changed.notify_all();
}

bool WorkQueue::Add(std::string_view key, std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex);
        auto entry = waiting.find(key);
        const std::size_t queued = entry == waiting.end() ? 0 : entry->second.size();
        // Refusing before anything is inserted keeps keys without jobs out of `waiting`. Jobs
        // already running count towards neither limit.
        if (waitingJobs >= maxWaiting || queued >= maxWaitingPerKey) return false;
        if (entry == waiting.end()) {
            entry = waiting.emplace(std::string(key), std::deque<Job>()).first;
            // Map iterators stay valid while other keys come and go, so a turn can hold one.
            turns.push_back(entry);
        }
        entry->second.push_back(std::move(job));
        ++waitingJobs;
        // A woken thread counts as idle until it has the lock again, so idle threads are weighed
        // against waiting jobs: with two idle, a second waiting job starts no thread, but a third
        // does.
        if (waitingJobs > idleThreads && threads.size() < maxThreads) {
            threads.emplace_back([this] { Work(); });
        }
    }
    changed.notify_one();
    return true;
}

std::size_t WorkQueue::WaitingKeys() const
{
    const std::scoped_lock lock(mutex);
    return waiting.size();
}

void WorkQueue::Work()
{
    for (;;) {
        Job job;  // Let go of outside the lock, with whatever it holds.
        {
            std::unique_lock lock(mutex);
            ++idleThreads;
            changed.wait(lock, [this] { return isStopping || waitingJobs > 0; });
            --idleThreads;
            if (isStopping) return;
            job = TakeNext();
        }
        // A job answers its own errors; one that throws all the same loses only its own call.
        try {
            job();
        } catch (const std::exception& error) {
            base::log::Warning("a job failed: {}", error.what());
        } catch (...) {
            base::log::Warning("a job failed");
        }
    }
}

WorkQueue::Job WorkQueue::TakeNext()
{
    const auto entry = turns.front();
    turns.pop_front();
    Job job = std::move(entry->second.front());
    entry->second.pop_front();
    --waitingJobs;
    // A key with jobs left goes to the back: if A has three jobs and B then adds one, they run as
    // A, B, A, A.
    if (entry->second.empty()) {
        waiting.erase(entry);
    } else {
        turns.push_back(entry);
    }
    return job;
}

}  // namespace server
