#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <string>

#include "server/rooms/miss_budget.h"

namespace server {

/// The misses of each network address, for all of its connections together. It keeps `most`
/// networks at the most: past that, the one whose last miss is the oldest is forgotten first.
class NetworkMisses {
public:
    NetworkMisses(const MissLimits& limits, std::size_t most, int mostForgiven)
        : limits(limits), most(most), mostForgiven(mostForgiven)
    {
    }

    base::TimeSpan Wait(const std::string& network, base::DateTime now);
    void Miss(const std::string& network, base::DateTime now);
    /// Takes back the miss made at `at`, unless the network has had as many taken back as it may
    /// within the window.
    void Forgive(const std::string& network, base::DateTime at, base::DateTime now);

private:
    struct Network {
        MissBudget misses;
        std::deque<base::DateTime> forgiven;     ///< Oldest first.
        std::list<std::string>::iterator place;  ///< In `byLastMiss`.

        bool IsClear(const MissLimits& limits, base::DateTime now) const;
    };

    void Forget(std::map<std::string, Network>::iterator network);

    const MissLimits& limits;
    std::size_t most;
    int mostForgiven;
    std::map<std::string, Network> networks;
    std::list<std::string> byLastMiss;  ///< Their names, the one that missed longest ago first.
};

}  // namespace server
