/*
 * Lets players pick, buy and look up avatars and set a picture's address, and lets operators grant
 * avatars. StatesOf is the centre: it combines the title's table with what the player owns, their
 * level and their selection, and the checks in Select and Purchase rest on its flags. Handlers
 * that change something save first and then call StatesOf again, so that the reply shows the new
 * state.
 */
#include "base/text.h"
#include "base/web_address.h"
#include "server/rules/call.h"
#include "server/rules/common/player_text.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using vorn::FunctionBaseRequest;
using vorn::FunctionIDRequest;

constexpr std::size_t kMaxAddressBytes = 1000;

/// An avatar that was bought or granted is the player's at any level.
vorn::AvatarsTableWithStates StatesOf(const Call& call, const std::string& accountID)
{
    const store::Account account = RequireAccount(call, accountID);
    const auto owned = store::OwnedAvatars(call.sql, accountID);
    const int level = LevelOf(call, accountID).CurrentLevel;

    vorn::AvatarsTableWithStates table;
    for (const vorn::VornSpriteAvatar& avatar : call.title.avatars.Avatars) {
        vorn::VornAvatarState& state = table.AvatarStates.emplace_back(avatar.ToState());
        state.Purchased = vorn::Contains(owned, avatar.ID);
        // At level 3, an avatar with a limit of 5 is locked, unless the player owns it.
        state.LockedByLevel = !state.Purchased && avatar.HasLevelLimit && level < avatar.LevelLimit;
        // An unowned avatar with a price is never available, whatever the level; one without a
        // price is available once its level is reached.
        state.IsAvailable = state.Purchased || (!avatar.HasPrice && !state.LockedByLevel);
        state.Selected = avatar.ID == account.avatarID;
    }
    return table;
}

// Looks at the subject, not the caller: the same account for Select and Purchase, but the player
// named by the operator in GrantAvatar.
vorn::VornAvatarState RequireAvatar(const Call& call, const std::string& avatarID)
{
    const auto states = StatesOf(call, call.subjectID).AvatarStates;
    return Found(vorn::FindBy(states, &vorn::VornAvatarState::ID, avatarID),
                 ErrorCode::AVATAR_NOT_FOUND);
}

// Rank avatars are recognised by number, without a look at the table. Text that is no number
// becomes 0 and fails the range. Comparing with the number written back admits only the plain
// form: "7" passes where "07" does not.
bool IsRankAvatar(const Call& call, const std::string& avatarID)
{
    const int rank = base::ParseNumber<int>(avatarID).value_or(0);
    return rank >= 1 && rank <= call.title.profiles.rankAvatars && std::to_string(rank) == avatarID;
}

vorn::FunctionUpdateAvatarIDResult Select(const Call& call, const FunctionIDRequest& request)
{
    // The rank check has to come first, because RequireAvatar refuses an id that is not in the
    // table.
    Require(IsRankAvatar(call, request.ID) || RequireAvatar(call, request.ID).IsAvailable,
            ErrorCode::AVATAR_NOT_AVAILABLE);
    store::Account account = call.caller;
    account.avatarID = request.ID;
    store::SaveAccount(call.sql, account);
    return {request.ID, StatesOf(call, account.id)};
}

vorn::FunctionPurchaseAvatarResult Purchase(const Call& call, const FunctionIDRequest& request)
{
    const vorn::VornAvatarState avatar = RequireAvatar(call, request.ID);
    Require(avatar.HasPrice && avatar.Price, ErrorCode::AVATAR_HAS_NO_PRICE);
    // An owned avatar is never locked, so buying it again gets past this line and is refused as
    // ALREADY_PURCHASED below.
    Require(!avatar.LockedByLevel, ErrorCode::AVATAR_NOT_AVAILABLE);
    // Recording ownership comes before the charge, so a repeated purchase is refused before any
    // money is taken.
    Require(store::AddOwnedAvatar(call.sql, call.caller.id, avatar.ID),
            ErrorCode::ALREADY_PURCHASED);
    ChangeBalance(call, call.caller.id, avatar.Price->CurrencyID, -avatar.Price->CurrencyValue);
    return {avatar.ID, StatesOf(call, call.caller.id), *avatar.Price};
}

vorn::FunctionGrantAvatarResult GrantAvatar(const Call& call, const FunctionIDRequest& request)
{
    // The result is ignored, so granting an avatar that the player already has succeeds too.
    // Neither price nor level is checked.
    store::AddOwnedAvatar(call.sql, call.subjectID, RequireAvatar(call, request.ID).ID);
    return {request.ID, StatesOf(call, call.subjectID)};
}

/// Other players' games download this, so it has to lead to a public host on the web; empty
/// removes it.
vorn::FunctionEmptyResult SetImageAddress(const Call& call,
                                          const vorn::FunctionUpdateURLRequest& request)
{
    const std::string& url = request.URL;
    const bool isOnTheWeb = url.starts_with("https://") || url.starts_with("http://");
    // The title's setting relaxes only the rule about the host: the scheme, length and control
    // characters are still checked.
    const bool isAllowed = base::IsPublicWebAddress(url) ||
                           (call.title.profiles.allowsPrivateAvatarHosts && isOnTheWeb);
    RequireValid(
        url.empty() || (isAllowed && url.size() <= kMaxAddressBytes && !HasControlCharacter(url)),
        "A picture's address is an http or https address on a public host");
    store::Account account = call.caller;
    account.avatarURL = url;
    store::SaveAccount(call.sql, account);
    return {};
}

// Registered for Anyone, so the subject may be another player.
vorn::ExecuteResult<std::string> GetAvatarID(const Call& call, const FunctionBaseRequest&)
{
    return {.Result = RequireAccount(call, call.subjectID).avatarID};
}

vorn::AvatarsTable GetTable(const Call& call, const FunctionBaseRequest&)
{
    return call.title.avatars;
}

vorn::AvatarsTableWithStates GetStates(const Call& call, const FunctionBaseRequest&)
{
    return StatesOf(call, call.caller.id);
}

}  // namespace

void AddAvatarOperations(Operations& operations)
{
    operations.Writes(functions::UpdateProfileAvatarIDMethod, Select);
    operations.Writes(functions::PurchaseProfileAvatarMethod, Purchase);
    operations.Writes(functions::GrantProfileAvatarMethod, GrantAvatar, Subject::OperatorOnly);
    operations.Writes(functions::UpdateProfileImageURLMethod, SetImageAddress);
    operations.Reads(functions::GetProfileAvatarIDMethod, GetAvatarID, Subject::Anyone);
    operations.Reads(functions::GetProfileAvatarTableMethod, GetTable);
    operations.Reads(functions::GetProfileAvatarTableWithStatesMethod, GetStates);
}

}  // namespace server
