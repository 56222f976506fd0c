/*
 * Lets an operator ban a player, lift one ban or lift all of a player's bans, and lets a player or
 * an operator read the list. The bans written here are what RequireNotBanned in the sign-in code
 * looks for. Lifting a single ban goes by the ban's own ID; the other operations act on
 * call.subjectID.
 */
#include <algorithm>

#include "server/rules/accounts/throttle.h"
#include "server/rules/call.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/security/secrets.h"
#include "server/store/bans.h"
#include "server/store/credentials.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

// That is 876,000 hours, so a request for 1,000,000 is cut down to it.
constexpr std::uint32_t kMaxBanHours = 100 * 365 * 24;

/// A ban of 0 hours never ends. It signs the player out everywhere, and the devices lose their
/// proofs.
vorn::BanDetail BanProfile(const Call& call, const vorn::FunctionBanProfileRequest& request)
{
    RequireValid(!request.ProfileID.empty(), "Name the player to ban");
    vorn::BanDetail ban{.ProfileID = call.subjectID,
                        .Active = true,
                        .BanId = NewID(),
                        .Created = call.now,
                        .Reason = request.Reason};
    // With 0 hours Expires stays unset, and the sign-in refusal then names no end.
    if (request.Hours > 0)
        ban.Expires = call.now + std::chrono::hours(std::min(request.Hours, kMaxBanHours));
    store::AddBan(call.sql, ban);
    // Sign-in looks for bans when it opens a session, so the sessions that are already open have
    // to be removed here.
    store::RemoveTokens(call.sql, store::TokenPurpose::Session, call.subjectID);
    RemoveDeviceProofs(call, call.subjectID);
    return ban;
}

vorn::FunctionEmptyResult RevokeBan(const Call& call, const vorn::FunctionRevokeBanRequest& request)
{
    // An ID for which the store revokes nothing is refused, whereas RevokeAllBans checks no
    // outcome.
    RequireValid(store::RevokeBan(call.sql, request.BanID), "There is no such ban");
    return {};
}

vorn::FunctionEmptyResult RevokeAllBans(const Call& call, const vorn::FunctionBaseRequest&)
{
    store::RevokeBansOf(call.sql, call.subjectID);
    return {};
}

vorn::FunctionBanResult GetBans(const Call& call, const vorn::FunctionBaseRequest&)
{
    return {store::BansOf(call.sql, call.subjectID, call.now)};
}

}  // namespace

void AddBanOperations(Operations& operations)
{
    operations.Writes(functions::BanProfileMethod, BanProfile, Subject::OperatorOnly);
    operations.Writes(functions::RevokeBanProfileMethod, RevokeBan, Subject::OperatorOnly);
    operations.Writes(functions::RevokeAllBansProfileMethod, RevokeAllBans, Subject::OperatorOnly);
    operations.Reads(functions::GetProfileBansMethod, GetBans, Subject::SelfOrOperator);
}

}  // namespace server
