#include "support/network.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace support {
namespace {

bool Picks(std::optional<std::string_view> pathPart, std::string_view path)
{
    return pathPart && path.find(*pathPart) != std::string_view::npos;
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
        network.underWay = 0;
        network.heldReplies.clear();
    }

    void Post(services::BackendRequest request,
              std::function<void(services::TransportOutcome)> done) override
    {
        const std::string path = network.sentPaths.emplace_back(request.path);
        if (Picks(network.failing, path)) {
            return done(services::BackendError{services::BackendCode::kUnreachable,
                                               services::kUnreachableMessage});
        }
        ++network.underWay;
        inner->Post(std::move(request), [this, path, done](services::TransportOutcome outcome) {
            --network.underWay;
            if (!Picks(network.holding, path)) return done(std::move(outcome));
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
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Network::Restore()
{
    failing.reset();
    holding.reset();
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
    for (const HeldReply& reply : released) {
        reply.deliver();
    }
}

bool Network::HoldsRooms() const
{
    return holding && !holding->empty() && Picks(holding, "rooms");
}

int Network::Sent(std::string_view pathPart) const
{
    return static_cast<int>(std::ranges::count_if(
        sentPaths, [&](const std::string& path) { return Picks(pathPart, path); }));
}

}  // namespace support
