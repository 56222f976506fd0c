#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/record.h"
#include "cars/model/types/car_component_type.h"
#include "garage/model/loot_box_type.h"

namespace core {

enum class FuellType : std::int32_t;

/// The swap engines of one type that wait in storage.
struct PlayerEngineData {
    cars::CarComponentType type{};
    int amount = 0;

    RECORD_FIELDS(type, amount)
};

/// The items that the player holds.
struct Inventory {
    int WOFTickets = 0;  ///< For the lucky wheel.
    int dynoTickets = 0;
    int carDiscount = 0;
    int engineTickets = 0;
    int repairCarTickets = 0;
    int ticketsTournament = 0;
    std::string newFreeSpinDate;      ///< UTC ticks; empty until the first free spin.
    std::array<int, 3> gasTickets{};  ///< Normal, premium, race: not the order of `FuellType`.
    std::array<int, 4> lootBoxes{};   ///< By `LootBoxType`.
    std::array<int, 4> blueprints{};  ///< Common, uncommon, rare, legendary.
    std::vector<PlayerEngineData> engineDatas;

    int& GasTickets(FuellType fuel);
    int& LootBoxes(garage::LootBoxType rarity) { return lootBoxes.at(base::Index(rarity)); }

    void AdEngineData(cars::CarComponentType engine);
    /// False if none of that type is stored.
    bool TakeEngine(cars::CarComponentType engine);

    RECORD_FIELDS(WOFTickets, dynoTickets, carDiscount, engineTickets, repairCarTickets,
                  ticketsTournament, newFreeSpinDate, gasTickets, lootBoxes, blueprints,
                  engineDatas)
};

}  // namespace core
