#pragma once

#include <string_view>

namespace base {

/// Whether an http or https address leads to a host on the open internet, judged by the name or
/// address that it gives: not this machine, a private, shared or link-local network, or a
/// multicast group, in any of the forms that resolvers read (such as 2130706433 for 127.0.0.1).
/// A name that resolves to such an address is not caught here. Addresses with a user name, a
/// zone, or a host that is not plain ASCII are refused too.
bool IsPublicWebAddress(std::string_view url);

}  // namespace base
