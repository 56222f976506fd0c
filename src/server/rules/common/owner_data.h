#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "server/rules/call.h"
#include "services/backend/wire/account.h"

namespace server {

using TextMap = base::OrderedMap<std::string, std::string>;

/// All of one account's values together; room for a cloud save several times over.
inline constexpr std::int64_t kMaxProfileDataBytes = 12 << 20;

/// What the other accounts made from the caller's network store together, read before a save in a
/// transaction of its own: read inside the save's, it would make saves of those accounts conflict.
/// Saves that commit in between are not counted, so the network can pass its share by what its
/// other saves in flight at once add, each at most an account's limit.
struct NetworkShare {
    bool counts = false;  ///< False for a clan, and for an account made before networks were kept.
    std::int64_t othersBytes = 0;
};

NetworkShare ReadNetworkShare(const Call& call);

/// Writes what a client sent into an account's or a clan's key/value data, within its limits and
/// the share of the account's network, unless that share does not count.
void WriteData(const Call& call, std::string_view ownerID, const TextMap& entries,
               const NetworkShare& share = {});
/// The entries of those keys, or of all when none is given, that an account has.
services::PlayerData ReadProfileData(const Call& call, std::string_view accountID,
                                     std::vector<std::string> keys, bool onlyPublic);
TextMap ReadClanData(const Call& call, std::string_view clanID);

}  // namespace server
