/*
 * Gathers in one reply what a game needs right after sign-in: the caller's account, catalog
 * listings, chat bans and, on request, level and clan. A missing display name is made up and saved
 * first, then announcements are delivered, and only then is the reply put together. Catalog,
 * recipes and upgrades come from the title, the rest from the store.
 */
#include "base/random.h"
#include "base/text.h"
#include "server/rules/call.h"
#include "server/rules/common/entities.h"
#include "server/rules/common/player_text.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "server/rules/social/inbox.h"
#include "server/store/bans.h"
#include "server/store/clans.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

constexpr int kMaxPrefixLength = 16;

// Joins at most 16 characters of the prefix to a random number from 1000 up. The result goes
// through the same CheckedName as a name typed at registration.
std::string GenerateName(const Call& call, std::string_view prefix)
{
    const std::string name = fmt::format("{}{}", base::FirstCharacters(prefix, kMaxPrefixLength),
                                         base::RandomInt(1000, 10'000));
    return CheckedName(call.title.chat, name);
}

// Keeps the order of the catalog entries; a catalog without entries gives an empty list.
std::vector<std::string> IDsIn(const Call& call, std::string_view catalogID)
{
    std::vector<std::string> ids;
    for (const services::CatalogEntry& entry : call.title.catalog.entries) {
        if (entry.CatalogID == catalogID) ids.push_back(entry.ItemID);
    }
    return ids;
}

vorn::ProfileChatData ChatDataOfCaller(const Call& call)
{
    vorn::ProfileChatData data{.IsModerator = call.caller.isModerator};
    for (const vorn::ChatBanDetail& ban :
         store::ActiveChatBans(call.sql, call.caller.id, call.now)) {
        data.AddBan(ban.ChatID, ban);
    }
    return data;
}

vorn::FunctionPostLoginResult GetPostAuthData(const Call& call,
                                              const vorn::FunctionPostLoginRequest& request)
{
    // A copy, because the call is const. After a name is generated, call.caller still holds the
    // empty one, so the code below has to use this account.
    store::Account account = call.caller;
    // A player who already has a name keeps it, so asking again changes nothing.
    if (request.AuthGenerateName && account.displayName.empty()) {
        account.displayName = GenerateName(call, request.RandomNamePrefix);
        store::SaveAccount(call.sql, account);
    }
    DeliverAnnouncements(call, account);

    vorn::FunctionPostLoginResult result{
        .ProfileID = account.id,
        .DisplayName = account.displayName,
        .AvatarID = account.avatarID,
        .ItemsResult = call.title.catalog.Listing(vorn::CatalogKeys::ItemsCatalogID),
        .CategoriesResult = call.title.categories,
        .CurrencyPacksIDs = IDsIn(call, vorn::CatalogKeys::CurrencyCatalogID),
        .CalendarCatalogIDs = IDsIn(call, vorn::CatalogKeys::CalendarCatalogID),
        .TicketsCatalogIDs = IDsIn(call, vorn::CatalogKeys::BattlePassCatalogID),
        .ProfileChatData = ChatDataOfCaller(call),
        .Recipes = call.title.recipes,
        .Upgrades = call.title.upgrades};
    if (request.PreloadPlayerLevel) result.PlayerLevelInfo = LevelOf(call, account.id);
    // The clan's ID and the role are filled in for every member; the full description of the clan
    // is added only when the request asks for it. Without a membership all three keep their
    // defaults.
    if (const auto member = store::FindMembership(call.sql, account.id)) {
        result.ClanID = member->clanID;
        result.ClanRoleID = member->roleID;
        if (request.PreloadClan)
            result.ClanEntity =
                DescribeClan(call, member->clanID, vorn::VornClanConstraints::Full());
    }
    return result;
}

}  // namespace

void AddPostSignInOperations(Operations& operations)
{
    // Registered as a write because it may save a generated name and delivers announcements.
    operations.Writes(functions::PostAuthMethod, GetPostAuthData);
}

}  // namespace server
