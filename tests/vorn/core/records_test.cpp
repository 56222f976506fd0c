/*
 * Sends the records to JSON and back that the function table names neither as request nor as
 * reply. One test passes them as template arguments to the helper that function_table_test.cpp
 * also uses, with a call for each group of related types. The list is kept by hand, so a new
 * record that is not reached through the table, a holder or a derived class has to be added here.
 * A round trip shows that a record reads what it wrote, but not that its keys have the right
 * spelling; other tests compare literal JSON for that.
 */
#include <gmock/gmock.h>

#include "services/backend/wire/account.h"
#include "services/backend/wire/catalog.h"
#include "services/backend/wire/error.h"
#include "services/backend/wire/matchmaking.h"
#include "vorn/core/records/achievements/results.h"
#include "vorn/core/records/actions/clan_events.h"
#include "vorn/core/records/actions/profile_events.h"
#include "vorn/core/records/actions/task_events.h"
#include "vorn/core/records/auth/credentials.h"
#include "vorn/core/records/auth/results.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_level_info.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"
#include "vorn/core/records/battle_pass/results.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/calendar/results.h"
#include "vorn/core/records/chat/chat_config.h"
#include "vorn/core/records/chat/results.h"
#include "vorn/core/records/clan/clan_meta_data.h"
#include "vorn/core/records/clan/results.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/common/period.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/crafting/results.h"
#include "vorn/core/records/currency/results.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/custom_data/standard_custom_data.h"
#include "vorn/core/records/events/event_config.h"
#include "vorn/core/records/events/results.h"
#include "vorn/core/records/friends/friends_meta_data.h"
#include "vorn/core/records/friends/results.h"
#include "vorn/core/records/inventory/results.h"
#include "vorn/core/records/items/results.h"
#include "vorn/core/records/leaderboard/results.h"
#include "vorn/core/records/matchmaking/matchmaking.h"
#include "vorn/core/records/matchmaking/results.h"
#include "vorn/core/records/notifications/notification.h"
#include "vorn/core/records/notifications/results.h"
#include "vorn/core/records/profile/level_table.h"
#include "vorn/core/records/profile/profile_entity.h"
#include "vorn/core/records/profile/results.h"
#include "vorn/core/records/rewards/reward.h"
#include "vorn/core/records/roulette/results.h"
#include "vorn/core/records/store/offers.h"
#include "vorn/core/records/store/results.h"
#include "vorn/core/records/store/store_config.h"
#include "vorn/core/records/tasks/results.h"
#include "vorn/core/records/tasks/task_tables.h"
#include "vorn/core/records/title/results.h"
#include "vorn/core/records/title/title_data.h"
#include "vorn/core/records/tooling/replies.h"
#include "vorn/core/records/tooling/requests.h"
#include "vorn/core/round_trip.h"

