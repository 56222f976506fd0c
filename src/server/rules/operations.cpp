/*
 * Builds the table of everything a client can ask for, looks operations up by address, and turns
 * unreadable bodies into MalformedRequest. The table is filled once, on the first call of All, and
 * is constant from then on.
 */
#include "server/rules/operations.h"

#include "server/rules/features.h"
#include "server/security/untrusted_json.h"

namespace server {

const Operations& Operations::All()
{
    // A static local is initialised once even when threads race to it, and lookups in the constant
    // map then need no lock.
    static const Operations all = [] {
        Operations operations;
        AddSignInOperations(operations);
        AddRecoveryOperations(operations);
        AddPostSignInOperations(operations);
        AddBanOperations(operations);
        AddProfileOperations(operations);
        AddProfileDataOperations(operations);
        AddAvatarOperations(operations);
        AddTitleDataOperations(operations);
        AddCatalogOperations(operations);
        AddCurrencyOperations(operations);
        AddInventoryOperations(operations);
        AddStoreOperations(operations);
        AddSpecialOfferOperations(operations);
        AddCraftingOperations(operations);
        AddFriendOperations(operations);
        AddLeaderboardOperations(operations);
        AddChatOperations(operations);
        AddNotificationOperations(operations);
        AddMatchmakingOperations(operations);
        AddClanOperations(operations);
        AddClanMemberOperations(operations);
        AddClanEconomyOperations(operations);
        AddClanTaskOperations(operations);
        AddRouletteOperations(operations);
        AddCalendarOperations(operations);
        AddAchievementOperations(operations);
        AddProfileTaskOperations(operations);
        AddBattlePassOperations(operations);
        AddBattlePassTaskOperations(operations);
        AddEventOperations(operations);
        return operations;
    }();
    return all;
}

// Gives null for an unknown address. The map's transparent comparison lets it search by
// string_view without building a string. Pointers into the table from All stay valid, as it no
// longer changes.
const Operation* Operations::Find(std::string_view path) const
{
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : &found->second;
}

// Parse calls this before the handler's transaction begins, so a malformed body never reaches the
// handler.
void Operations::ReadBody(std::string_view body, const std::function<void(base::JsonReader)>& read)
{
    const auto parsed = ReadUntrustedJson(body, read);
    if (!parsed) throw MalformedRequest{parsed.Error()};
}

}  // namespace server
