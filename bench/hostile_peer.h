#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// What a stranger at one address of this machine's loopback network does to a server all at once,
/// on threads of its own, until it is stopped: it holds and queues the largest bodies, opens
/// connections as fast as it can, reads a full profile over and over and leaves it unread, and
/// makes accounts as fast as it is let. Or, on its own, it saves small data of its own account as
/// fast as its connections are answered.
class HostilePeer {
public:
    struct Tally {
        std::atomic<int> connections = 0;  ///< Opened by the flood and still open.
        std::atomic<int> accounts = 0;     ///< Made.
        std::atomic<int> refusedAccounts = 0;
        std::atomic<int> profileReads = 0;  ///< Answered with the whole profile.
        std::atomic<int> bodies = 0;        ///< Large bodies sent whole.
        std::atomic<int> saves = 0;         ///< Small saves answered with success.
        std::atomic<int> refusedSaves = 0;  ///< Answered with anything else.
    };

    HostilePeer(std::string host, int port, std::string from);
    ~HostilePeer();

    /// Makes the account whose profile it reads, and fills it, and the one that it saves to. Before
    /// it starts.
    void Prepare();
    void Start();
    void StartSaving();
    /// Until it starts again.
    void Stop();

    const Tally& Counts() const { return tally; }

private:
    void HoldBody();
    void QueueBodies();
    void Flood();
    void ReadProfiles();
    void LeaveProfilesUnread();
    void MakeAccounts();
    void Save(int connection);

    std::string host;
    int port = 0;
    std::string from;
    std::string token;       ///< Of the account whose profile it reads.
    std::string saverToken;  ///< Of the account that it saves to.
    std::string body;        ///< As large as the server takes, for every sender.
    Tally tally;
    std::atomic<bool> isStopped = false;
    std::vector<std::jthread> threads;
};

}  // namespace bench
