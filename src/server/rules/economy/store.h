#pragma once

#include <string>

#include "server/rules/call.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/store/store.h"

namespace server {

/// A store's or an offer's item as clients see it, without the player's limit.
vorn::VornStoreItem DescribeListing(const std::string& storeID, const Listing& listing);

/// Charges a store's or an offer's price for its item and delivers it, within its limits.
services::PurchaseReply PurchaseInStore(const Call& call, const services::PurchaseRequest& request);
/// Holds a purchase of the catalog's own to the limits that the stores set on the same entry, and
/// counts it in each of them, so that a limit cannot be bought around.
void CountInStoreLimits(const Call& call, const std::string& itemID);

}  // namespace server
