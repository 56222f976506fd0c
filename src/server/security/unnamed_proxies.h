#pragma once

#include <map>
#include <mutex>
#include <string>

#include "base/date_time.h"

namespace server {

/// Names in the log the peers that send X-Forwarded-For without being trusted proxies: most likely
/// proxies that the operator has yet to name, whose clients all share the proxy's limits.
class UnnamedProxies {
public:
    /// Logs a warning, unless the peer was named within the hour.
    void Saw(const std::string& peer);

private:
    std::mutex mutex;
    std::map<std::string, base::DateTime> named;  ///< When each was last named.
};

}  // namespace server
