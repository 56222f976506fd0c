#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/network_v4.hpp>
#include <boost/asio/ip/network_v6.hpp>

namespace server {

/// The proxies whose X-Forwarded-For is believed. Anyone else could name any address there, and
/// so spend the tries of another or walk past every limit of a network address.
class TrustedProxies {
public:
    TrustedProxies() = default;
    /// Each an address or a network ("192.0.2.1", "10.0.0.0/8", "2001:db8::/32"). Throws
    /// std::invalid_argument, naming it, for one that is neither.
    explicit TrustedProxies(const std::vector<std::string>& networks);

    /// The loopback addresses, from which a proxy on this machine connects.
    static std::vector<std::string> Loopback();

    bool IsEmpty() const { return v4.empty() && v6.empty(); }
    bool Contains(std::string_view address) const;

    /// Whom a request comes from. The entries of its X-Forwarded-For fields, in order, are read
    /// only when the peer is a trusted proxy, and then from the right: the client is the first
    /// entry that is not one. An entry may carry a port, which is left out. An entry that is no
    /// address ends the search, and the last trusted hop before it counts: the peer itself when it
    /// is the first.
    std::string ClientOf(std::string_view peer, const std::vector<std::string_view>& fields) const;

private:
    std::vector<boost::asio::ip::network_v4> v4;
    std::vector<boost::asio::ip::network_v6> v6;
};

}  // namespace server
