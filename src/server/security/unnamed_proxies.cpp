#include "server/security/unnamed_proxies.h"

#include <chrono>

#include "base/clock.h"
#include "base/log.h"

namespace server {
namespace {

constexpr std::chrono::hours kQuietTime{1};
// Anyone may send the header, from as many addresses as he has: past this many peers named within
// the hour, the others wait for a place.
constexpr std::size_t kMostNamed = 1000;

}  // namespace

void UnnamedProxies::Saw(const std::string& peer)
{
    const base::DateTime now = base::UtcNow();
    {
        const std::scoped_lock lock(mutex);
        if (const auto last = named.find(peer);
            last != named.end() && now < last->second + kQuietTime)
            return;
        if (named.size() >= kMostNamed)
            std::erase_if(named, [&](const auto& each) { return now >= each.second + kQuietTime; });
        if (named.size() >= kMostNamed) return;
        named[peer] = now;
    }
    base::log::Warning(
        "{} sent X-Forwarded-For, but it is no trusted proxy, so its requests count as its own. If "
        "it is a proxy, name it with --trusted-proxy {}",
        peer, peer);
}

}  // namespace server
