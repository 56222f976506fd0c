#pragma once

#include <string_view>

#include "server/rules/exchange.h"

namespace server {

enum class Right {
    Operator,   ///< Bans, grants and reads or changes what other players own.
    Moderator,  ///< Deletes chat messages and bans from chats.
};

/// No request leads here: rights are given only on the server itself.
void SetRight(const Exchange& exchange, std::string_view idOrMail, Right right, bool isGranted);

}  // namespace server
