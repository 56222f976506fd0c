#pragma once

#include <string>
#include <string_view>

namespace server {

/// The network address that a peer's tries count against. One host on IPv6 has a /64 network to
/// itself; an IPv4 address mapped into IPv6 counts as the IPv4 one. All that is no address counts
/// as one network.
std::string NetworkOf(std::string_view peer);

}  // namespace server
