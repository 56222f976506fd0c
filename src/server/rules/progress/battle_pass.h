#pragma once

#include "server/rules/call.h"
#include "services/backend/wire/catalog.h"

namespace server {

/// A purchase from the battle pass catalog: it charges a paid ticket's price and gives what the
/// ticket gives at once, so that no copy of it waits in the inventory.
services::PurchaseReply PurchaseTicket(const Call& call, const services::PurchaseRequest& request);

}  // namespace server
