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

/// Writes what a client sent into an account's or a clan's key/value data, within its limits.
void WriteData(const Call& call, std::string_view ownerID, const TextMap& entries);
/// The entries of those keys, or of all when none is given, that an account has.
services::PlayerData ReadProfileData(const Call& call, std::string_view accountID,
                                     std::vector<std::string> keys, bool onlyPublic);
TextMap ReadClanData(const Call& call, std::string_view clanID);

}  // namespace server