namespace vorn {
namespace {

using testing_records::ExpectRoundTrips;

// With the records that they hold or derive from, these are all that the function table leaves out.
TEST(Records, EachGoesToJsonAndBack)
{
    // These come from the backend's wire headers and not from the records under vorn/core, hence
    // the services qualifier.
    ExpectRoundTrips<services::BackendError, services::ExecutionError, services::PurchaseRequest,
                     services::PurchaseReply, services::SignInRequest, services::RegisterRequest,
                     services::RecoveryRequest, services::LinkRequest, services::AccountRequest,
                     services::CreateTicketRequest, services::TicketKey, services::Ticket,
                     services::CancelTicketsRequest, services::MatchKey>();
    ExpectRoundTrips<VornBadgeResult, FunctionBoolResult, FunctionIntResult, IDListContainer,
                     Period, PeriodState>();
    // Some of these travel as text inside another record: modules_test.cpp files
    // PlayerDataForServer that way in title data, and items_test.cpp does so with ArmorUpgradeData
    // in an upgrade level. A round trip of the outer record would see plain text and not their
    // fields, so they are listed by themselves.
    ExpectRoundTrips<VornBattlePassCustomData, VornDefaultData, ArmorUpgradeData, SwordUpgradeData,
                     PartUpgradeData, PlayerDataForServer>();
    ExpectRoundTrips<TitleDataContainer, VornGetAllTitleDataResult>();
    ExpectRoundTrips<ExpirienceValue>();
    // A ProfileEvent gives its content as the type that the caller names in GetContent, so a round
    // trip of the event alone does not reach the fields of these classes. Names are used exactly
    // as declared, odd spellings included, because they must match the headers.
    ExpectRoundTrips<
        ProfileSetCustomDataEvent, ProfileUpdateStatisticEvent, ProfileAddStatisticEvent,
        ProfileGrantSpefialOfferEvent, ProfileExecuteFunctionEvent, ProfileAddAchievementPointEvent,
        ProfileGrantCalendarEvent, ProfileSendNotificationEvent, ProfileGrantAvatarEvent,
        ProfileConvertStatisticToExpEvent, ClanSetCustomDataEvent, ClanUpdateStatisticEvent,
        ClanAddStatisticEvent, ClanExecuteFunctionEvent, TaskSetProfileExpMultiplyEvent,
        TaskResetLeaderboardEvent, TaskSetStoreActivityEvent, TaskSetStoreItemPriceEvent,
        TaskSetItemStoreActivityEvent, TaskStartSpecialOfferEvent, TaskStopSpecialOfferEvent,
        TaskSendMessageToChatEvent, TaskSetCalendarActivityEvent, TaskStartBattlePassEvent,
        TaskStopBattlePassEvent, TaskSendNotificationEvent, TaskUpdateTitleDataEvent,
        TaskExecuteFunctionEvent, TaskRewardMembersOfTopClansEvent,
        TaskExecuteEventMembersOfTopClansEvent>();
    ExpectRoundTrips<DeviceIDCredential, CustomIDCredential, PasswordCredential, GoogleCredential,
                     FacebookCredential, SteamCredential, AppleCredential, OpenIDCredential,
                     PlaystationCredential, VornMailLoginRequest, VornMailRegistrationRequest,
                     VornLoginWithPlaystationRequest, VornLoginResult>();
    ExpectRoundTrips<
        ProfileData, VornGetProfileRequest, VornGetProfilesRequest, VornBanProfileRequest,
        VornGetProfileResult, VornGetProfilesResult, VornGetAccountInfoResult,
        VornGetAccountLinkedInfoResult, VornLevelDataResult, VornGetLevelTableResult,
        VornGetProfileAvatarIDResult, VornGetProfileAvatarTableResult,
        VornGetProfileAvatarTableWithStatesResult, VornUpdateAvatarIDResult, VornGrantAvatarResult,
        VornPurchaseAvatarResult, VornUpdateAvatarUrlResult, VornUpdateDisplayNameResult,
        VornGetProfileDataResult, VornBanListResult, VornBanProfileResult, ProfileLevelTable>();
    // One key of ChatConfigData contains a Cyrillic letter. This check would pass with either
    // spelling, as writing and reading would change together; record_rules_test.cpp reads the key
    // from literal text and so holds it fixed.
    ExpectRoundTrips<ChatConfigData, VornSendTextMessageRequest, VornSendStickerMessageRequest,
                     VornSendItemMessageRequest, ChatInstanceRequest, VornSendChatMessageResult,
                     VornGetMessagesFromChatResult, VornModifyMessageResult,
                     VornBanProfileInChatResult, VornClaimItemFromMessageResult,
                     VornGetStickersResult, VornGetDialogListResult, VornClearDialogBadgeResult>();
    ExpectRoundTrips<FriendsMetaData, VornGetFriendsResult, VornSendFriendsRequestResult,
                     VornActionWithFriendResult, VornCheckFriendshipResult>();
    // A notification's custom data is carried as raw text and read as a class that the caller
    // chooses. The Notification test in record_rules_test.cpp follows that path with a derived
    // class, which the types here do not do.
    ExpectRoundTrips<NotificationsData, VornGetNotificationsRequest, VornSendNotificationRequest,
                     VornGetNotificationsResult, VornModifyNotificationResult,
                     VornClaimNotificationRewardResult, VornSendNotificationResult>();
    // Even a default ClanMetaData reports the roles admins and members. Rules on their order and
    // rights are tested in record_rules_test.cpp, so a failure here points to the stored form
    // instead.
    ExpectRoundTrips<
        ClanMetaData, VornCreateClanRequest, VornCreateClanResult, VornGetClanEntityResult,
        VornGetClanMembersResult, VornGetClanJoinRequestListResult, VornGetProfileInvationsResult,
        VornInviteToClanResult, VornJoinToClanResult, VornDeclineInviteResult,
        VornAcceptDeclineClanRequestResult, VornChangeRoleResult, VornGetClanBadgeResult,
        VornGetClanCustomDataResult, VornGetTasksForClanResult, VornModifyClanTaskPointsResult>();
    ExpectRoundTrips<VornGetLeaderboardRequest, VornGetLevelLeaderboardRequest,
                     VornGetClanLeaderboardRequest, VornGetLeaderboardResult,
                     VornGetClanLeaderboardResult, VornUpdateStatisticResult,
                     VornUpdateClanStatisticResult>();
    ExpectRoundTrips<VornPlayerAttributes, VornFindMatchRequest, VornStartMatchResult,
                     VornFindMatchResult, VornGetMatchmakingListResult, VornGetQueueResult,
                     VornGetMatchResult>();
    ExpectRoundTrips<VornGetItemsRequest, FabPurchaseRequest, VornGetItemResult, VornFetchAllResult,
                     VornGetItemsResult, VornGetCategoriesResult, VornGrantItemsResult,
                     VornPurchaseItemWithCurrencyResult>();
    // VornGetInventoryResult offers its items through filtered views such as EquippedItems and
    // Lootboxes. What each view lets through is checked in items_test.cpp; a round trip says
    // nothing about it.
    ExpectRoundTrips<VornGetInventoryResult, ItemUsesCountChange, LootboxBundle,
                     VornGetInventoryItemResult, VornGetLootboxesResult, VornChangeEquipStateResult,
                     VornConsumeInventoryItemResult, VornModifyItemUsesCountResult,
                     VornRemoveItemsResult, VornSetInventoryDataResult, VornOpenLootboxResult>();
    ExpectRoundTrips<VornStoreItemMeta, VornStoreMeta, StoresContainer, OfferContainer,
                     ProfileOffers, VornGetStoresResult, VornGetStoreResult, VornGetStoreItemResult,
                     VornGetStoreTitlesResult, VornPurchaseStoreItemResult,
                     VornRevokeLimitationResult, VornGetSpecialOffersResult,
                     VornSpecialOfferResult>();
    // VornTask and VornClanTask are not named in this list. As the comment on the test says, such
    // records are reached through one that holds them or through the function table, so taking a
    // holder out of the list can also end the check of what it holds.
    ExpectRoundTrips<VornTasksData, ProfilePeriodTasksData, ClanTaskData, ProfileTasksData,
                     ActiveProfileTasksPoolContainer, VornGetTasksForProfileResult,
                     VornGetTasksFromPoolResult, VornModifyProfileMultiplyTaskResult,
                     VornModifyTaskPointsResult>();
    ExpectRoundTrips<BattlePassBankLevel, BattlePassData, BattlePassUserStatesData,
                     ParseUserInfoResult, BattlePassLevelInfo, VornBattlePassProfileStateRequest,
                     VornGetBattlePassFullInformationResult, VornGetPlayerBattlePassStatesResult,
                     VornAddExpirienceToInstanceResult, VornAddExpirienceToAllInstancesResult,
                     VornGrantAwardToPlayerResult, VornPurchaseTicketResult,
                     VornResetBattlePassStateResult, VornGrantPremiumAccessResult>();
    // VornPickupCalendarReward is a record like its neighbours, although its name lacks the ending
    // that the other replies have.
    ExpectRoundTrips<CalendarContainer, CalendarProfileMeta, VornGetAllCalendarsResult,
                     VornGetCalendarResult, VornGrantCalendarResult, VornResetCalendarResult,
                     VornPickupCalendarReward, VornPurchaseCalendarResult>();
    // EventsData can hold two entries with the same id, and it is the dictionary form that refuses
    // them. Its list is therefore not proof of unique ids after reading.
    ExpectRoundTrips<EventsData, VornGetEventsRequest, VornGetEventsResult, VornGetEventResult>();
    // Many of these names begin like those in the function table, but no entry there uses them as
    // its request or reply, so the walk over the table passes them by.
    ExpectRoundTrips<ExecuteFunctionEventArgs, ExecuteFunctionProfileArgs, ExecuteFunctionTaskArgs,
                     FunctionGetInventoryRequest, FunctionFabItemRequest, CreateVornEventRequest,
                     QueueCleanChatRequest, QueueGrantBankRewardRequest,
                     FunctionModifyTaskPointsRequest, FunctionModifyMultiplyTaskPointsRequest,
                     FunctionPayForDependencyResult, FunctionGetItemsMetaData,
                     FunctionClanTransferItemResult, FunctionJoinClanResult,
                     FunctionGetClanFullInfoResult, FunctionGetClanDisplayNameResult,
                     FunctionSetClanDisplayNameResult, FunctionClanVisibilityResult,
                     FunctionGroupIDResult, FunctionGrantCalendarResult, FunctionCheckInResult,
                     FunctionGetNotificationLastUpdateResult>();
    ExpectRoundTrips<VornGetCurrenciesResult, VornUpdateCurrencyResult,
                     VornGetCurrenciesPacksResult, VornGrandPackResult>();
    ExpectRoundTrips<VornCraftResult, VornGetRecipeDependencyStateResult,
                     VornGetNextUpgradeStateResult, VornUpgradeItemResult>();
    ExpectRoundTrips<VornGetRouletteTableResult, VornSpinRouletteResult>();
    // A further record joins the call of its subject, and its header has to be included above,
    // because the helper needs the complete type.
    ExpectRoundTrips<VornGetAchievementsTableResult, VornModifyAchievementPointResult,
                     VornPickupAchievementRewardResult, VornResetAchievementResult,
                     VornCompleteAchievementResult>();
}

}  // namespace
}  // namespace vorn
