#include <chrono>
#include <future>

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QThread>

#include "base/log.h"
#include "services/secrets/secret_store.h"

namespace services {
namespace {

constexpr char kServiceName[] = "Holeshot";
/// Long enough for the player to answer the system's unlock prompt.
constexpr std::chrono::seconds kLongestWait{60};

struct JobOutcome {
    QKeychain::Error error = QKeychain::OtherError;
    std::string text;  ///< The secret that was read, or what went wrong.
};

/// An object on the thread where the keychain's jobs run. They need an event loop, and turning the
/// main one while waiting would run frames in the middle of the caller.
QObject* Worker()
{
    static QObject* const worker = [] {
        auto* thread = new QThread(qApp);
        auto* object = new QObject;
        object->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, object, &QObject::deleteLater);
        thread->start();
        static QThread* const running = thread;
        qAddPostRoutine([] {
            running->quit();
            running->wait();
        });
        return object;
    }();
    return worker;
}

template <class Job>
JobOutcome RunJob(const std::string& key, const std::string& secret)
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
    if (finished.wait_for(kLongestWait) != std::future_status::ready) {
        return {QKeychain::OtherError, "no answer"};
    }
    return finished.get();
}

/// Remembers what it has seen, and leaves the keychain alone after its first failure: a secret that
/// could not be read must not be replaced by a new one.
class SystemSecretStore : public MemorySecretStore {
public:
    explicit SystemSecretStore(std::string scope) : scope(std::move(scope)) {}

    std::optional<std::string> Read(const std::string& name) override
    {
        if (auto known = MemorySecretStore::Read(name)) return known;
        auto secret = Run<QKeychain::ReadPasswordJob>(name);
        if (secret) MemorySecretStore::Write(name, *secret);
        return secret;
    }

    void Write(const std::string& name, const std::string& secret) override
    {
        MemorySecretStore::Write(name, secret);
        Run<QKeychain::WritePasswordJob>(name, secret);
    }

    void Erase(const std::string& name) override
    {
        MemorySecretStore::Erase(name);
        Run<QKeychain::DeletePasswordJob>(name);
    }

    bool IsLasting() const override { return !hasFailed; }

private:
    template <class Job>
    std::optional<std::string> Run(const std::string& name, const std::string& secret = {})
    {
        if (hasFailed) return std::nullopt;
        const JobOutcome outcome = RunJob<Job>(scope + "/" + name, secret);
        if (outcome.error == QKeychain::NoError) return outcome.text;
        if (outcome.error != QKeychain::EntryNotFound) {
            hasFailed = true;
            base::log::Warning(
                "No secret store ({}): the sign-in is kept only until the game closes",
                outcome.text);
        }
        return std::nullopt;
    }

    std::string scope;
    bool hasFailed = false;
};

}  // namespace

std::unique_ptr<SecretStore> OpenSystemSecretStore(std::string scope)
{
    return std::make_unique<SystemSecretStore>(std::move(scope));
}

}  // namespace services
