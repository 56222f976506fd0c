#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"

namespace vorn {

/// What a dependency asks for.
NAMED_ENUM(ItemDependencyType, NONE, ITEM, CURRENCY);

/// One dependency against what the player has.
struct ItemDependencyState {
    std::string ID;  ///< An item id or a currency code.
    int NeedCount = 0;
    int PresentCount = 0;
    ItemDependencyType Type = ItemDependencyType::NONE;

    bool IsValid() const { return PresentCount >= NeedCount; }

    RECORD_FIELDS(ID, NeedCount, PresentCount, Type)
};

/// Whether the player can pay for a recipe or an upgrade now.
struct CraftStateContainer {
    base::OrderedMap<std::string, ItemDependencyState> ItemsState;
    base::OrderedMap<std::string, ItemDependencyState> CurrenciesState;

    bool ReadyToGraft() const;
    bool IsFreeToCraft() const { return ItemsState.empty() && CurrenciesState.empty(); }
    /// The items, then the currencies.
    std::vector<ItemDependencyState> GetDependencyList() const;

    RECORD_FIELDS(ItemsState, CurrenciesState)
};

}  // namespace vorn
