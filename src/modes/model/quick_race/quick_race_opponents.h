#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cars/model/types/car_type.h"
#include "cars/model/types/value_type.h"

namespace core {
enum class RaceDifficulty : std::int32_t;
}  // namespace core

namespace modes {

/// How one value of a quick-race opponent differs from the player's car. The ranges that end in
/// `Min` serve a plain opponent, those that end in `Max` a boosted one.
struct HolderOpponentValues {
    cars::ValueType valueType{};
    bool speedLimiter = false;  ///< For a `SpeedLimiter` entry.
    float minMin = 0;
    float maxMin = 0;
    float minMax = 0;
    float maxMax = 0;
};

/// A range of delays after the start (s).
struct ReactionTime {
    float min = 0;
    float max = 0;

    float GetReactionTime() const;
};

/// The opponents of one difficulty.
struct OpponentDataForBuild {
    using Entries = std::vector<HolderOpponentValues>;

    int percentageMin = 0;  ///< The chance that an opponent is not boosted.
    /// By the class of the player's car.
    Entries classI, classH, classG, classF, classE, classD, classC, classB, classA;
    ReactionTime reactionTime;
    bool haveTraction = false;  ///< A drive layout is drawn, with the chances below out of 10.
    int chanceAWD = 1;
    int chanceFWD = 1;
    int chanceRWD = 1;

    /// The lists above, in the order of the classes.
    static constexpr Entries OpponentDataForBuild::*kClasses[] = {
        &OpponentDataForBuild::classI, &OpponentDataForBuild::classH,
        &OpponentDataForBuild::classG, &OpponentDataForBuild::classF,
        &OpponentDataForBuild::classE, &OpponentDataForBuild::classD,
        &OpponentDataForBuild::classC, &OpponentDataForBuild::classB,
        &OpponentDataForBuild::classA};
};

/// The tables from which quick-race opponents are built.
struct QuickRaceOpponents {
    OpponentDataForBuild quickRaceEasy;
    OpponentDataForBuild mediumRaceEasy;
    OpponentDataForBuild hardRaceEasy;
    OpponentDataForBuild impossibleRaceEasy;
    /// The four above, in the order of RaceDifficulty.
    static constexpr OpponentDataForBuild QuickRaceOpponents::*kByDifficulty[] = {
        &QuickRaceOpponents::quickRaceEasy, &QuickRaceOpponents::mediumRaceEasy,
        &QuickRaceOpponents::hardRaceEasy, &QuickRaceOpponents::impossibleRaceEasy};

    static const QuickRaceOpponents& Get();

    const OpponentDataForBuild& GetOpponentDataForBuild(core::RaceDifficulty difficulty) const;
    /// Class X shares the entries of class A.
    const OpponentDataForBuild::Entries& GetOpponentValues(core::RaceDifficulty difficulty,
                                                           cars::CarType carType) const;
    int GetPercentage(core::RaceDifficulty difficulty) const;
    float GetReactionTime(core::RaceDifficulty difficulty) const;
    /// "AWD", "FWD" or "RWD"; empty where opponents keep their model's own.
    std::string GetOpponentLayout(core::RaceDifficulty difficulty) const;
};

}  // namespace modes
