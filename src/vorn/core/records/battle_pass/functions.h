/*
 * Declares the requests and replies of the battle pass cloud calls and ties them to the call names
 * at compile time. Requests build on FunctionBaseRequest, directly or through another request, and
 * add ids, amounts and the device's UTC offset. Each descriptor is a constexpr CloudFunction whose
 * template arguments fix its request and reply types, and kBattlePassFunctions gathers the
 * descriptors into one tuple.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/rewards/grant_reward_result.h"
#include "vorn/core/records/tasks/functions.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/records/tasks/task_replies.h"

namespace vorn {

/// Parameter of "GetPlayerBattlePassStates" and related calls.
struct FunctionBattlePassRequest : FunctionBaseRequest {
    std::string BattlePassID;
    // In milliseconds, an offset of two hours is 7200000 and one of fourteen hours is 50400000,
    // which still fits a 32-bit int.
    int TimeZone = 0;  ///< The device's offset from UTC (ms).

    // Names the base first and then only the members declared here; the base has its own list. The
    // derived requests below follow the same pattern.
    DERIVED_RECORD_FIELDS(FunctionBaseRequest, BattlePassID, TimeZone)
};

/// Parameter of "AddBattlePassExpirience".
struct FunctionAddPassExpRequest : FunctionBattlePassRequest {
    int ExpToAdd = 0;

    DERIVED_RECORD_FIELDS(FunctionBattlePassRequest, ExpToAdd)
};

/// Parameter of "GetRewardFromBattlePassInstance".
struct FunctionGetPassRewardRequest : FunctionBattlePassRequest {
    // Levels count from 0, so the default names the first level and cannot stand for "not set".
    int LevelIndex = 0;
    // False selects the DEFAULT row of BattlePassRewardType, true the PREMIUM one.
    bool IsPremium = false;  ///< The premium row.

    DERIVED_RECORD_FIELDS(FunctionBattlePassRequest, LevelIndex, IsPremium)
};

/// Parameter of "PreTicketPurchaseProccess" and related calls.
struct FunctionTicketRequest : FunctionBaseRequest {
    // This type declares the pass id and time zone itself, as FunctionBattlePassTasksRequest does,
    // so neither converts to FunctionBattlePassRequest. A change to how these fields are sent has
    // to be made in all three.
    std::string BattlePassID;
    std::string TicketID;
    int TimeZone = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, BattlePassID, TicketID, TimeZone)
};

/// Parameter of "GetBattlePassTasks" and "PickupBattlePassTaskReward".
struct FunctionBattlePassTasksRequest : FunctionBaseRequest {
    std::string BattlePassID;
    std::string TaskID;
    int TimeZone = 0;  ///< The device's offset from UTC (ms).

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, BattlePassID, TaskID, TimeZone)
};

/// Parameter of "AddBattlePassTasksPoints".
struct FunctionBattlePassAddTaskPointsRequest : FunctionBattlePassTasksRequest {
    int Points = 0;

    DERIVED_RECORD_FIELDS(FunctionBattlePassTasksRequest, Points)
};

/// Reply of "GetPlayerBattlePassStates".
struct FunctionBattlePassStatesResult {
    std::vector<BattlePassUserInfo> ProfileStates;

    RECORD_FIELDS(ProfileStates)
};

/// Reply of "GetBattlePassFullInformation".
struct FunctionBattlePassFullInfoResult {
    BattlePassUserInfo ProfileState;
    BattlePassInstance Instance;

    RECORD_FIELDS(ProfileState, Instance)
};

/// Reply of "AddBattlePassExpirience".
struct FunctionAddPassAddExpResult {
    // Has the same shape as NewExpTable in VornAddExpirienceToAllInstancesResult, so one reply has
    // room for several entries.
    base::OrderedMap<std::string, int> ExpTable;

    RECORD_FIELDS(ExpTable)
};

/// Reply of "GetRewardFromBattlePassInstance".
struct FunctionBattlePassGrantRewardResult {
    std::string InstanceID;
    // May be empty, so test it before reading the granted reward.
    std::optional<GrantRewardResult> RewardResult;
    bool IsPremium = false;

    RECORD_FIELDS(InstanceID, RewardResult, IsPremium)
};

/// Reply of "GrantTicket".
struct FunctionGrantTicketResult {
    std::string BattlePassID;
    std::string BattlePassInstanceID;
    std::string TicketID;
    // BattlePassTicket::GetCatalogID builds ids of this kind: ticket "gold" of pass "p1" gives
    // "vornbp.p1.gold".
    std::string TicketCatalogID;
    BattlePassTicket Ticket;

    RECORD_FIELDS(BattlePassID, BattlePassInstanceID, TicketID, TicketCatalogID, Ticket)
};

/// Reply of "PostTicketPurchaseProccess".
struct FunctionPostPurchaseTicketResult : FunctionGrantTicketResult {
    // Adds no fields, but being a type of its own it can gain some later without changing the
    // reply of "GrantTicket".
    DERIVED_RECORD_FIELDS(FunctionGrantTicketResult)
};

namespace AzureFunctions {

// The constant says Profile where the call name says Player, so search for the string as well as
// the identifier when tracing a call.
inline constexpr CloudFunction<FunctionBattlePassRequest, FunctionBattlePassStatesResult>
    GetProfileBattlePassStatesMethod{"GetPlayerBattlePassStates"};
inline constexpr CloudFunction<FunctionBattlePassRequest, FunctionBattlePassFullInfoResult>
    GetBattlePassFullInformationMethod{"GetBattlePassFullInformation"};
inline constexpr CloudFunction<FunctionAddPassExpRequest, FunctionAddPassAddExpResult>
    AddBattlePassExpirienceMethod{"AddBattlePassExpirience"};
inline constexpr CloudFunction<FunctionGetPassRewardRequest, FunctionBattlePassGrantRewardResult>
    GetRewardFromBattlePassInstanceMethod{"GetRewardFromBattlePassInstance"};
// Takes the plain pass request, so it names a pass but no ticket, unlike the ticket calls below.
inline constexpr CloudFunction<FunctionBattlePassRequest, FunctionEmptyResult>
    GrantPremiumAccessToBattlePassMethod{"GrantPremiumAccessToBattlePass"};
inline constexpr CloudFunction<FunctionBattlePassRequest, FunctionEmptyResult>
    ResetPlayerStateForBattlePassMethod{"ResetPlayerStateForBattlePass"};
// Replies with the whole pass record, tickets and levels included, and not with a reply struct of
// its own.
inline constexpr CloudFunction<FunctionTicketRequest, BattlePassInstance>
    PreTicketPurchaseProccessMethod{"PreTicketPurchaseProccess"};
inline constexpr CloudFunction<FunctionTicketRequest, FunctionPostPurchaseTicketResult>
    PostTicketPurchaseProccessMethod{"PostTicketPurchaseProccess"};
inline constexpr CloudFunction<FunctionTicketRequest, FunctionGrantTicketResult> GrantTicketMethod{
    "GrantTicket"};
inline constexpr CloudFunction<FunctionBattlePassTasksRequest, FunctionProfileTasksResult>
    GetBattlePassTasksMethod{"GetBattlePassTasks"};
// Here too the two names differ: TaskPoints in the constant, TasksPoints in the string.
inline constexpr CloudFunction<FunctionBattlePassAddTaskPointsRequest,
                               FunctionModifyTaskResult<VornProfileTask>>
    AddBattlePassTaskPointsMethod{"AddBattlePassTasksPoints"};
inline constexpr CloudFunction<FunctionBattlePassTasksRequest,
                               FunctionModifyTaskResult<VornProfileTask>>
    PickupBattlePassTaskRewardMethod{"PickupBattlePassTaskReward"};

// A tuple, because the descriptors differ in their template arguments and so cannot share an
// array. A new descriptor does not join by itself; it has to be added here too.
inline constexpr std::tuple kBattlePassFunctions{GetProfileBattlePassStatesMethod,
                                                 GetBattlePassFullInformationMethod,
                                                 AddBattlePassExpirienceMethod,
                                                 GetRewardFromBattlePassInstanceMethod,
                                                 GrantPremiumAccessToBattlePassMethod,
                                                 ResetPlayerStateForBattlePassMethod,
                                                 PreTicketPurchaseProccessMethod,
                                                 PostTicketPurchaseProccessMethod,
                                                 GrantTicketMethod,
                                                 GetBattlePassTasksMethod,
                                                 AddBattlePassTaskPointsMethod,
                                                 PickupBattlePassTaskRewardMethod};

}  // namespace AzureFunctions

}  // namespace vorn
