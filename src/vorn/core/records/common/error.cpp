#include "vorn/core/records/common/error.h"

namespace vorn {

namespace BackendCode = services::BackendCode;

VornError VornError::FromTemplate(const services::BackendError& error)
{
    return {error.Code, ErrorCode::UNKNOWN, error.Message};
}

VornError VornError::FromTemplate(const services::ExecutionError& error)
{
    return {BackendCode::kFunctionFailed, ErrorCode::UNKNOWN, error.Message};
}

VornError VornError::FailedToGrandPack()
{
    return {BackendCode::kItemNotFound, ErrorCode::UNKNOWN, "Failed to grand currency pack"};
}

VornError VornError::CredentialNotFound()
{
    return {BackendCode::kNotSignedIn, ErrorCode::UNKNOWN, "Credential Not Found"};
}

VornError VornError::RecipeNotFoundError()
{
    return {BackendCode::kUnknown, ErrorCode::RECIPE_NOT_FOUND, "Recipe not found"};
}

VornError VornError::UpgradeNotFoundError()
{
    return {BackendCode::kUnknown, ErrorCode::ITEM_NOT_UPGRADABLE,
            "Upgrate data for this item not found"};
}

VornError VornError::UnreadableReply()
{
    return {BackendCode::kUnreadableReply, ErrorCode::UNKNOWN, services::kUnreadableReplyMessage};
}

}  // namespace vorn
