#include <chrono>
#include <deque>
#include <future>
#include <set>

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QThread>

#include "base/log.h"
#include "services/secrets/secret_store.h"

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kServiceName[] = "Holeshot";
/// Long enough for the player to answer the system's unlock prompt.
constexpr std::chrono::seconds kLongestWait{60};
constexpr std::chrono::milliseconds kLongestWaitAtExit{1000};

struct JobOutcome {
    QKeychain::Error error = QKeychain::OtherError;
    std::string text;  ///< The secret that was read, or what went wrong.
};

/// An object on the thread where the keychain's jobs run, since parts of them block.
QObject* Worker()
{
    static QObject* const worker = [] {
        static QThread* const thread = new QThread;
        auto* object = new QObject;
        object->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, object, &QObject::deleteLater);
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            if (thread->wait(QDeadlineTimer(kLongestWaitAtExit))) delete thread;
        });
        return object;
    }();
    return worker;
}

/// The keychain runs its jobs in the order in which they were started.
template <class Job>
std::future<JobOutcome> StartJob(const std::string& key, const std::string& secret)
{
    const auto outcome = std::make_shared<std::promise<JobOutcome>>();
    auto finished = outcome->get_future();
    QMetaObject::invokeMethod(Worker(), [=] {
        auto* job = new Job(kServiceName);  // Deletes itself when it has finished.
        job->setInsecureFallback(false);
        job->setKey(QString::fromStdString(key));
        if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) {
            job->setTextData(QString::fromStdString(secret));
        }
        QObject::connect(job, &QKeychain::Job::finished, job, [job, outcome] {
            QString text = job->errorString();
            if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>) {
                if (job->error() == QKeychain::NoError) text = job->textData();
            }
            outcome->set_value({job->error(), text.toStdString()});
        });
        job->start();
    });
    return finished;
}

/// Answers from memory, with the keychain following in the background. It leaves the keychain alone
/// after its first failure: a secret that could not be read must not be replaced by a new one.
class SystemSecretStore : public MemorySecretStore {
public:
    explicit SystemSecretStore(std::string scope) : scope(std::move(scope)) {}

    /// A sign-in or sign-out just before the end still has to reach the keychain.
    ~SystemSecretStore() override
    {
        if (hasChanges) Collect(Clock::now() + kLongestWaitAtExit);
    }

    std::optional<std::string> Read(const std::string& name) override
    {
        if (!IsSettled(name) && !known.contains(name)) Collect(Clock::time_point::max());
        return MemorySecretStore::Read(name);
    }

    void Write(const std::string& name, const std::string& secret) override
    {
        MemorySecretStore::Write(name, secret);
        Change<QKeychain::WritePasswordJob>(name, secret);
    }

    void Erase(const std::string& name) override
    {
        MemorySecretStore::Erase(name);
        Change<QKeychain::DeletePasswordJob>(name, {});
    }

    bool IsSettled(const std::string& name) override
    {
        if (asked.insert(name).second) Start<QKeychain::ReadPasswordJob>(name, {});
        Collect(Clock::now());
        return jobs.empty();
    }

    bool IsLasting() const override { return !hasFailed; }

private:
    struct PendingJob {
        std::string name;
        std::future<JobOutcome> outcome;
        Clock::time_point giveUp = Clock::now() + kLongestWait;
    };

    template <class Job>
    void Start(const std::string& name, const std::string& secret)
    {
        if (!hasFailed) jobs.push_back({name, StartJob<Job>(scope + "/" + name, secret)});
    }

    template <class Job>
    void Change(const std::string& name, const std::string& secret)
    {
        asked.insert(name);
        known.insert(name);
        hasChanges = true;
        Collect(Clock::now());
        Start<Job>(name, secret);
    }

    /// Takes in the outcomes that arrive before `until`.
    void Collect(Clock::time_point until)
    {
        for (; !jobs.empty(); jobs.pop_front()) {
            PendingJob& job = jobs.front();
            if (job.outcome.wait_until(std::min(until, job.giveUp)) != std::future_status::ready) {
                if (Clock::now() >= job.giveUp) Fail("no answer");
                return;
            }
            const auto [error, text] = job.outcome.get();
            if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) return Fail(text);

            // What was written or erased since a read began is newer than its outcome.
            const bool isNews = known.insert(job.name).second;
            if (isNews && error == QKeychain::NoError) MemorySecretStore::Write(job.name, text);
        }
    }

    void Fail(std::string_view reason)
    {
        hasFailed = true;
        jobs.clear();
        base::log::Warning("No secret store ({}): the sign-in is kept only until the game closes",
                           reason);
    }

    std::string scope;
    std::deque<PendingJob> jobs;
    std::set<std::string> asked;  ///< Known, or being read.
    std::set<std::string> known;  ///< Memory has the last word on these.
    bool hasChanges = false;
    bool hasFailed = false;
};

}  // namespace

std::unique_ptr<SecretStore> OpenSystemSecretStore(std::string scope)
{
    return std::make_unique<SystemSecretStore>(std::move(scope));
}

}  // namespace services
