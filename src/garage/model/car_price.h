#pragma once

#include <cstdint>

#include "core/model/currency.h"

namespace cars {
struct CarDefinition;
}

namespace core {
enum class PlayerTeamNames : std::int32_t;
}  // namespace core

namespace garage {

/// The terms on which the dealer offers a model.
struct BuyCarData {
    core::BuyType buyType{};
    float price = 0;  ///< The list price, in that currency.
    bool unlockOnlyWithBlueprints = false;
    bool onlyDailyBattle = false;

    static BuyCarData Of(const cars::CarDefinition& model);

    bool IsForSale() const { return !unlockOnlyWithBlueprints && !onlyDailyBattle; }
};

/// What a list price comes to for one player. Each reduction applies to the price before it.
struct CarPrice {
    float team = 0;    ///< After the reduction that one team gets.
    float normal = 0;  ///< After the discount ticket too, if it is applied.
    float vip = 0;

    static CarPrice Of(float listPrice, core::PlayerTeamNames team, bool withTicket = false);
};

}  // namespace garage
