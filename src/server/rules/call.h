#pragma once

#include <string>
#include <string_view>

#include "server/rules/refusal.h"
#include "server/store/accounts.h"
#include "server/title/title.h"

namespace server {

/// What the rules work with during one transaction.
struct Call {
    Sql& sql;
    const Title& title;
    base::DateTime now;
    store::Account caller;     ///< Known from the session alone. Empty in a call that needs none.
    std::string subjectID;     ///< The account that a function is about; see Subject.
    std::string_view hashKey;  ///< The server's own, for HashWithKey.
};

/// The account; a refusal when there is none.
inline store::Account RequireAccount(const Call& call, std::string_view id)
{
    return Found(store::FindAccount(call.sql, id), ErrorCode::INVALID_INPUT, "Player not found");
}

inline void RequireOperator(const Call& call)
{
    Require(call.caller.isOperator, ErrorCode::NOT_ENOUGH_RIGHTS);
}

/// For a request field that names the acting player: it must be empty or the caller's id.
inline void RequireSelf(const Call& call, std::string_view claimedID)
{
    Require(claimedID.empty() || claimedID == call.caller.id, ErrorCode::NOT_ENOUGH_RIGHTS);
}

}  // namespace server
