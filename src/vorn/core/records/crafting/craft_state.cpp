#include "vorn/core/records/crafting/craft_state.h"

#include <algorithm>

namespace vorn {

bool CraftStateContainer::ReadyToGraft() const
{
    return std::ranges::all_of(GetDependencyList(), &ItemDependencyState::IsValid);
}

std::vector<ItemDependencyState> CraftStateContainer::GetDependencyList() const
{
    std::vector<ItemDependencyState> list;
    for (const auto* states : {&ItemsState, &CurrenciesState}) {
        for (const auto& [id, state] : *states) {
            list.push_back(state);
        }
    }
    return list;
}

}  // namespace vorn
