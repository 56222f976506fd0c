#pragma once

#include <string>

#include "base/record.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// Custom data of an item without game values.
struct VornDefaultData : VornItemCustomData {
    DERIVED_RECORD_FIELDS(VornItemCustomData)
};

/// The values of one upgrade level of a protective item.
struct ArmorUpgradeData : VornUpgradeItemCustomData {
    int Defence = 0;
    float ChanceToDodge = 0;
    float BlockChance = 0;
    std::string Label;

    DERIVED_RECORD_FIELDS(VornUpgradeItemCustomData, Defence, ChanceToDodge, BlockChance, Label)
};

/// The values of one upgrade level of an offensive item.
struct SwordUpgradeData : VornUpgradeItemCustomData {
    int Attack = 0;
    float AttackSpeed = 0;
    float CritChance = 0;
    std::string Label;

    DERIVED_RECORD_FIELDS(VornUpgradeItemCustomData, Attack, AttackSpeed, CritChance, Label)
};

/// What one upgrade level of a car part gives the car.
struct PartUpgradeData : VornUpgradeItemCustomData {
    std::string Label;
    int Power = 0;     ///< Horsepower, against the stock part.
    float Grip = 0;    ///< Percent of the tyres' grip.
    float Weight = 0;  ///< Kilograms.

    DERIVED_RECORD_FIELDS(VornUpgradeItemCustomData, Label, Power, Grip, Weight)
};

/// Title data of one free text.
struct PlayerDataForServer : TitleCustomData {
    std::string data;

    DERIVED_RECORD_FIELDS(TitleCustomData, data)
};

}  // namespace vorn
