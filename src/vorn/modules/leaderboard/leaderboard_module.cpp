/*
 * Serves leaderboard and statistics requests for the current player and clan, or for an id the
 * caller names. Each board request passes through FillDefaults, goes to fabLeaderboard and returns
 * through a Report handler that copies the backend record into the public result. The level boards
 * are first turned into ordinary board requests and then take the same path. Init has to run
 * before any of this, because it sets the two pointers the other methods rely on.
 */
#include "vorn/modules/leaderboard/leaderboard_module.h"

#include "vorn/modules/leaderboard/fab_leaderboard.h"
#include "vorn/modules/profile/list_constraints.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

// Writes into the caller's own request and returns that same object, so the call can stand inside
// an argument list. Someone who reuses the request will find the constraints set after the first
// call. Constraints that are already present are left alone, even if they ask for nothing.
VornGetLeaderboardRequest& FillDefaults(VornGetLeaderboardRequest& request)
{
    if (!request.Constraints) request.Constraints = DefaultListConstraints();
    return request;
}

VornGetClanLeaderboardRequest& FillDefaults(VornGetClanLeaderboardRequest& request)
{
    // Clans have their own constraints type, so the default for players cannot serve here. Only
    // the avatar is switched on; the other options keep the defaults of the type.
    if (!request.Constraints) request.Constraints = VornClanConstraints{.LoadAvatar = true};
    return request;
}

// The four Report overloads are told apart by the result type of done, which is why the methods
// below can all write Report(done). A new result type needs an overload of its own. The handler
// keeps a copy of done, since it runs after this function has returned.
Completion<FunctionGetLeaderboardResult> Report(Completion<VornGetLeaderboardResult> done)
{
    return [done](const FunctionGetLeaderboardResult& reply) {
        Succeed(done, {.Leaderboard = reply.Leaderboard,
                       .ProfileEntry = reply.ProfileEntry,
                       .NextReset = reply.NextReset,
                       .Version = reply.Version});
    };
}

Completion<FunctionGetClanLeaderboardResult> Report(Completion<VornGetClanLeaderboardResult> done)
{
    return [done](const FunctionGetClanLeaderboardResult& reply) {
        // Differs from the player version in one field: the separate entry is that of a clan.
        Succeed(done, {.Leaderboard = reply.Leaderboard,
                       .ClanEntry = reply.ClanEntry,
                       .NextReset = reply.NextReset,
                       .Version = reply.Version});
    };
}

Completion<FunctionUpdateStatisticResult> Report(Completion<VornUpdateStatisticResult> done)
{
    return [done](const FunctionUpdateStatisticResult& reply) {
        // The value and position are taken from the reply and not worked out from the number sent,
        // so they are right for adding as well as for updating.
        Succeed(done, {.ProfileID = reply.ProfileID,
                       .StatisticName = reply.StatisticName,
                       .StatisticValue = reply.StatisticValue,
                       .StatisticPosition = reply.StatisticPosition});
    };
}

Completion<FunctionUpdateClanStatisticResult> Report(Completion<VornUpdateClanStatisticResult> done)
{
    return [done](const FunctionUpdateClanStatisticResult& reply) {
        Succeed(done, {.ClanID = reply.ClanID,
                       .StatisticName = reply.StatisticName,
                       .StatisticValue = reply.StatisticValue,
                       .StatisticPosition = reply.StatisticPosition});
    };
}

}  // namespace

void VornLeaderboardModule::Init()
{
    // Borrowed addresses, not owned. Both includes of the concrete classes are needed to convert
    // them to the types of the members.
    fabLeaderboard = &FabExecuter::Get<FabLeaderboard>();
    profile = &Get<VornProfileModule>();
}

void VornLeaderboardModule::GetLeadearboard(VornGetLeaderboardRequest& request,
                                            Completion<VornGetLeaderboardResult> done)
{
    // Defaults are not filled in here, because the call below does it for both ways in.
    GetLeadearboardByProfileID(profile->ProfileID(), request, done);
}

void VornLeaderboardModule::GetLeadearboardByProfileID(const std::string& profileID,
                                                       VornGetLeaderboardRequest& request,
                                                       Completion<VornGetLeaderboardResult> done)
{
    // FillDefaults changes the request before the backend interface sees it, so the constraints
    // are always set by the time the record is built.
    fabLeaderboard->GetLeaderboard(profileID, FillDefaults(request), Report(done), FailWith(done));
}

