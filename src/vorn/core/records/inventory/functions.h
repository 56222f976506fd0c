#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/items/functions.h"

namespace vorn {

/// Parameter of "GetProfileLootboxes" and "GetLootboxesBadge".
struct FunctionGetLootboxesRequest : FunctionBaseRequest {
    std::string LootBoxesIDsRaw;  ///< Packed JSON of a list of catalog ids.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, LootBoxesIDsRaw)
};

/// Parameter of "SetItemEquipState".
struct FunctionEquipStateRequest : FunctionBaseRequest {
    std::string InventoryItemID;
    bool State = false;  ///< True to equip.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, InventoryItemID, State)
};

/// Parameter of "RemoveInventoryItemsFromProfile".
struct FunctionRevokeItemsRequest : FunctionBaseRequest {
    std::vector<std::string> InstanceIDs;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, InstanceIDs)
};

/// Parameter of "ConsumeItemUses" and "ModifyItemUses".
struct FunctionModifyUsesRequest : FunctionBaseRequest {
    std::string ItemInstanceID;
    int ModifyCount = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ItemInstanceID, ModifyCount)
};

/// Parameter of "UpdateInvertoryItemDataByKey".
struct FunctionUpdateItemDataRequest : FunctionBaseRequest {
    std::string InventoryItemID;
    std::string DataKey;
    std::string DataValue;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, InventoryItemID, DataKey, DataValue)
};

/// Reply of "GetProfileInventory" and related calls.
struct FunctionGetInventoryResult {
    std::vector<services::ItemInstance> Instances;

    RECORD_FIELDS(Instances)
};

/// Reply of "GetItemByInventoryID".
struct FunctionGetInventoryItemResult {
    services::ItemInstance Instance;

    RECORD_FIELDS(Instance)
};

/// Reply of "SetItemEquipState".
struct FunctionEquipResult {
    std::string ProfileID;
    services::ItemInstance ItemInstance;
    bool IsEquip = false;

    RECORD_FIELDS(ProfileID, ItemInstance, IsEquip)
};

/// Reply of "ConsumeItemUses" and "ModifyItemUses".
struct FunctionModifyUsesResult {
    std::string ProfileID;
    std::string ItemInstanceID;
    int UpdatedUsesCount = 0;  ///< Uses now; 0 when the instance is used up.
    std::optional<services::ItemInstance> UpdatedInstance;  ///< None when it is gone.

    RECORD_FIELDS(ProfileID, ItemInstanceID, UpdatedUsesCount, UpdatedInstance)
};

/// Reply of "UpdateInvertoryItemDataByKey".
struct FunctionUpdateItemDataResult {
    std::string ProfileID;
    services::ItemInstance Instance;

    RECORD_FIELDS(ProfileID, Instance)
};

/// Reply of "RemoveInventoryItemsFromProfile".
struct FunctionRevokeInventoryItemsResult {
    std::string TargetID;
    std::vector<std::string> RevomedInstanceIDs;

    RECORD_FIELDS(TargetID, RevomedInstanceIDs)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionModifyUsesRequest, FunctionModifyUsesResult>
    ModifyItemUsesMethod{"ModifyItemUses"};
inline constexpr CloudFunction<FunctionModifyUsesRequest, FunctionModifyUsesResult>
    ConsumeItemMethod{"ConsumeItemUses"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetInventoryResult>
    GetProfileInventoryMethod{"GetProfileInventory"};
inline constexpr CloudFunction<FunctionKeyRequest, FunctionGetInventoryItemResult>
    GetItemByInventoryIDMethod{"GetItemByInventoryID"};
inline constexpr CloudFunction<FunctionGetLootboxesRequest, FunctionGetInventoryResult>
    GetProfileLootboxesMethod{"GetProfileLootboxes"};
inline constexpr CloudFunction<FunctionGetLootboxesRequest, FunctionBadgeResult>
    GetLootboxesBadgeMethod{"GetLootboxesBadge"};
inline constexpr CloudFunction<FunctionEquipStateRequest, FunctionEquipResult>
    SetItemEquipStateMethod{"SetItemEquipState"};
inline constexpr CloudFunction<FunctionUpdateItemDataRequest, FunctionUpdateItemDataResult>
    UpdateInventoryItemDataMethod{"UpdateInvertoryItemDataByKey"};
inline constexpr CloudFunction<FunctionRevokeItemsRequest, FunctionRevokeInventoryItemsResult>
    RemoveInventoryItemsFromProfileMethod{"RemoveInventoryItemsFromProfile"};
inline constexpr CloudFunction<FunctionKeyRequest, FunctionGrantItemsResult> UnlockContainerMethod{
    "UnlockContainer"};

inline constexpr std::tuple kInventoryFunctions{ModifyItemUsesMethod,
                                                ConsumeItemMethod,
                                                GetProfileInventoryMethod,
                                                GetItemByInventoryIDMethod,
                                                GetProfileLootboxesMethod,
                                                GetLootboxesBadgeMethod,
                                                SetItemEquipStateMethod,
                                                UpdateInventoryItemDataMethod,
                                                RemoveInventoryItemsFromProfileMethod,
                                                UnlockContainerMethod};

}  // namespace AzureFunctions

}  // namespace vorn
