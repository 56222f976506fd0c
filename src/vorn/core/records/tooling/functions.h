#pragma once

#include <tuple>

#include "services/backend/wire/matchmaking.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/leaderboard/functions.h"
#include "vorn/core/records/matchmaking/functions.h"
#include "vorn/core/records/tooling/replies.h"
#include "vorn/core/records/tooling/requests.h"
#include "vorn/core/records/tooling/tournament.h"

namespace vorn {

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionMatchmakingQueueRequest, FunctionEmptyResult>
    FindMatchMethod{"FindMatch"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionEmptyResult> CloseRoomVisibilityMethod{
    "CloseRoomVisibility"};
inline constexpr CloudFunction<FunctionBaseRequest, TournamentStateCallback>
    GetTournamentStateMethod{"GetTournamentState"};
inline constexpr CloudFunction<FunctionBaseRequest, TournamentStateCallback>
    FindAndJoinTournamentMethod{"FindAndJoinTournament"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionEmptyResult> LeaveTournamentMethod{
    "LeaveTournament"};
inline constexpr CloudFunction<FunctionUpdateStatisticRequest, TournamentStateCallback>
    UpdatePlayerTournamentPointMethod{"UpdatePlayerTournamentPoint"};
inline constexpr CloudFunction<FunctionUpdateStatisticRequest, TournamentStateCallback>
    AddPlayerTournamentPointMethod{"AddPlayerTournamentPoint"};
inline constexpr CloudFunction<FunctionBaseRequest, TournamentFinishCallback>
    FinishTournamentMethod{"FinishTournament"};
inline constexpr CloudFunction<FunctionIDRequest, TournamentObject> GetTournamentMethod{
    "GetTournament"};
inline constexpr CloudFunction<FunctionBaseRequest, TournamentData> GetAllTournamentMethod{
    "GetAllTournament"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionStartBattlePassResult>
    StartBattlePassInstanceMethod{"StartBattlePassInstance"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionStopBattlePassResult>
    StopBattlePassInstanceMethod{"StopBattlePassInstance"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionStartOfferResult> StartSpecialOfferMethod{
    "StartSpecialOffer"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionStopOfferResult> StopSpecialOfferMethod{
    "StopSpecialOffer"};
inline constexpr CloudFunction<services::QueueConfig, FunctionEmptyResult>
    UpdateMatchmakingQueueMethod{"UpdateMatchmakingQueue"};
inline constexpr CloudFunction<FunctionMatchmakingQueueRequest, FunctionEmptyResult>
    RemoveMatchmakingQueueMethod{"RemoveMatchmakingQueue"};
inline constexpr CloudFunction<FunctionDurableTaskRequest, FunctionStartDurableTaskResult>
    StartDurableTaskMethod{"StartDurableTask"};
inline constexpr CloudFunction<FunctionDurableTaskRequest, FunctionEmptyResult>
    DurableContextProcessMethod{"DurableContextProcess"};
inline constexpr CloudFunction<FunctionDurableTaskRequest, FunctionEmptyResult>
    DurabaleTaskEndMethod{"DurabaleTaskEnd"};
inline constexpr CloudFunction<FunctionSendNotificationRequest, FunctionEmptyResult>
    SendNotificationMethod{"SendNotification"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionModeratorListResult>
    GetModeratorsListMethod{"GetModeratorsList"};
inline constexpr CloudFunction<FunctionModifyModeratorRequest, FunctionModeratorListResult>
    AddToModeratorListMethod{"AddToModeratorList"};
inline constexpr CloudFunction<FunctionModifyModeratorRequest, FunctionModeratorListResult>
    RemoveFromModeratorListMethod{"RemoveFromModeratorList"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetEventQueueResult>
    GetEventQueueContainerMethod{"GetEventQueueContainer"};
inline constexpr CloudFunction<FunctionStartEventRequest, FunctionEmptyResult>
    StartVornEventHandlerMethod{"StartVornEventHandle"};
inline constexpr CloudFunction<FunctionStopEventRequest, FunctionEmptyResult>
    StopVornEventHandlerMethod{"StopVornEventHandle"};
inline constexpr CloudFunction<FunctionExecuteEventRequest, FunctionEmptyResult>
    ExecuteVornEventHandlerMethod{"ExecuteVornEventHandle"};
inline constexpr CloudFunction<FunctionEventProccesRequest, FunctionEmptyResult>
    RevokeVornEventHandlerMethod{"RevokeVornEventHandle"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetEventLogResult>
    GetVornEventsLogListMethod{"GetVornEventsLogList"};
inline constexpr CloudFunction<FunctionNoRequest, FunctionEmptyResult> CheckHealthMethod{
    "CheckHealth"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionEmptyResult> ExampleTestMethod{
    "ExampleTest"};

inline constexpr std::tuple kToolingFunctions{FindMatchMethod,
                                              CloseRoomVisibilityMethod,
                                              GetTournamentStateMethod,
                                              FindAndJoinTournamentMethod,
                                              LeaveTournamentMethod,
                                              UpdatePlayerTournamentPointMethod,
                                              AddPlayerTournamentPointMethod,
                                              FinishTournamentMethod,
                                              GetTournamentMethod,
                                              GetAllTournamentMethod,
                                              StartBattlePassInstanceMethod,
                                              StopBattlePassInstanceMethod,
                                              StartSpecialOfferMethod,
                                              StopSpecialOfferMethod,
                                              UpdateMatchmakingQueueMethod,
                                              RemoveMatchmakingQueueMethod,
                                              StartDurableTaskMethod,
                                              DurableContextProcessMethod,
                                              DurabaleTaskEndMethod,
                                              SendNotificationMethod,
                                              GetModeratorsListMethod,
                                              AddToModeratorListMethod,
                                              RemoveFromModeratorListMethod,
                                              GetEventQueueContainerMethod,
                                              StartVornEventHandlerMethod,
                                              StopVornEventHandlerMethod,
                                              ExecuteVornEventHandlerMethod,
                                              RevokeVornEventHandlerMethod,
                                              GetVornEventsLogListMethod,
                                              CheckHealthMethod,
                                              ExampleTestMethod};

}  // namespace AzureFunctions

}  // namespace vorn