void VornLeaderboardModule::GetLeadearboardAround(VornGetLeaderboardRequest& request,
                                                  Completion<VornGetLeaderboardResult> done)
{
    GetLeadearboardAroundByProfileID(profile->ProfileID(), request, done);
}

void VornLeaderboardModule::GetLeadearboardAroundByProfileID(
    const std::string& profileID, VornGetLeaderboardRequest& request,
    Completion<VornGetLeaderboardResult> done)
{
    // A StartPosition in the request has no effect on this board: the backend call replaces it
    // with 0.
    fabLeaderboard->GetLeaderboardAroundProfile(profileID, FillDefaults(request), Report(done),
                                                FailWith(done));
}

void VornLeaderboardModule::GetFriendsLeadearboard(VornGetLeaderboardRequest& request,
                                                   Completion<VornGetLeaderboardResult> done)
{
    // There is no variant for another profile, so the friends are always those of the current
    // player.
    fabLeaderboard->GetFriendsLeaderboard(profile->ProfileID(), FillDefaults(request), Report(done),
                                          FailWith(done));
}

void VornLeaderboardModule::GetLevelLeadearboard(const VornGetLevelLeaderboardRequest& request,
                                                 Completion<VornGetLeaderboardResult> done)
{
    // The named copy is needed: GetLeadearboard takes a reference it may write to, which a
    // temporary cannot bind to. The defaults land in this copy, so the caller's const request
    // stays as it was.
    VornGetLeaderboardRequest byExperience = request.ToLeaderboardRequest();
    GetLeadearboard(byExperience, done);
}

void VornLeaderboardModule::GetLevelLeadearboardAroundProfile(
    const VornGetLevelLeaderboardRequest& request, Completion<VornGetLeaderboardResult> done)
{
    VornGetLeaderboardRequest byExperience = request.ToLeaderboardRequest();
    // Goes through the board around the player, so a start position in the converted request is
    // not used.
    GetLeadearboardAround(byExperience, done);
}

void VornLeaderboardModule::UpdateStatisticPoint(const std::string& name, int value,
                                                 Completion<VornUpdateStatisticResult> done)
{
    fabLeaderboard->UpdateStatisticPoint(profile->ProfileID(), name, value, Report(done),
                                         FailWith(done));
}

void VornLeaderboardModule::AddStatisticPoint(const std::string& name, int value,
                                              Completion<VornUpdateStatisticResult> done)
{
    fabLeaderboard->AddStatisticPoint(profile->ProfileID(), name, value, Report(done),
                                      FailWith(done));
}

void VornLeaderboardModule::ResetAllProfileStatistics(Completion<VornBaseResult> done)
{
    // The reply has no fields to copy, so SucceedWith stands in for a Report handler.
    fabLeaderboard->ResetProfileLeaderboards(profile->ProfileID(), SucceedWith(done),
                                             FailWith(done));
}

void VornLeaderboardModule::GetClanLeaderboard(VornGetClanLeaderboardRequest& request,
                                               Completion<VornGetClanLeaderboardResult> done)
{
    // The clan is the one the profile holds at the moment of the call; a caller cannot choose
    // another here.
    fabLeaderboard->GetClanLeaderboard(profile->ClanID(), FillDefaults(request), Report(done),
                                       FailWith(done));
}

void VornLeaderboardModule::GetLeaderboardAroundClan(const std::string& clanID,
                                                     VornGetClanLeaderboardRequest& request,
                                                     Completion<VornGetClanLeaderboardResult> done)
{
    // Here the caller names the clan, so it need not be the player's own.
    fabLeaderboard->GetLeaderboardAroundClan(clanID, FillDefaults(request), Report(done),
                                             FailWith(done));
}

void VornLeaderboardModule::AddClanStatisticPoint(const std::string& name, int value,
                                                  Completion<VornUpdateClanStatisticResult> done)
{
    // Both ids come from the profile, so a caller can change the statistics of the player's
    // current clan only.
    fabLeaderboard->AddClanStatisticPoint(profile->ProfileID(), profile->ClanID(), name, value,
                                          Report(done), FailWith(done));
}

void VornLeaderboardModule::UpdateClanStatisticPoint(const std::string& name, int value,
                                                     Completion<VornUpdateClanStatisticResult> done)
{
    // Report picks the clan overload here through the type of done, which gives the caller a
    // ClanID and not a ProfileID.
    fabLeaderboard->UpdateClanStatisticPoint(profile->ProfileID(), profile->ClanID(), name, value,
                                             Report(done), FailWith(done));
}

}  // namespace vorn
