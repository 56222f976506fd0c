#pragma once

#include <string>

#include "server/rules/call.h"

namespace server {

/// Puts a copy of the notification into an account's inbox, and returns that copy. One that
/// another player sends names them.
vorn::VornNotification Notify(const Call& call, const std::string& accountID,
                              vorn::VornNotification notification,
                              std::optional<std::string_view> senderID = std::nullopt);
/// Delivers, once each, the title's GLOBAL notifications whose date has come: to the accounts that
/// existed on that date, and to later ones too if it is VisibleForNewPlayer.
void DeliverAnnouncements(const Call& call, const store::Account& account);

}  // namespace server
