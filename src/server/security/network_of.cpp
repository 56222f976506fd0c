#include "server/security/network_of.h"

#include <algorithm>

#include <boost/asio/ip/address.hpp>

namespace server {

std::string NetworkOf(std::string_view peer)
{
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(peer, error);
    // Each text that is no address must not count as a network of its own.
    if (error) return "unknown";
    if (!address.is_v6()) return address.to_string();
    if (address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6())
            .to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return boost::asio::ip::make_address_v6(bytes).to_string() + "/64";
}

}  // namespace server
