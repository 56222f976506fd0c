#include "vorn/core/records/store/store_config.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {

std::string StoreUtils::GetStoreItemID(const std::string& storeID, const std::string& itemID)
{
    std::string key = storeID + itemID;
    std::erase(key, ' ');
    return key;
}

void StoresContainer::AddStoreID(const std::string& id)
{
    AddOnce(StoresIDs, id);
}

void StoresContainer::RemoveID(const std::string& id)
{
    EraseFirst(StoresIDs, id);
}

void StoresContainer::AddOrUpdateLimitation(const std::string& storeID, const std::string& itemID,
                                            StoreLimitationMeta meta)
{
    LimitationMeta[StoreUtils::GetStoreItemID(storeID, itemID)] = meta;
}

bool StoresContainer::ContainLimitationMeta(const std::string& storeID,
                                            const std::string& itemID) const
{
    return GetLimitationMeta(storeID, itemID) != nullptr;
}

const StoreLimitationMeta* StoresContainer::GetLimitationMeta(const std::string& storeID,
                                                              const std::string& itemID) const
{
    return base::Find(LimitationMeta, StoreUtils::GetStoreItemID(storeID, itemID));
}

void StoresContainer::CheckForRemoveLimitation(const std::string& storeID,
                                               const std::string& itemID)
{
    LimitationMeta.erase(StoreUtils::GetStoreItemID(storeID, itemID));
}

}  // namespace vorn
