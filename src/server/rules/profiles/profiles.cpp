/*
 * Answers the player-facing calls about accounts: names, profiles, online state, level and
 * deletion. AddProfileOperations at the end ties each handler to its method name, and the handlers
 * stay private to the namespace. The profile lookups end in DescribeProfile, which gets the
 * request's Constraints, while the handlers that change something take their account from
 * call.caller.
 */
#include <algorithm>

#include "base/unicode.h"
#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/common/entities.h"
#include "server/rules/common/player_text.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

constexpr std::size_t kMaxProfilesAtOnce = 100;
constexpr std::chrono::milliseconds kLongestOnlineThreshold = std::chrono::hours(1);

// An account without a name never takes the shortcut for an unchanged name, so an empty request
// still goes through CheckedName.
vorn::FunctionEmptyResult UpdateDisplayName(const Call& call,
                                            const vorn::FunctionUpdateDisplayNameRequest& request)
{
    store::Account account = call.caller;
    // A player may always set its own name again, though the rules of names came after it.
    if (!account.displayName.empty() && request.DisplayName == account.displayName) return {};
    // ProfanityCheck can only ask for the word filter, which every name goes through anyway.
    account.displayName = CheckedName(call.title.chat, request.DisplayName);
    store::SaveAccount(call.sql, account);
    return {};
}

vorn::ProfileEntity GetProfile(const Call& call,
                               const vorn::FunctionGetProfileDetailRequest& request)
{
    return DescribeProfile(call, call.subjectID, request.Constraints);
}

/// Names are not unique; the oldest account answers to one.
vorn::ProfileEntity GetProfileByName(const Call& call,
                                     const vorn::FunctionGetProfileDetailRequest& request)
{
    const std::string name = base::SingleSpaced(request.DisplayName);
    // An empty or unknown name hands DescribeProfile an empty id, so the answer for a missing
    // player is decided there and not here.
    const auto id = name.empty() ? std::nullopt : store::OldestAccountNamed(call.sql, name);
    return DescribeProfile(call, id.value_or(""), request.Constraints);
}

/// Leaves out the ids that have no account.
vorn::FunctionProfilesResult GetProfiles(const Call& call,
                                         const vorn::FunctionGetProfilesDetailsRequest& request)
{
    // The limit counts the ids as sent: 100 pass and 101 are refused. An id sent twice counts
    // twice but fills one entry, since the result is keyed by id.
    RequireValid(request.ProfilesIDs.size() <= kMaxProfilesAtOnce, "Too many players at once");
    vorn::FunctionProfilesResult result;
    for (const std::string& id : request.ProfilesIDs) {
        if (store::FindAccount(call.sql, id))
            result.Profiles[id] = DescribeProfile(call, id, request.Constraints);
    }
    return result;
}

vorn::FunctionEmptyResult UpdateOnlineState(const Call& call,
                                            const vorn::FunctionUpdateOnlineRequest& request)
{
    // The threshold comes in milliseconds and the empty braces stand for zero. A request of
    // 7,200,000 is cut to one hour, and a negative one becomes 0, so the presence never ends
    // before it starts.
    const auto threshold =
        std::clamp(std::chrono::milliseconds(request.OnlineThreshold), {}, kLongestOnlineThreshold);
    store::SavePresence(call.sql, call.caller.id, {call.now, call.now + threshold});
    return {};
}

vorn::LevelInfo GetLevel(const Call& call, const vorn::FunctionBaseRequest&)
{
    return LevelOf(call, call.subjectID);
}

// Goes through the same AddExperience rule as the action that turns a statistic into experience.
vorn::FunctionAddExpirienceResult AddOwnExperience(const Call& call,
                                                   const vorn::FunctionAddExpRequest& request)
{
    return AddExperience(call, call.caller.id, request.ExpToAdd);
}

vorn::LevelTable GetLevelTable(const Call& call, const vorn::FunctionKeyRequest&)
{
    return call.title.levels;
}

vorn::FunctionEmptyResult DeleteAccount(const Call& call, const vorn::FunctionNoRequest&)
{
    // The clan is left first, while the account and its membership are still stored.
    if (const auto member = store::FindMembership(call.sql, call.caller.id))
        ExitClan(call, *member);
    store::DeleteOwner(call.sql, call.caller.id);
    return {};
}

}  // namespace

// Handlers that look at another player are registered with Subject::Anyone and take the id from
// call.subjectID or from the request. A handler that uses call.caller needs no subject.
void AddProfileOperations(Operations& operations)
{
    operations.Writes(functions::UpdateProfileDisplayNameMethod, UpdateDisplayName);
    operations.Reads(functions::GetProfileDetailMethod, GetProfile, Subject::Anyone);
    operations.Reads(functions::GetProfileDetailByDisplayNameMethod, GetProfileByName,
                     Subject::Anyone);
    operations.Reads(functions::GetProfilesDetailsMethod, GetProfiles, Subject::Anyone);
    operations.Writes(functions::UpdateProfileOnlineStateMethod, UpdateOnlineState);
    operations.Reads(functions::GetProfileExperienceMethod, GetLevel, Subject::Anyone);
    operations.Writes(functions::AddExperienceToPlayerMethod, AddOwnExperience);
    operations.Reads(functions::GetProfileLevelTableMethod, GetLevelTable);
    operations.Writes(functions::DeleteAccountMethod, DeleteAccount);
}

}  // namespace server
