#include "server/rooms/network_misses.h"

namespace server {

base::TimeSpan NetworkMisses::Wait(const std::string& network, base::DateTime now)
{
    const auto found = networks.find(network);
    return found == networks.end() ? base::TimeSpan{} : found->second.misses.Wait(limits, now);
}

void NetworkMisses::Miss(const std::string& network, base::DateTime now)
{
    auto [found, isNew] = networks.try_emplace(network);
    if (isNew) {
        found->second.place = byLastMiss.insert(byLastMiss.end(), network);
    } else {
        byLastMiss.splice(byLastMiss.end(), byLastMiss, found->second.place);
    }
    found->second.misses.Miss(limits, now);

    // Those that remember nothing any more go too; they are the first in the list.
    while (!byLastMiss.empty() && (networks.size() > most ||
                                   networks.at(byLastMiss.front()).misses.IsClear(limits, now))) {
        Forget(networks.find(byLastMiss.front()));
    }
}

void NetworkMisses::TakeBack(const std::string& network, base::DateTime at)
{
    if (const auto found = networks.find(network); found != networks.end())
        found->second.misses.TakeBack(at);
}

void NetworkMisses::Forget(std::map<std::string, Network>::iterator network)
{
    byLastMiss.erase(network->second.place);
    networks.erase(network);
}

}  // namespace server
