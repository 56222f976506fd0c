#pragma once

#include <cstdint>
#include <string>

#include "base/json.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/profile/level.h"
#include "vorn/core/records/tasks/task.h"

namespace vorn {

/// Base of the arguments of a game's own function for events.
struct ExecuteFunctionEventArgs {
    std::string ClassName;
    std::string EventID;

    RECORD_FIELDS(ClassName, EventID)
};

/// Base of the arguments of a game's own function for profiles.
struct ExecuteFunctionProfileArgs : FunctionBaseRequest {
    std::string ClassName;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClassName)
};

/// Base of the arguments of a game's own function for tasks.
struct ExecuteFunctionTaskArgs : FunctionBaseRequest {
    std::string ClassName;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ClassName)
};

/// Runs a one-shot event.
struct FunctionExecuteEventRequest : FunctionBaseRequest {
    std::string EventID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EventID)
};

/// Starts a durable event.
struct FunctionStartEventRequest : FunctionBaseRequest {
    std::string EventID;
    bool Manual = false;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EventID, Manual)
};

/// Stops a durable event.
struct FunctionStopEventRequest : FunctionBaseRequest {
    std::string EventID;
    bool Manual = false;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EventID, Manual)
};

/// Asks for the inventory of one category.
struct FunctionGetInventoryRequest : FunctionBaseRequest {
    std::string SpecificCategory;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, SpecificCategory)
};

/// Names an entry of any catalog.
struct FunctionFabItemRequest : FunctionBaseRequest {
    std::string ItemID;
    std::string CatalogID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ItemID, CatalogID)
};

/// Sends a configured notification.
struct FunctionSendNotificationRequest : FunctionBaseRequest {
    std::string NotificationID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, NotificationID)
};

/// Names a moderator to add or remove.
struct FunctionModifyModeratorRequest : FunctionBaseRequest {
    std::string Nickname;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Nickname)
};

/// Creates a timed event.
struct CreateVornEventRequest : FunctionBaseRequest {
    std::string DisplayName;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, DisplayName)
};

/// A queued step of a timed event.
struct FunctionEventProccesRequest : FunctionBaseRequest {
    std::string EventID;
    bool Manual = false;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EventID, Manual)
};

/// Calls a function after a delay.
struct FunctionDurableTaskRequest : FunctionBaseRequest {
    std::string EventID;
    base::RawJson FunctionRequest;  ///< The parameter of the delayed call.
    std::string FunctionName;
    std::int64_t Delay = 0;

    bool IsValid() const { return !FunctionName.empty() && !EventID.empty() && Delay > 0; }

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, EventID, FunctionRequest, FunctionName, Delay)
};

/// A queued removal of expired chat messages.
struct QueueCleanChatRequest : FunctionBaseRequest {
    ChatAccess Access = ChatAccess::GROUP;
    int TTL = 0;
    int SaveLastCount = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Access, TTL, SaveLastCount)
};

/// A queued payout of a finished pass's bank.
struct QueueGrantBankRewardRequest : FunctionBaseRequest {
    std::string BattlePassID;
    std::string BattlePassInstanceID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, BattlePassID, BattlePassInstanceID)
};

/// Changes the points of one task of any entity.
struct FunctionModifyTaskPointsRequest {
    std::string EntityID;
    VornEntityType EntityType = VornEntityType::PLAYER;
    vorn::ModifyMethod ModifyMethod = vorn::ModifyMethod::ADD;
    int Points = 0;
    std::string TaskID;
    std::string TasksTitleID;
    std::string TasksEntityTitleID;

    RECORD_FIELDS(EntityID, EntityType, ModifyMethod, Points, TaskID, TasksTitleID,
                  TasksEntityTitleID)
};

/// Changes the points of several tasks of any entity.
struct FunctionModifyMultiplyTaskPointsRequest {
    std::string EntityID;
    VornEntityType EntityType = VornEntityType::PLAYER;
    vorn::ModifyMethod ModifyMethod = vorn::ModifyMethod::ADD;
    base::OrderedMap<std::string, int> ModifyPair;
    std::string TasksTitleID;
    std::string TasksEntityTitleID;

    RECORD_FIELDS(EntityID, EntityType, ModifyMethod, ModifyPair, TasksTitleID, TasksEntityTitleID)
};

}  // namespace vorn
