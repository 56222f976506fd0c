#pragma once

#include <tuple>

#include "vorn/core/records/clan/replies.h"
#include "vorn/core/records/clan/requests.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/currency/functions.h"
#include "vorn/core/records/inventory/functions.h"
#include "vorn/core/records/items/functions.h"
#include "vorn/core/records/profile/level.h"
#include "vorn/core/records/tasks/task.h"
#include "vorn/core/records/tasks/task_replies.h"

namespace vorn {

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionCreateClanRequest, FunctionCreateClanResult>
    CreateClanMethod{"CreateClan"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionGetClanEntityResult> FindClanMethod{
    "FindClan"};
inline constexpr CloudFunction<GetClanEntityRequest, FunctionGetClanEntityResult>
    GetClanEntityMethod{"GetClanEntity"};
inline constexpr CloudFunction<GetClanEntityRequest, FunctionGetClanEntityResult>
    GetClanOfProfileMethod{"GetClanOfProfile"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionInviteToClanResult> InviteToClanMethod{
    "InviteToClan"};
inline constexpr CloudFunction<FunctionGetInvationsRequest, FunctionGetInvationsResult>
    GetProfileInvationsMethod{"GetProfileInvations"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionAcceptInvationResult>
    AcceptClanInvationMethod{"AcceptClanInvation"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionEmptyResult> DeclineClanInvationMethod{
    "DeclineClanInvation"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionAcceptInvationResult> JoinToClanMethod{
    "JoinToClan"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionEmptyResult> SendClanJoinRequestMethod{
    "SendClanJoinRequest"};
inline constexpr CloudFunction<FunctionAcceptJoinRequest, FunctionAcceptJoinRequestResult>
    AcceptClanJoinRequestMethod{"AcceptClanJoinRequest"};
inline constexpr CloudFunction<FunctionAcceptJoinRequest, FunctionAcceptJoinRequestResult>
    DeclineClanJoinRequestMethod{"DeclineClanJoinRequest"};
inline constexpr CloudFunction<FunctionGetClanProfilesRequest, FunctionGetJoinRequestListResult>
    GetClanJoinRequestListMethod{"GetClanJoinRequestList"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionEmptyResult> LeaveClanMethod{
    "LeaveClan"};
inline constexpr CloudFunction<FunctionClanRequest, VornGetClanFullInfoResult>
    GetClanFullInformationMethod{"GetClanFullInformation"};
inline constexpr CloudFunction<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult>
    UpdateClanDisplayNameMethod{"UpdateClanDisplayName"};
inline constexpr CloudFunction<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult>
    UpdateClanDescriptionMethod{"UpdateClanDescription"};
inline constexpr CloudFunction<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult>
    UpdateClanVisibilityMethod{"UpdateClanVisibility"};
inline constexpr CloudFunction<FunctionUpdateClanMetaDataRequest, FunctionEmptyResult>
    UpdateClanAvatarMethod{"UpdateClanAvatar"};
inline constexpr CloudFunction<FunctionUpdateCustomDataRequest, FunctionEmptyResult>
    UpdateClanCustomDataMethod{"UpdateClanCustomData"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionCustomDataResult>
    GetClanCustomDataMethod{"GetClanCustomData"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetClanBadgeResult> GetClanBadgeMethod{
    "GetClanBadge"};
inline constexpr CloudFunction<FunctionGetClanProfilesRequest, FunctionGetClanMembersResult>
    GetClanMembersMethod{"GetClanMembers"};
inline constexpr CloudFunction<FunctionKickClanMemberRequest, FunctionEmptyResult>
    KickClanMemberMethod{"KickClanMember"};
inline constexpr CloudFunction<FunctionChangeRoleRequest, FunctionChangeClanRoleResult>
    ChangeClanMemberRoleMethod{"ChangeClanMemberRole"};
inline constexpr CloudFunction<FunctionClanRequest, FunctionEmptyResult> DisbandClanMethod{
    "DisbandClan"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionGetInventoryResult>
    GetClanInventoryMethod{"GetClanInventory"};
inline constexpr CloudFunction<GrantItemsToClanRequest, FunctionGrantItemsResult>
    GrantItemsToClanMethod{"GrantItemsToClan"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionCurrenciesResult> GetClanCurrencyMethod{
    "GetClanVirtualCurrency"};
inline constexpr CloudFunction<FunctionChangeClanCurrencyRequest, FunctionChangeCurrencyResult>
    AddClanCurrencyMethod{"AddClanVirtualCurrency"};
inline constexpr CloudFunction<FunctionChangeClanCurrencyRequest, FunctionChangeCurrencyResult>
    SubtractClanCurrencyMethod{"SubtractClanVirtualCurrency"};
inline constexpr CloudFunction<FunctionClanTransferItemRequest, VornClanTransferItemResult>
    TransferItemFromProfileToClanMethod{"TransferItemFromProfileToClan"};
inline constexpr CloudFunction<FunctionClanTransferItemRequest, VornClanTransferItemResult>
    TransferItemFromClanToProfileMethod{"TransferItemFromClanToProfile"};
inline constexpr CloudFunction<FunctionAddClanExpRequest, FunctionAddExpirienceResult>
    AddExperienceToClanMethod{"AddExperienceToClan"};
inline constexpr CloudFunction<FunctionClanRequest, LevelInfo> GetClanExperienceMethod{
    "GetClanExperience"};
inline constexpr CloudFunction<FunctionClanTasksRequest, FunctionClanTasksResult>
    GetTasksForClanMethod{"GetTasksForClan"};
inline constexpr CloudFunction<FunctionModifyClanTasksPointsRequest,
                               FunctionModifyTaskResult<VornClanTask>>
    AddClanTaskPointsMethod{"AddClanTaskPoints"};
inline constexpr CloudFunction<FunctionClanTasksRequest, FunctionClanTasksResult>
    ResetClanTasksMethod{"ResetClanTasks"};

inline constexpr std::tuple kClanFunctions{CreateClanMethod,
                                           FindClanMethod,
                                           GetClanEntityMethod,
                                           GetClanOfProfileMethod,
                                           InviteToClanMethod,
                                           GetProfileInvationsMethod,
                                           AcceptClanInvationMethod,
                                           DeclineClanInvationMethod,
                                           JoinToClanMethod,
                                           SendClanJoinRequestMethod,
                                           AcceptClanJoinRequestMethod,
                                           DeclineClanJoinRequestMethod,
                                           GetClanJoinRequestListMethod,
                                           LeaveClanMethod,
                                           GetClanFullInformationMethod,
                                           UpdateClanDisplayNameMethod,
                                           UpdateClanDescriptionMethod,
                                           UpdateClanVisibilityMethod,
                                           UpdateClanAvatarMethod,
                                           UpdateClanCustomDataMethod,
                                           GetClanCustomDataMethod,
                                           GetClanBadgeMethod,
                                           GetClanMembersMethod,
                                           KickClanMemberMethod,
                                           ChangeClanMemberRoleMethod,
                                           DisbandClanMethod,
                                           GetClanInventoryMethod,
                                           GrantItemsToClanMethod,
                                           GetClanCurrencyMethod,
                                           AddClanCurrencyMethod,
                                           SubtractClanCurrencyMethod,
                                           TransferItemFromProfileToClanMethod,
                                           TransferItemFromClanToProfileMethod,
                                           AddExperienceToClanMethod,
                                           GetClanExperienceMethod,
                                           GetTasksForClanMethod,
                                           AddClanTaskPointsMethod,
                                           ResetClanTasksMethod};

}  // namespace AzureFunctions

}  // namespace vorn
