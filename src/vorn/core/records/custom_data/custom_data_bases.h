#pragma once

#include <string>

#include "base/enum_names.h"
#include "base/record.h"

namespace vorn {

/// The kind of a catalog entry.
NAMED_ENUM(ItemType, ITEMS, PACKS, LOOT_BOXES);

/// Base of every record that the game attaches to a backend object as custom data.
struct VornBaseCustomData {
    RECORD_FIELDS()
};

/// Base of a catalog item's custom data.
struct VornItemCustomData : VornBaseCustomData {
    bool IsEquippable = false;
    bool IsConsumable = false;
    bool IsStackable = false;
    bool IsTradable = false;
    bool IsRecipe = false;
    vorn::ItemType ItemType = vorn::ItemType::ITEMS;

    DERIVED_RECORD_FIELDS(VornBaseCustomData, IsEquippable, IsConsumable, IsStackable, IsTradable,
                          IsRecipe, ItemType)
};

/// Base of a battle pass's custom data.
struct VornBattlePassCustomData : VornBaseCustomData {
    std::string Tag;

    DERIVED_RECORD_FIELDS(VornBaseCustomData, Tag)
};

// These bases only mark where a game's record belongs.
struct VornCurrencyPackCustomData : VornBaseCustomData {};
struct VornCalendarCustomData : VornBaseCustomData {};
struct VornEventsCustomData : VornBaseCustomData {};
struct VornNotificationCustomData : VornBaseCustomData {};
struct VornStoreCustomData : VornBaseCustomData {};
struct VornStoreItemCustomData : VornBaseCustomData {};
struct VornTaskCustomData : VornBaseCustomData {};
struct TitleCustomData : VornBaseCustomData {};
struct VornRecipeCustomData : VornBaseCustomData {};
struct VornUpgradeItemCustomData : VornBaseCustomData {};

}  // namespace vorn
