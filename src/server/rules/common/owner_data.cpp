/*
 * Reads and writes the key/value data of accounts and clans, which share one store and are told
 * apart by the form of the owner's id. A key is public when the title's current settings list it;
 * that decides how its value is checked on writing and who may see it on reading. For an account,
 * the network's share is read first and then handed to the write, which adds the account's own
 * total to it.
 */
#include "server/rules/common/owner_data.h"

#include <algorithm>

#include "server/rules/common/ids.h"
#include "server/rules/common/player_text.h"
#include "server/store/accounts.h"
#include "server/store/owner_data.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/lists.h"

namespace server {
namespace {

constexpr std::int64_t kMaxClanDataBytes = 16 << 10;
constexpr std::int64_t kMaxPublicValueBytes = 2 << 10;  // These come along in lists of players.
constexpr int kMaxKeys = 200;
constexpr std::size_t kMaxKeyBytes = 100;

bool IsPublic(const Call& call, const std::string& key)
{
    return vorn::Contains(call.title.profiles.publicDataKeys, key);
}

}  // namespace

NetworkShare ReadNetworkShare(const Call& call)
{
    const std::string origin = store::OriginOf(call.sql, call.caller.id);
    // With no origin known, the empty result leaves `counts` false, which switches the network
    // limit off in WriteData.
    if (origin.empty()) return {};
    return {.counts = true,
            .othersBytes = store::DataBytesByOrigin(call.sql, origin, call.caller.id)};
}

void WriteData(const Call& call, std::string_view ownerID, const TextMap& entries,
               const NetworkShare& share)
{
    for (const auto& [key, value] : entries) {
        RequireValid(!key.empty() && key.size() <= kMaxKeyBytes, "A data key is empty or too long");
        Require(std::ranges::count(vorn::ProfileDataKeys::kReserved, key) == 0,
                ErrorCode::NOT_ENOUGH_RIGHTS);
        if (!IsPublic(call, key)) {
            store::SaveData(call.sql, ownerID, key, value, call.now);
            continue;
        }
        // Other players read it, so it is written as any text for them is.
        RequireValid(std::ssize(value) <= kMaxPublicValueBytes, "A public value is too long");
        store::SaveData(call.sql, ownerID, key, CheckedText(call.title.chat, value), call.now);
    }
    // The totals are taken after the entries are saved, so that replaced values are not counted
    // twice. A refusal from here on therefore relies on the caller's transaction being rolled
    // back. As `othersBytes` leaves the caller out, adding `usage.bytes` counts this account once.
    const store::DataUsage usage = store::DataUsageOf(call.sql, ownerID);
    const std::int64_t maxBytes = IsClanID(ownerID) ? kMaxClanDataBytes : kMaxProfileDataBytes;
    RequireValid(usage.keys <= kMaxKeys && usage.bytes <= maxBytes,
                 "There is no room for this much data");
    // Each account that one address makes would otherwise bring a fresh quota.
    RequireValid(
        !share.counts || share.othersBytes + usage.bytes <= call.title.profiles.bytesByOrigin,
        "There is no room for more data from your network");
}

services::PlayerData ReadProfileData(const Call& call, std::string_view accountID,
                                     std::vector<std::string> keys, bool onlyPublic)
{
    if (onlyPublic) {
        // This has to come before the filter: a request for private keys alone would otherwise be
        // emptied and then widened to all public ones. As it stands, it finds nothing.
        if (keys.empty()) keys = call.title.profiles.publicDataKeys;
        std::erase_if(keys, [&](const std::string& key) { return !IsPublic(call, key); });
    }

    services::PlayerData data;
    const auto add = [&](store::DataEntry& entry) {
        // Worked out at each read and not taken from the entry, so a change to the title's list
        // also applies to values saved earlier.
        const auto permission = IsPublic(call, entry.key) ? services::DataPermission::Public
                                                          : services::DataPermission::Private;
        data.Data[entry.key] = {std::move(entry.value), entry.updated, permission};
    };
    if (keys.empty() && !onlyPublic)
        std::ranges::for_each(store::AllData(call.sql, accountID), add);
    for (const std::string& key : keys) {
        // A key asked for twice is looked up once if it was found.
        if (data.Data.contains(key)) continue;
        if (auto entry = store::FindData(call.sql, accountID, key)) add(*entry);
    }
    return data;
}

TextMap ReadClanData(const Call& call, std::string_view clanID)
{
    TextMap data;
    for (store::DataEntry& entry : store::AllData(call.sql, clanID)) {
        data[entry.key] = std::move(entry.value);
    }
    return data;
}

}  // namespace server
