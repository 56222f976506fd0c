#include "vorn/core/records/store/offers.h"

#include <iterator>

#include "vorn/core/records/common/lists.h"

namespace vorn {

bool OfferContainer::OfferPurchased(const std::string& id) const
{
    return Contains(OfferIDs, id);
}

void OfferContainer::AddOffer(const std::string& id)
{
    if (!id.empty()) OfferIDs.push_back(id);
}

const ProfileOfferInfo* ProfileOffers::GetOfferByItemID(std::string_view itemID) const
{
    return FindBy(Offers, &ProfileOfferInfo::ItemID, itemID);
}

bool ProfileOffers::OfferExist(std::string_view id) const
{
    return FindBy(Offers, &ProfileOfferInfo::OfferInstanceID, id) != nullptr;
}

bool ProfileOffers::IsActive(std::string_view id, base::DateTime serverTime) const
{
    const auto* offer = FindBy(Offers, &ProfileOfferInfo::OfferInstanceID, id);
    return offer && offer->IsActive(serverTime);
}

void ProfileOffers::RemoveOutDated(base::DateTime serverTime)
{
    std::vector<ProfileOfferInfo> active;
    std::ranges::copy_if(Offers, std::back_inserter(active), [&](const ProfileOfferInfo& offer) {
        return IsActive(offer.OfferInstanceID, serverTime);
    });
    Offers = std::move(active);
}

void ProfileOffers::RemoveOffer(const std::string& itemID)
{
    // By value, because the caller's text may belong to an offer that is removed.
    std::erase_if(Offers,
                  [itemID](const ProfileOfferInfo& offer) { return offer.ItemID == itemID; });
}

}  // namespace vorn
