/*
 * Builds the request of each leaderboard and statistics call and passes it to Execute with the
 * name of its backend function. The board calls share two builders, ProfileBoard for players and
 * ClanBoard for clans, while the statistics calls write their short requests in place. The
 * builders fill the records by position, so a change of field order in functions.h has to be
 * followed here. No state is held, and the callbacks go through unchanged.
 */
#include "vorn/modules/leaderboard/fab_leaderboard.h"

namespace vorn {

namespace {

/// The parameter of a board of players. Only the whole board is read from a starting place: the
/// board around the player and that of their friends send none.
FunctionGetLeaderboardRequest ProfileBoard(const std::string& profileID,
                                           const VornGetLeaderboardRequest& request, bool fromStart)
{
    // With StartPosition 50 and MaxCount 10, the whole board sends 10 and, in the last place, 50;
    // the other two boards send 10 and 0. The Constraints go through as they are, so a request
    // that should carry defaults must have them before it gets here.
    return {{profileID},      request.StatisticName, request.Constraints,
            request.MaxCount, request.Version,       fromStart ? request.StartPosition : 0};
}

FunctionGetClanLeaderboardRequest ClanBoard(const std::string& clanID,
                                            const VornGetClanLeaderboardRequest& request)
{
    // The empty braces leave the profile part of the request blank, since a clan board is found by
    // the clan's id. They must stay, or every later value would move up one field. The start
    // position is copied as given for both clan boards.
    return {{},
            clanID,
            request.StatisticName,
            request.Constraints,
            request.MaxCount,
            request.Version,
            request.StartPosition};
}

}  // namespace

void FabLeaderboard::GetLeaderboard(const std::string& profileID,
                                    const VornGetLeaderboardRequest& request,
                                    Completion<FunctionGetLeaderboardResult> onReply,
                                    OnFailed onFailed)
{
    // The one caller that passes true, so this is the call to use for paging: raise StartPosition
    // by MaxCount to read the next stretch of the board.
    Execute(AzureFunctions::GetLeaderboardMethod, ProfileBoard(profileID, request, true), onReply,
            onFailed);
}

void FabLeaderboard::GetLeaderboardAroundProfile(const std::string& profileID,
                                                 const VornGetLeaderboardRequest& request,
                                                 Completion<FunctionGetLeaderboardResult> onReply,
                                                 OnFailed onFailed)
{
    // A StartPosition set by the caller is dropped here, because the player's own place decides
    // which part of the board is read.
    Execute(AzureFunctions::GetLeaderboardAroundProfileMethod,
            ProfileBoard(profileID, request, false), onReply, onFailed);
}

void FabLeaderboard::GetFriendsLeaderboard(const std::string& profileID,
                                           const VornGetLeaderboardRequest& request,
                                           Completion<FunctionGetLeaderboardResult> onReply,
                                           OnFailed onFailed)
{
    // Starts at 0 for a different reason than the board around a player: it takes in the player's
    // friends only, and is read from the top.
    Execute(AzureFunctions::GetFriendsLeaderboardMethod, ProfileBoard(profileID, request, false),
            onReply, onFailed);
}

void FabLeaderboard::UpdateStatisticPoint(const std::string& profileID, const std::string& name,
                                          int value,
                                          Completion<FunctionUpdateStatisticResult> onReply,
                                          OnFailed onFailed)
{
    // Sends exactly the same values as AddStatisticPoint. Only the method constant separates the
    // two, so a mix-up of the constants would compile and go unnoticed until the numbers are
    // wrong.
    Execute(AzureFunctions::UpdateStatisticMethod, {{profileID}, name, value}, onReply, onFailed);
}

void FabLeaderboard::AddStatisticPoint(const std::string& profileID, const std::string& name,
                                       int value, Completion<FunctionUpdateStatisticResult> onReply,
                                       OnFailed onFailed)
{
    Execute(AzureFunctions::AddStatisticMethod, {{profileID}, name, value}, onReply, onFailed);
}

void FabLeaderboard::ResetProfileLeaderboards(const std::string& profileID,
                                              Completion<FunctionEmptyResult> onReply,
                                              OnFailed onFailed)
{
    // No statistic name goes along, so the call cannot be limited to one board.
    Execute(AzureFunctions::ResetProfileStatisticsMethod, {profileID}, onReply, onFailed);
}

void FabLeaderboard::AddClanStatisticPoint(const std::string& profileID, const std::string& clanID,
                                           const std::string& name, int value,
                                           Completion<FunctionUpdateClanStatisticResult> onReply,
                                           OnFailed onFailed)
{
    // Three strings stand in a row before the value: player, clan, statistic. The compiler cannot
    // tell them apart, so keep this order.
    Execute(AzureFunctions::AddClanStatisticMethod, {{profileID}, clanID, name, value}, onReply,
            onFailed);
}

void FabLeaderboard::UpdateClanStatisticPoint(const std::string& profileID,
                                              const std::string& clanID, const std::string& name,
                                              int value,
                                              Completion<FunctionUpdateClanStatisticResult> onReply,
                                              OnFailed onFailed)
{
    // Takes the same four values in the same order as the call above, under another method
    // constant.
    Execute(AzureFunctions::UpdateClanStatisticMethod, {{profileID}, clanID, name, value}, onReply,
            onFailed);
}

void FabLeaderboard::GetClanLeaderboard(const std::string& clanID,
                                        const VornGetClanLeaderboardRequest& request,
                                        Completion<FunctionGetClanLeaderboardResult> onReply,
                                        OnFailed onFailed)
{
    // The player's id is not part of this call at all, so the request says nothing about who is
    // asking.
    Execute(AzureFunctions::GetClanLeaderboardMethod, ClanBoard(clanID, request), onReply,
            onFailed);
}

void FabLeaderboard::GetLeaderboardAroundClan(const std::string& clanID,
                                              const VornGetClanLeaderboardRequest& request,
                                              Completion<FunctionGetClanLeaderboardResult> onReply,
                                              OnFailed onFailed)
{
    Execute(AzureFunctions::GetLeaderboardAroundClanMethod, ClanBoard(clanID, request), onReply,
            onFailed);
}

}  // namespace vorn
