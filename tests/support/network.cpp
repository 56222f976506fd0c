/*
 * Wraps the game's transport and decides for each request whether it gets a given body, an error
 * or a trip to the inner transport. A reply from the inner transport goes straight on or, while a
 * hold matches its path, is queued until a release or restore runs it. The links work directly on
 * the Network's lists and counter, which is how its calls steer requests already under way.
 */
#include "support/network.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace support {
namespace {

constexpr std::string_view kRooms = "rooms";

bool Picks(std::optional<std::string_view> pathPart, std::string_view path)
{
    // An empty part is found in every path, while an unset one picks nothing.
    return pathPart && path.find(*pathPart) != std::string_view::npos;
}

/// Whether a hold keeps this path. Only a hold that names the room service keeps its messages.
bool Keeps(const std::vector<std::string>& holding, std::string_view path)
{
    return std::ranges::any_of(holding, [&](const std::string& part) {
        return Picks(part, path) && (path != kRooms || !part.empty());
    });
}

}  // namespace

class Network::Link : public services::Transport {
public:
    Link(Network& network, std::unique_ptr<Transport> inner)
        : network(network), inner(std::move(inner))
    {
    }

    ~Link() override
    {
        // Held callbacks are dropped without running, and the zeroed count keeps Settle from
        // waiting on this link's replies.
        network.underWay = 0;
        network.heldReplies.clear();
    }

    void Post(services::BackendRequest request,
              std::function<void(services::TransportOutcome)> done) override
    {
        // Recorded before any outcome is chosen, so answered and failed requests count as sent
        // too. The copy stays valid after the request is moved away below.
        const std::string path = network.sentPaths.emplace_back(request.path);
        // A given answer wins over a failure for the same path. In both cases done runs before
        // Post returns, and underWay stays as it was.
        if (auto body = network.TakeAnswer(path)) {
            return done(services::BackendResponse{.body = std::move(*body)});
        }
        if (Picks(network.failing, path)) {
            return done(services::BackendError{services::BackendCode::kUnreachable,
                                               services::kUnreachableMessage});
        }
        ++network.underWay;
        inner->Post(std::move(request), [this, path, done](services::TransportOutcome outcome) {
            --network.underWay;
            // The hold is looked up when the reply arrives, so one set after the request was sent
            // still catches it.
            if (!Keeps(network.holding, path)) return done(std::move(outcome));
            network.heldReplies.push_back({path, [done, outcome] { done(outcome); }});
        });
    }

private:
    Network& network;
    std::unique_ptr<Transport> inner;
};

std::unique_ptr<services::Transport> Network::Wrap(std::unique_ptr<services::Transport> inner)
{
    return std::make_unique<Link>(*this, std::move(inner));
}

void Network::Settle() const
{
    // The transport's own time limit ends the wait for a silent server.
    while (underWay > 0) {
        // Sleeps until an event comes instead of spinning. Held replies have already lowered the
        // count, so a hold does not block the wait.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::optional<std::string> Network::TakeAnswer(std::string_view path)
{
    const auto answer = std::ranges::find_if(
        answers, [&](const GivenAnswer& each) { return Picks(each.pathPart, path); });
    if (answer == answers.end()) return std::nullopt;
    std::string body = std::move(answer->body);
    // Each body serves one request; among several that match, the one given first goes first.
    answers.erase(answer);
    return body;
}

void Network::Restore()
{
    failing.reset();
    holding.clear();
    // The list is emptied before the callbacks run, so replies queued by a callback cannot disturb
    // the loop.
    for (const HeldReply& reply : std::exchange(heldReplies, {})) {
        reply.deliver();
    }
}

void Network::Release(std::string_view pathPart)
{
    std::vector<HeldReply> released;
    std::vector<HeldReply> kept;
    for (HeldReply& reply : heldReplies) {
        (Picks(pathPart, reply.path) ? released : kept).push_back(std::move(reply));
    }
    heldReplies = std::move(kept);
    if (Picks(pathPart, kRooms)) roomMessagesReleased = true;
    // Delivery waits until heldReplies has its new content, because a callback may change it. With
    // "a1", "b", "a2" held, releasing "a" delivers a1, then a2, and keeps b.
    for (const HeldReply& reply : released) {
        reply.deliver();
    }
}

void Network::ReleaseOne(std::size_t place)
{
    if (place >= heldReplies.size()) return;
    const HeldReply reply = std::move(heldReplies[place]);
    heldReplies.erase(heldReplies.begin() + static_cast<std::ptrdiff_t>(place));
    reply.deliver();
}

std::vector<std::string> Network::HeldPaths() const
{
    std::vector<std::string> paths;
    for (const HeldReply& reply : heldReplies) {
        paths.push_back(reply.path);
    }
    return paths;
}

bool Network::KeepsRoomMessages()
{
    // Asking uses up the release: after Release("rooms") the next call gives false, and the one
    // after it gives true again while the hold stands.
    const bool released = std::exchange(roomMessagesReleased, false);
    return Keeps(holding, kRooms) && !released;
}

int Network::Sent(std::string_view pathPart) const
{
    return static_cast<int>(std::ranges::count_if(
        sentPaths, [&](const std::string& path) { return Picks(pathPart, path); }));
}

}  // namespace support
