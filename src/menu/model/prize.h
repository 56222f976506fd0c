#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/model/currency.h"
#include "menu/model/reward_progress.h"

namespace base {
class TableRow;
}

namespace core {
struct Profile;
}

namespace menu {

/// So much of a currency, a ticket or a loot box.
struct Prize {
    DailyRewardPrizeType type{};
    int amount = 0;

    /// From the columns "type" and "amount"; a kind outside `allowed` fails the row.
    static Prize Read(const base::TableRow& row, std::span<const DailyRewardPrizeType> allowed);

    /// Nothing for an item.
    std::optional<core::BuyType> Currency() const;
    std::string Sprite() const;
    std::string_view Name() const;

    /// Cars and blueprints add nothing.
    void AddTo(core::Profile& profile) const;
    bool IsOneOf(std::span<const DailyRewardPrizeType> kinds) const;

    bool operator==(const Prize&) const = default;
};

}  // namespace menu
