#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/clan/clan_details.h"
#include "vorn/core/records/clan/clan_entity.h"
#include "vorn/core/records/crafting/recipe.h"
#include "vorn/core/records/events/event_config.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// What paying for a recipe or an upgrade used up.
struct FunctionPayForDependencyResult {
    std::vector<std::string> SpendedInstanesIDs;
    base::OrderedMap<std::string, std::uint32_t> SpendedCurrencies;
    base::OrderedMap<std::string, std::uint32_t> ConsumedItems;

    RECORD_FIELDS(SpendedInstanesIDs, SpendedCurrencies, ConsumedItems)
};

/// The recipes and upgrades of the catalog.
struct FunctionGetItemsMetaData {
    VornRecipeContainer Recipes;
    VornItemUpgradesContainer Upgrades;

    RECORD_FIELDS(Recipes, Upgrades)
};

/// An item moved between a profile and a clan.
struct FunctionClanTransferItemResult {
    std::string ProfileID;
    std::string ClanID;
    std::string ItemInstanceID;
    std::string TransferID;

    RECORD_FIELDS(ProfileID, ClanID, ItemInstanceID, TransferID)
};

/// The clan that was joined.
struct FunctionJoinClanResult {
    std::string ClanID;
    std::optional<vorn::ClanEntity> ClanEntity;

    RECORD_FIELDS(ClanID, ClanEntity)
};

/// A clan's full information.
struct FunctionGetClanFullInfoResult {
    ClanFullInfo Info;

    RECORD_FIELDS(Info)
};

/// A clan's name.
struct FunctionGetClanDisplayNameResult {
    std::string DisplayName;

    RECORD_FIELDS(DisplayName)
};

/// A clan's new name.
struct FunctionSetClanDisplayNameResult {
    std::string DisplayName;

    RECORD_FIELDS(DisplayName)
};

/// Who may join a clan.
struct FunctionClanVisibilityResult {
    ClanVisibility Visibility = ClanVisibility::OPEN;

    RECORD_FIELDS(Visibility)
};

/// A clan's group id.
struct FunctionGroupIDResult {
    std::string GroupID;

    RECORD_FIELDS(GroupID)
};

/// The chat moderators.
struct FunctionModeratorListResult {
    std::vector<ProfileEntity> Moderators;

    RECORD_FIELDS(Moderators)
};

/// The calendar that was granted.
struct FunctionGrantCalendarResult {
    std::string CalendarID;
    std::string InstanceID;

    RECORD_FIELDS(CalendarID, InstanceID)
};

/// When the next check-in is due.
struct FunctionCheckInResult {
    int SecondsToNextCheckIn = 0;
    std::optional<base::DateTime> DateOfNextCheckIn;

    RECORD_FIELDS(SecondsToNextCheckIn, DateOfNextCheckIn)
};

/// When a player's inbox was last brought up to date.
struct FunctionGetNotificationLastUpdateResult {
    std::optional<std::int64_t> LastUpdateTicks;

    RECORD_FIELDS(LastUpdateTicks)
};

/// The events' execution log.
struct FunctionGetEventLogResult {
    std::vector<EventExecutionLog> Logs;

    RECORD_FIELDS(Logs)
};

/// The events that wait in the queues.
struct FunctionGetEventQueueResult {
    EventQueueContainer QueueContainer;

    RECORD_FIELDS(QueueContainer)
};

/// The run of a pass that began.
struct FunctionStartBattlePassResult {
    std::string BattlePassID;
    std::string InstanceID;
    std::optional<base::DateTime> EndDate;

    RECORD_FIELDS(BattlePassID, InstanceID, EndDate)
};

/// The run of a pass that ended.
struct FunctionStopBattlePassResult {
    std::string BattlePassID;
    std::string InstanceID;

    RECORD_FIELDS(BattlePassID, InstanceID)
};

/// The run of an offer that began.
struct FunctionStartOfferResult {
    std::string ItemID;
    std::string OfferInstance;
    std::optional<base::DateTime> EndDate;

    RECORD_FIELDS(ItemID, OfferInstance, EndDate)
};

/// The run of an offer that ended.
struct FunctionStopOfferResult {
    std::string ItemID;
    std::string OfferInstance;

    RECORD_FIELDS(ItemID, OfferInstance)
};

/// A delayed call that was scheduled.
struct FunctionStartDurableTaskResult {
    std::string DurableTaskInstanceID;
    std::string EventID;
    base::DateTime ExecuteDate;

    RECORD_FIELDS(DurableTaskInstanceID, EventID, ExecuteDate)
};

}  // namespace vorn
