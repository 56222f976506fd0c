/*
 * Keeps configured networks in one list for IPv4 and one for IPv6, and walks X-Forwarded-For
 * entries against them to find a request's client. The constructor fills the lists, and Contains
 * and ClientOf only read them. Configured, peer and forwarded addresses all pass through
 * AddressOf, so a mapped IPv6 address is compared as IPv4 on both sides. Text that is no address
 * throws in the constructor but merely counts as untrusted in Contains.
 */
#include "server/security/trusted_proxies.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <boost/asio/ip/address.hpp>

#include "base/text.h"

namespace server {
namespace {

namespace ip = boost::asio::ip;

/// An IPv4 address mapped into IPv6, as a dual-stack socket reports one, is the IPv4 address.
std::optional<ip::address> AddressOf(std::string_view text)
{
    boost::system::error_code error;
    const ip::address address = ip::make_address(base::Trim(text), error);
    if (error) return std::nullopt;
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    return address;
}

/// The port that some proxies write after the address, as RFC 7239 does for a node.
bool IsPort(std::string_view text)
{
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The number has to reach the end of the text, so "80x" is refused; 65536 fails as out of
    // range for 16 bits.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// An entry of X-Forwarded-For: an address, perhaps with a port ("192.0.2.1:4000") or in brackets
/// with or without one ("[2001:db8::1]:4000", "[2001:db8::1]"), as an IPv6 address must be
/// before a port.
std::optional<ip::address> ForwardedAddressOf(std::string_view entry)
{
    entry = base::Trim(entry);
    if (entry.starts_with('[')) {
        const std::size_t close = entry.find(']');
        if (close == entry.npos) return std::nullopt;
        // In "[::1]:80" the bracket closes at 4, so the host is the 3 characters "::1" and the
        // rest is ":80".
        const std::string_view host = entry.substr(1, close - 1);
        const std::string_view rest = entry.substr(close + 1);
        const bool isV6 = host.find(':') != host.npos;
        if (!isV6 || !(rest.empty() || (rest.starts_with(':') && IsPort(rest.substr(1)))))
            return std::nullopt;
        return AddressOf(host);
    }
    // More than one colon is an IPv6 address, which takes no port without its brackets.
    const std::size_t colon = entry.find(':');
    if (colon == entry.npos || colon != entry.rfind(':')) return AddressOf(entry);
    if (!IsPort(entry.substr(colon + 1))) return std::nullopt;
    return AddressOf(entry.substr(0, colon));
}

template <class Network, class Address>
bool Holds(const std::vector<Network>& networks, const Address& address)
{
    return std::ranges::any_of(networks, [&](const Network& network) {
        return Network(address, network.prefix_length()).canonical() == network.canonical();
    });
}

}  // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& networks)
{
    for (const std::string& text : networks) {
        const std::string_view whole = text;
        const std::size_t slash = whole.find('/');
        const auto address = AddressOf(whole.substr(0, slash));
        const int longest = address && address->is_v4() ? 32 : 128;
        int prefix = longest;
        if (slash != whole.npos) {
            const std::string_view given = whole.substr(slash + 1);
            const auto [end, error] = std::from_chars(given.begin(), given.end(), prefix);
            if (error != std::errc() || end != given.end() || given.empty()) prefix = -1;
        }
        // The range has to be checked before the cast below, which would turn 65544 into 8.
        if (!address || prefix < 0 || prefix > longest)
            throw std::invalid_argument("not an address or a network with its prefix length: " +
                                        text);
        const auto length = static_cast<unsigned short>(prefix);
        if (address->is_v4()) {
            v4.emplace_back(address->to_v4(), length);
        } else {
            v6.emplace_back(address->to_v6(), length);
        }
    }
}

std::vector<std::string> TrustedProxies::Loopback()
{
    return {"127.0.0.0/8", "::1"};
}

bool TrustedProxies::Contains(std::string_view text) const
{
    const auto address = AddressOf(text);
    if (!address) return false;
    return address->is_v4() ? Holds(v4, address->to_v4()) : Holds(v6, address->to_v6());
}

std::string TrustedProxies::ClientOf(std::string_view peer,
                                     const std::vector<std::string_view>& fields) const
{
    std::string client(peer);
    if (!Contains(peer)) return client;
    std::vector<std::string> entries;
    for (const std::string_view field : fields) {
        std::ranges::move(base::Split(field, ','), std::back_inserter(entries));
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto address = ForwardedAddressOf(*entry);
        if (!address) break;
        client = address->to_string();
        if (!Contains(client)) break;
    }
    return client;
}

}  // namespace server
