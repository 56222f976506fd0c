#pragma once

#include <string>

#include "server/rules/call.h"
#include "services/backend/wire/catalog.h"

namespace server {

/// A purchase from the calendar catalog: it charges the calendar's own price and opens it.
services::PurchaseReply PurchaseCalendar(const Call& call,
                                         const services::PurchaseRequest& request);
/// Opens a calendar to a player, from its first day, also while it is not running; one that is
/// open already stays as it is.
void GrantCalendar(const Call& call, const std::string& accountID, const std::string& calendarID);

}  // namespace server
