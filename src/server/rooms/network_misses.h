#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>

#include "server/rooms/miss_budget.h"

namespace server {

/// The misses of each network address, for all of its connections together. It keeps `most`
/// networks at the most: past that, the one whose last miss is the oldest is forgotten first.
class NetworkMisses {
public:
    NetworkMisses(const MissLimits& limits, std::size_t most) : limits(limits), most(most) {}

    base::TimeSpan Wait(const std::string& network, base::DateTime now);
    void Miss(const std::string& network, base::DateTime now);
    void TakeBack(const std::string& network, base::DateTime at);

    std::size_t Count() const { return networks.size(); }

private:
    struct Network {
        MissBudget misses;
        std::list<std::string>::iterator place;  ///< In `byLastMiss`.
    };

    void Forget(std::map<std::string, Network>::iterator network);

    const MissLimits& limits;
    std::size_t most;
    std::map<std::string, Network> networks;
    std::list<std::string> byLastMiss;  ///< Their names, the one that missed longest ago first.
};

}  // namespace server
