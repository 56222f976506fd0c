#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

namespace vorn {

/// The offer runs that a player has bought.
struct OfferContainer {
    std::vector<std::string> OfferIDs;

    bool OfferPurchased(const std::string& id) const;
    void AddOffer(const std::string& id);

    RECORD_FIELDS(OfferIDs)
};

/// One offer granted to a player.
struct ProfileOfferInfo {
    std::string OfferInstanceID;
    std::string StoreID;
    std::string ItemID;
    std::optional<base::DateTime> EndDate;  ///< Absent when it does not expire.

    bool IsActive(base::DateTime serverDate) const { return !EndDate || *EndDate > serverDate; }

    RECORD_FIELDS(OfferInstanceID, StoreID, ItemID, EndDate)
};

/// The offers granted to a player.
struct ProfileOffers {
    std::vector<ProfileOfferInfo> Offers;

    const ProfileOfferInfo* GetOfferByItemID(std::string_view itemID) const;
    bool OfferExist(std::string_view id) const;
    /// Judged by the first offer of that run.
    bool IsActive(std::string_view id, base::DateTime serverTime) const;
    void AddOffer(ProfileOfferInfo offer) { Offers.push_back(std::move(offer)); }
    void RemoveOutDated(base::DateTime serverTime);
    void RemoveOffer(const std::string& itemID);

    RECORD_FIELDS(Offers)
};

}  // namespace vorn
