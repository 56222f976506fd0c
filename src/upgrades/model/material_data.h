#pragma once

#include <string>
#include <vector>

#include "cars/model/owned/car_design.h"
#include "core/model/currency.h"

namespace upgrades {

/// The body materials on sale, indexed by MaterialType.
struct MaterialData {
    struct Helper {
        cars::MaterialType type{};
        std::string title;
        bool coins = false;  ///< Sold for Zeda Rezaz; otherwise for Duzir Eridi.
        std::vector<std::string> colorProperty;
    };

    std::vector<Helper> materialData;

    static const MaterialData& Get();

    const Helper& Of(cars::MaterialType type) const
    {
        return materialData.at(static_cast<size_t>(type));
    }
    core::BuyType GetBuyType(cars::MaterialType type) const
    {
        return Of(type).coins ? core::BuyType::Coins : core::BuyType::Brask_Coins;
    }
    const std::vector<std::string>& GetColorProperties(cars::MaterialType type) const
    {
        return Of(type).colorProperty;
    }
};

}  // namespace upgrades
