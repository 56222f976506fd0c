#pragma once

#include <string_view>

namespace server {

struct Exchange;

/// The page that a recovery mail links to, with "?token=" and the token after it.
inline constexpr std::string_view kRecoveryPath = "/recover";

/// A refusal for a token that is unknown, used or too old.
void CheckRecoveryToken(const Exchange& exchange, std::string_view token);
/// Uses the token up and ends every session of the account.
void ResetPassword(const Exchange& exchange, std::string_view token, std::string_view password);

}  // namespace server
