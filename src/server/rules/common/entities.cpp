/*
 * Builds the views of a player and of a clan that others get. Both entry points settle the
 * constraints, fetch the account or clan itself, then load each optional part only when it is
 * wanted. A profile leads on to its clan, but a clan does not lead back to its members, so the two
 * descriptions cannot call each other without end.
 */
#include "server/rules/common/entities.h"

#include "server/rules/clans/membership.h"
#include "server/rules/common/owner_data.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/statistics.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {
namespace {

// Serves accounts and clans alike: the owner's id may be either.
vorn::EntityLevelInfo ShortLevel(const Call& call, const std::string& ownerID)
{
    const vorn::LevelInfo level = LevelOf(call, ownerID);
    return {level.CurrentExp, level.CurrentLevel};
}

vorn::OnlineStatusData OnlineStatus(const Call& call, const store::Account& account)
{
    // An account with no stored presence gets one made from its creation time.
    const auto presence =
        store::FindPresence(call.sql, account.id).value_or(store::Presence{account.created});
    const auto away =
        std::chrono::duration_cast<std::chrono::milliseconds>(call.now - presence.lastSeen);
    // The end is exclusive: at the very instant of `onlineUntil` the player already counts as
    // offline.
    return {call.now < presence.onlineUntil, presence.lastSeen, call.now, away.count()};
}

vorn::DataInfo PublicData(const Call& call, const std::string& accountID)
{
    vorn::DataInfo info;
    // No keys with `true` means the title's public ones; with `false` the same call would return
    // private values too.
    for (const auto& [key, record] : ReadProfileData(call, accountID, {}, true).Data) {
        info.Data[key] = record.Value;
    }
    return info;
}

}  // namespace

vorn::ProfileEntity DescribeProfile(const Call& call, const std::string& accountID,
                                    const std::optional<vorn::VornProfileConstraints>& constraints)
{
    const auto wanted = constraints.value_or(vorn::VornProfileConstraints::Default());
    const store::Account account = RequireAccount(call, accountID);
    vorn::ProfileEntity profile{account.id, account.displayName};
    if (wanted.LoadAvatar) profile.Avatar = {account.avatarURL, account.avatarID};
    if (wanted.LoadLevel) profile.Level = ShortLevel(call, accountID);
    if (wanted.LoadStatistics) profile.Statistics = StatisticsOf(call, accountID);
    if (wanted.LoadProfileData) profile.ProfileData = PublicData(call, accountID);
    if (wanted.LoadOnlineStatus) profile.OnlineStatus = OnlineStatus(call, account);
    // A member's profile names the clan whatever the constraints say. Only the full entity has to
    // be asked for, and it is then built with the default clan constraints.
    if (const auto membership = store::FindMembership(call.sql, accountID)) {
        profile.ClanID = membership->clanID;
        if (wanted.LoadClan) profile.ClanEntity = DescribeClan(call, profile.ClanID, std::nullopt);
    }
    return profile;
}

vorn::ClanEntity DescribeClan(const Call& call, const std::string& clanID,
                              const std::optional<vorn::VornClanConstraints>& constraints)
{
    const auto wanted = constraints.value_or(vorn::VornClanConstraints::Default());
    const store::Clan stored = RequireClan(call, clanID);
    vorn::ClanEntity clan{
        .ClanID = stored.id, .DisplayName = stored.name, .Visibility = stored.visibility};
    if (wanted.LoadDescription) clan.Description = stored.description;
    if (wanted.LoadMembersCount) clan.MembersCount = store::CountMembers(call.sql, clanID);
    if (wanted.LoadAvatar)
        clan.Avatar = vorn::JsonPlugin::FromJson<vorn::ClanAvatarInfo>(stored.avatar);
    if (wanted.LoadLevel) clan.LevelInfo = ShortLevel(call, clanID);
    if (wanted.LoadStatistics) clan.Statistics = StatisticsOf(call, clanID);
    if (wanted.LoadClanData) clan.ClanData = vorn::DataInfo{ReadClanData(call, clanID)};
    return clan;
}

}  // namespace server
