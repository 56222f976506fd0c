/*
 * Keeps a miss budget for each network in a map, and the same names in a list ordered by last
 * miss. Each entry stores its place in the list, so the two must change together.
 */
#include "server/rooms/network_misses.h"

#include <iterator>

namespace server {

base::TimeSpan NetworkMisses::Wait(const std::string& network, base::DateTime now)
{
    const auto found = networks.find(network);
    // A lookup only, so asking about an unknown network adds no entry.
    return found == networks.end() ? base::TimeSpan{} : found->second.misses.Wait(limits, now);
}

void NetworkMisses::Miss(const std::string& network, base::DateTime now)
{
    auto [found, isNew] = networks.try_emplace(network);
    if (isNew) {
        found->second.place = byLastMiss.insert(byLastMiss.end(), network);
    } else {
        // Splicing moves the node without invalidating the stored iterator.
        byLastMiss.splice(byLastMiss.end(), byLastMiss, found->second.place);
    }
    found->second.misses.Miss(limits, now);

    // Those at the front that remember nothing any more go too.
    while (!byLastMiss.empty() &&
           (networks.size() > most || networks.at(byLastMiss.front()).IsClear(limits, now))) {
        Forget(networks.find(byLastMiss.front()));
    }
}

void NetworkMisses::Forgive(const std::string& network, base::DateTime at, base::DateTime now)
{
    const auto found = networks.find(network);
    // Forgotten already, with all of its misses.
    if (found == networks.end()) return;
    std::deque<base::DateTime>& forgiven = found->second.forgiven;
    while (!forgiven.empty() && forgiven.front() + limits.window <= now) {
        forgiven.pop_front();
    }
    // Counted by when misses were forgiven: with a limit of 2, a third request inside the window
    // leaves its miss standing.
    if (std::ssize(forgiven) >= mostForgiven) return;
    forgiven.push_back(now);
    found->second.misses.TakeBack(at);
}

bool NetworkMisses::Network::IsClear(const MissLimits& limits, base::DateTime now) const
{
    // Recent forgiveness keeps an entry without misses alive, since dropping it would give the
    // network a fresh allowance.
    return misses.IsClear(limits, now) &&
           (forgiven.empty() || forgiven.back() + limits.window <= now);
}

void NetworkMisses::Forget(std::map<std::string, Network>::iterator network)
{
    // The list goes first, as its iterator lives in the entry erased next.
    byLastMiss.erase(network->second.place);
    networks.erase(network);
}

}  // namespace server
