#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/actions/profile_events.h"
#include "vorn/core/records/actions/stored_event.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// What a timed event's action does.
NAMED_ENUM(TaskEventType, UPDATE_PROFILE_EXP_MULTIPLY, RESET_PROFILE_LEADERBOARD,
           ENANLE_OR_DISABLE_STORE, SET_STORE_ITEM_PRICE, ENABLE_OR_DISABLE_ITEM_IN_STORE,
           START_STORE_GLOBAL_SPECIAL_OFFER, STOP_STORE_GLOBAL_SPECIAL_OFFER, SEND_MESSAGE_TO_CHAT,
           ENABLE_OR_DISABLE_CALENDAR, START_BATTLE_PASS, STOP_BATTLE_PASS, SEND_NOTIFICATION,
           UPDATE_TITLE_DATA, EXECUTE_FUNCTION, REWARD_MEMBERS_OF_TOP_CLAN,
           EXECUTE_EVENTS_FOR_MEMBERS_OF_TOP_CLAN);

/// An action that the backend runs when a timed event starts or ends.
using TaskEvent = StoredEvent<TaskEventType>;
using TaskEventContainer = EventContainer<TaskEvent>;

/// The content of UPDATE_PROFILE_EXP_MULTIPLY.
struct TaskSetProfileExpMultiplyEvent : TaskEvent {
    float ExpMultiply = 0;

    DERIVED_RECORD_FIELDS(TaskEvent, ExpMultiply)
};

/// The content of RESET_PROFILE_LEADERBOARD.
struct TaskResetLeaderboardEvent : TaskEvent {
    std::string StatisticName;

    DERIVED_RECORD_FIELDS(TaskEvent, StatisticName)
};

/// The content of ENANLE_OR_DISABLE_STORE.
struct TaskSetStoreActivityEvent : TaskEvent {
    std::string StoreID;
    bool Enabled = false;

    DERIVED_RECORD_FIELDS(TaskEvent, StoreID, Enabled)
};

/// The content of SET_STORE_ITEM_PRICE.
struct TaskSetStoreItemPriceEvent : TaskEvent {
    std::string StoreID;
    std::string ItemID;
    std::string CurrencyCode;
    int CurrencyValue = 0;

    DERIVED_RECORD_FIELDS(TaskEvent, StoreID, ItemID, CurrencyCode, CurrencyValue)
};

/// The content of ENABLE_OR_DISABLE_ITEM_IN_STORE.
struct TaskSetItemStoreActivityEvent : TaskEvent {
    std::string StoreID;
    std::string ItemID;
    bool Enabled = false;

    DERIVED_RECORD_FIELDS(TaskEvent, StoreID, ItemID, Enabled)
};

/// The content of START_STORE_GLOBAL_SPECIAL_OFFER.
struct TaskStartSpecialOfferEvent : TaskEvent {
    std::string ItemID;

    DERIVED_RECORD_FIELDS(TaskEvent, ItemID)
};

/// The content of STOP_STORE_GLOBAL_SPECIAL_OFFER.
struct TaskStopSpecialOfferEvent : TaskEvent {
    std::string ItemID;

    DERIVED_RECORD_FIELDS(TaskEvent, ItemID)
};

/// The content of SEND_MESSAGE_TO_CHAT.
struct TaskSendMessageToChatEvent : TaskEvent {
    std::string ChatID;
    std::string ChatMessage;

    DERIVED_RECORD_FIELDS(TaskEvent, ChatID, ChatMessage)
};

/// The content of ENABLE_OR_DISABLE_CALENDAR.
struct TaskSetCalendarActivityEvent : TaskEvent {
    std::string CalendarID;
    bool Enabled = false;

    DERIVED_RECORD_FIELDS(TaskEvent, CalendarID, Enabled)
};

/// The content of START_BATTLE_PASS.
struct TaskStartBattlePassEvent : TaskEvent {
    std::string BattlePassID;

    DERIVED_RECORD_FIELDS(TaskEvent, BattlePassID)
};

/// The content of STOP_BATTLE_PASS.
struct TaskStopBattlePassEvent : TaskEvent {
    std::string BattlePassID;

    DERIVED_RECORD_FIELDS(TaskEvent, BattlePassID)
};

/// The content of SEND_NOTIFICATION.
struct TaskSendNotificationEvent : TaskEvent {
    std::string NotificationID;

    DERIVED_RECORD_FIELDS(TaskEvent, NotificationID)
};

/// The content of UPDATE_TITLE_DATA.
struct TaskUpdateTitleDataEvent : TaskEvent {
    std::string TitleID;
    std::string RawDataToUpdate;

    DERIVED_RECORD_FIELDS(TaskEvent, TitleID, RawDataToUpdate)
};

/// The content of EXECUTE_FUNCTION.
struct TaskExecuteFunctionEvent : TaskEvent {
    std::string FunctionName;
    std::string RequestRaw;  ///< JSON text.

    DERIVED_RECORD_FIELDS(TaskEvent, FunctionName, RequestRaw)
};

/// The content of REWARD_MEMBERS_OF_TOP_CLAN.
struct TaskRewardMembersOfTopClansEvent : TaskEvent {
    std::optional<RewardObject> Reward;
    int nTop = 0;  ///< How many of the top clans.
    std::string StatisticName;

    DERIVED_RECORD_FIELDS(TaskEvent, Reward, nTop, StatisticName)
};

/// The content of EXECUTE_EVENTS_FOR_MEMBERS_OF_TOP_CLAN.
struct TaskExecuteEventMembersOfTopClansEvent : TaskEvent {
    std::optional<ProfileEventContainer> Events;
    int nTop = 0;  ///< How many of the top clans.
    std::string StatisticName;

    DERIVED_RECORD_FIELDS(TaskEvent, Events, nTop, StatisticName)
};

}  // namespace vorn
