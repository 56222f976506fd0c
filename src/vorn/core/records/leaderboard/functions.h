/*
 * Declares the records that the leaderboard and statistic cloud functions exchange, and the
 * constants that name those functions. Each constant ties a request type and a reply type to a
 * function's name, so a call's types follow from the constant chosen. Profile and clan calls have
 * parallel sets of records, and calls with the same shape share one. A tuple at the end gathers
 * the constants for code that handles them together.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/leaderboard/leaderboard_entry.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// Parameter of "GetLeaderboard" and related calls.
struct FunctionGetLeaderboardRequest : FunctionBaseRequest {
    std::string StatisticName;
    // Optional, so a request without constraints differs from one whose constraints are all at
    // their defaults.
    std::optional<VornProfileConstraints> Constraints;
    int MaxCount = 0;
    // Optional because 0 is a value like any other here: absent and version 0 must stay distinct.
    std::optional<int> Version;
    // Spelled differently from StartPosition in VornGetLeaderboardRequest, so code that fills one
    // from the other has to pair them by hand.
    int StartPostion = 0;

    // Names the base first and then each member this struct adds; a new member has to be entered
    // here as well.
    DERIVED_RECORD_FIELDS(FunctionBaseRequest, StatisticName, Constraints, MaxCount, Version,
                          StartPostion)
};

/// Parameter of "UpdateStatisticPoint" and "AddStatisticPoint".
struct FunctionUpdateStatisticRequest : FunctionBaseRequest {
    std::string StatisticName;
    // The record does not say whether this is a new total or an amount to add. Only the function
    // it is sent to decides that, so choosing the wrong constant still compiles.
    int StatisticValue = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, StatisticName, StatisticValue)
};

/// Parameter of "GetClansLeaderboard" and "GetLeaderboardAroundClan".
struct FunctionGetClanLeaderboardRequest : FunctionBaseRequest {
    // A plain string, so a clan left out and an empty ID look the same.
    std::string ClanID;
    std::string StatisticName;
    std::optional<VornClanConstraints> Constraints;
    int MaxCount = 0;
    std::optional<int> Version;
    int StartPostion = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, StatisticName, Constraints, MaxCount,
                          Version, StartPostion)
};

/// Parameter of "AddClanStatisticPoint" and "UpdateClanStatisticPoint".
struct FunctionUpdateClanStatisticRequest : FunctionBaseRequest {
    std::string ClanID;
    std::string StatisticName;
    // Read as a total or as an amount according to the function called, as in the profile request.
    int StatisticValue = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClanID, StatisticName, StatisticValue)
};

/// Reply of "GetLeaderboard" and related calls.
struct FunctionGetLeaderboardResult {
    std::vector<ProfileLeaderboardEntry> Leaderboard;
    // Kept apart from the list and optional, so readers must handle a reply without it.
    std::optional<ProfileLeaderboardEntry> ProfileEntry;
    std::optional<base::DateTime> NextReset;
    int Version = 0;

    RECORD_FIELDS(Leaderboard, ProfileEntry, NextReset, Version)
};

/// Reply of "GetClansLeaderboard" and "GetLeaderboardAroundClan".
struct FunctionGetClanLeaderboardResult {
    std::vector<ClanLeaderboardEntry> Leaderboard;
    // Optional like ProfileEntry above; test it before use.
    std::optional<ClanLeaderboardEntry> ClanEntry;
    std::optional<base::DateTime> NextReset;
    int Version = 0;

    RECORD_FIELDS(Leaderboard, ClanEntry, NextReset, Version)
};

/// Reply of "UpdateStatisticPoint" and "AddStatisticPoint".
struct FunctionUpdateStatisticResult {
    std::string ProfileID;
    std::string StatisticName;
    int StatisticValue = 0;
    // The default 0 is also the first place on a ProfileLeaderboardEntry, so a 0 alone does not
    // prove that a position was filled in.
    int StatisticPosition = 0;

    RECORD_FIELDS(ProfileID, StatisticName, StatisticValue, StatisticPosition)
};

/// Reply of "UpdateClanStatisticPoint" and "AddClanStatisticPoint".
struct FunctionUpdateClanStatisticResult {
    std::string ClanID;
    std::string StatisticName;
    int StatisticValue = 0;
    int StatisticPosition = 0;

    RECORD_FIELDS(ClanID, StatisticName, StatisticValue, StatisticPosition)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult>
    GetLeaderboardMethod{"GetLeaderboard"};
// The constant says Profile but the function's name says Player; the string has to match the
// backend, so renaming the constant must not touch it.
inline constexpr CloudFunction<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult>
    GetLeaderboardAroundProfileMethod{"GetLeaderboardAroundPlayer"};
inline constexpr CloudFunction<FunctionGetLeaderboardRequest, FunctionGetLeaderboardResult>
    GetFriendsLeaderboardMethod{"GetFriendsLeaderboard"};
inline constexpr CloudFunction<FunctionUpdateStatisticRequest, FunctionUpdateStatisticResult>
    UpdateStatisticMethod{"UpdateStatisticPoint"};
inline constexpr CloudFunction<FunctionUpdateStatisticRequest, FunctionUpdateStatisticResult>
    AddStatisticMethod{"AddStatisticPoint"};
// Carries only the base request, so there is no field to limit the reset to one statistic.
inline constexpr CloudFunction<FunctionBaseRequest, FunctionEmptyResult>
    ResetProfileStatisticsMethod{"ResetPlayerStatistics"};
// The function's name has the plural Clans, unlike the constant and the function below.
inline constexpr CloudFunction<FunctionGetClanLeaderboardRequest, FunctionGetClanLeaderboardResult>
    GetClanLeaderboardMethod{"GetClansLeaderboard"};
inline constexpr CloudFunction<FunctionGetClanLeaderboardRequest, FunctionGetClanLeaderboardResult>
    GetLeaderboardAroundClanMethod{"GetLeaderboardAroundClan"};
// Shares both record types with UpdateClanStatisticMethod, so the compiler cannot notice if the
// two are swapped.
inline constexpr CloudFunction<FunctionUpdateClanStatisticRequest,
                               FunctionUpdateClanStatisticResult>
    AddClanStatisticMethod{"AddClanStatisticPoint"};
inline constexpr CloudFunction<FunctionUpdateClanStatisticRequest,
                               FunctionUpdateClanStatisticResult>
    UpdateClanStatisticMethod{"UpdateClanStatisticPoint"};

// A tuple rather than an array, because constants with different request or reply types are
// different types. It holds copies, and a constant added above is not part of it until it is
// listed here.
inline constexpr std::tuple kLeaderboardFunctions{
    GetLeaderboardMethod,        GetLeaderboardAroundProfileMethod,
    GetFriendsLeaderboardMethod, UpdateStatisticMethod,
    AddStatisticMethod,          ResetProfileStatisticsMethod,
    GetClanLeaderboardMethod,    GetLeaderboardAroundClanMethod,
    AddClanStatisticMethod,      UpdateClanStatisticMethod};

}  // namespace AzureFunctions

}  // namespace vorn
