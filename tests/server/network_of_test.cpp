/*
 * Pins the text under which NetworkOf groups peers: neighbours in one IPv6 /64 share it, while an
 * IPv4 address keeps its own.
 */
#include "server/security/network_of.h"

#include <gmock/gmock.h>

namespace server {
namespace {

TEST(NetworkOf, AnIPv6HostCountsByItsSlash64AndAnIPv4OneByItsAddress)
{
    // An IPv4 address mapped into IPv6 must be unwrapped first; cut to its /64 it would fall
    // together with ::1.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"not an address", "unknown"},
        {"another text", "unknown"},
    };
    for (const auto& [peer, network] : cases) {
        EXPECT_EQ(NetworkOf(peer), network) << peer;
    }
}

}  // namespace
}  // namespace server
