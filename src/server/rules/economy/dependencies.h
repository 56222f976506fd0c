#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "server/rules/call.h"
#include "server/store/holdings.h"
#include "vorn/core/records/crafting/craft_state.h"
#include "vorn/core/records/crafting/recipe.h"

namespace server {

// What a recipe or an upgrade needs is taken from the caller's balances and from the copies of
// items that are free to use: neither equipped nor on offer in a chat, and never `besides`, the
// copy that is being upgraded or crafted from. A copy with uses counts them; any other counts one.

/// The caller's copies of an item that may be used up, those that expire first at the front.
std::vector<store::Item> FreeCopies(const Call& call, const std::string& itemID,
                                    std::string_view besides = {});
/// What the caller has of each thing that the recipe or upgrade needs.
vorn::CraftStateContainer StateOf(const Call& call, const vorn::VornItemDependency& dependency,
                                  std::string_view besides = {});

/// What paying for a recipe or an upgrade took.
struct Spent {
    std::vector<std::string> removedIDs;                      ///< Copies that are gone.
    base::OrderedMap<std::string, std::uint32_t> usesTaken;   ///< By the id of a copy that is left.
    base::OrderedMap<std::string, std::uint32_t> currencies;  ///< By code.
};

/// Takes all that it needs, the copies that expire first before the others, or refuses.
Spent Pay(const Call& call, const vorn::VornItemDependency& dependency,
          std::string_view besides = {});
/// Takes one use of the copy, or the copy itself when it has no more.
void SpendOne(const Call& call, store::Item item, Spent& spent);

}  // namespace server
