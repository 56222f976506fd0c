#pragma once

#include <optional>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "services/backend/wire/error.h"

namespace vorn {

/// The package's own error codes. Most are produced by the cloud functions.
NAMED_ENUM(ErrorCode, UNKNOWN, FAILED_TO_GRANT_ITEMS, COSMOS_TABLE_ERROR, LEVEL_TABLE_NOT_FOUND,
           AVATAR_TABLE_NOT_FOUND, AVATAR_NOT_FOUND, AVATAR_NOT_AVAILABLE, AVATAR_HAS_NO_PRICE,
           ALREADY_PURCHASED, INSUFFICIENT_FUNDS, ITEM_NOT_FOUND, RESERVED_11, RESERVED_12,
           RESERVED_13, RESERVED_14, RECIPE_NOT_FOUND, ITEM_INSTANCE_NOT_FOUND, ITEM_NOT_UPGRADABLE,
           MAX_UPGRADE_REACHED, STORE_NOT_ENBALED, STORE_ITEM_NOT_FOUND, STORE_ITEM_NOT_AVAILABLE,
           INVALID_INPUT, TASK_ALREADY_RUNNING, TASK_ALREADY_STOPPED, OFFER_ALREADY_GRANTRED,
           FRIENDS_LIMIT_REACHED, TASK_ID_NOT_FOUND, TASK_ALREADY_REWARDED, TASK_ALREADY_COMPLETED,
           TASK_NOT_COMPLETE, TASKS_POOL_NOT_FOUND, TASKS_POOL_NOT_CONFIGURED,
           CALENDAR_NOT_CONFIGURED, CALENDAR_NOT_ENABLED, INVALID_INDEX, ALREADY_REWARDED,
           REWARD_NOT_AVAILAVLE, CALENDAR_NOT_FOUND, CALENDAR_CANNOT_BE_PURCHASED,
           CALENDAR_ALREADY_PURCHASED, ROULETTE_NOT_CONFIGURED, REWARD_NOT_FOUND,
           BATTLE_PASS_NOT_FOUND, BATTLE_PASS_NOT_ACTIVE, TICKET_NOT_FOUND, TASKS_NOT_AVAILABLE,
           TITLE_DATA_NOT_FOUND, NOTIFICATION_NOT_FOUND, CHAT_BAN, STICKER_NOT_FOUND,
           ACTION_BLOCKED, ITEM_NOT_AVAILABLE, DIALOG_NOT_FOUND, EVENT_NOT_FOUND,
           EVENT_ALREADY_RUNNING, EVENT_ALREADY_STOPPED, DISPLAY_NAME_NOT_AVAILABLE, CLAN_NOT_FOUND,
           PROFILE_IS_NOT_MEMBER_OF_CLAN, NOT_ENOUGH_RIGHTS, MAX_MEMBER_REACHED, CLAN_IS_CLOSED,
           TITLE_ID_NOT_FOUND, SECRET_KEY_NOT_FOUND, STORAGE_CONNECTION_STRING_NOT_FOUND,
           FUNCTION_URL_NOT_FOUND, AZURE_KEY_NOT_FOUND);

/// Why an operation failed; also the `Error` object of a cloud function's reply.
struct VornError {
    int FabCode = 0;  ///< One of services::BackendCode.
    ErrorCode VornCode = ErrorCode::UNKNOWN;
    std::string Message;  ///< Shown to the player unchanged.

    /// An error without a message counts as no error.
    bool Exist() const { return !Message.empty(); }

    static VornError FromTemplate(const services::BackendError& error);
    static VornError FromTemplate(const services::ExecutionError& error);
    static VornError FailedToGrandPack();
    static VornError CredentialNotFound();
    static VornError RecipeNotFoundError();
    static VornError UpgradeNotFoundError();
    static VornError UnreadableReply();

    RECORD_FIELDS(FabCode, VornCode, Message)
};

/// The part of any reply's payload that tells whether the function failed.
struct BaseErrorResult {
    std::optional<VornError> Error;

    RECORD_FIELDS(Error)
};

/// A reply that carries one value.
template <class T>
struct ExecuteResult : BaseErrorResult {
    T Result{};

    DERIVED_RECORD_FIELDS(BaseErrorResult, Result)
};

}  // namespace vorn
