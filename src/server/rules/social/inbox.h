#pragma once

#include <string>

#include "server/rules/call.h"

namespace server {

/// Puts a copy of the notification into an account's inbox, and returns that copy.
vorn::VornNotification Notify(const Call& call, const std::string& accountID,
                              vorn::VornNotification notification);
/// Delivers, once each, the title's GLOBAL notifications whose date has come: to the accounts that
/// existed on that date, and to later ones too if it is VisibleForNewPlayer.
void DeliverAnnouncements(const Call& call, const store::Account& account);

}  // namespace server
