#pragma once

#include <string>

#include "cars/model/types/car_type.h"
#include "core/model/race_options.h"
#include "race/model/racer.h"

namespace cars {
struct CarDefinition;
}

namespace modes {

struct CareerTeam;
struct HolderOpponentValues;
struct SpecialEvents;

/// Makes every opponent of the single-player game. Each racer has a car of its own.
struct BuildOpponent {
    /// Where an opponent's class lies from the player's.
    enum class RandomClass { Lower, Same, Upper, UpperX2 };

    /// A rival of the race series.
    struct SeriesRival {
        int numberToExtract = 0;  ///< Its number on the ladder.
        core::RaceLength raceLength{};
    };

    /// Numbers on the ladder; `end` is excluded.
    struct Band {
        int start = 0;
        int end = 0;
    };

    // Quick race: a stock model, tuned to be a little weaker or stronger than the equipped car.
    static race::Racer GenerateQuickRaceOpponent(core::RaceDifficulty difficulty);
    /// `minValue` is set for an opponent that is not boosted; `weight` is its chassis' mass.
    static float CalculateValueFromPlayerValue(const HolderOpponentValues& values, bool minValue,
                                               float weight);
    /// Never above class A.
    static cars::CarType GetLowerOrUpper(RandomClass randomClass, cars::CarType carType);
    /// May be a boss car.
    static const cars::CarDefinition& GetRandomOpponentCar(core::RaceDifficulty raceDifficulty,
                                                           cars::CarType carType);

    // The ladder, and the modes that draw from it.
    static race::Racer GenerateLadderOpponent(int opponentNumber);
    static const std::string& GetLadderOpponentName(int opponentNumber);
    static const cars::BoughtCar& GetLadderOpponentCar(int opponentNumber);
    static int GetLadderNumberOfRace();
    static cars::CarName GetLadderLastOpponentCarSprite();
    static SeriesRival GenerateRaceSeriesOpponent(cars::CarType playerStrongestCarClass,
                                                  int raceNumber);
    /// From the class's own band, or else from the next.
    static int GetRaceSeriesOpponentNumber(cars::CarType carClass, bool same);
    /// `opponentNumber` runs from 0 to 6; the later ones are of higher classes.
    static race::Racer GenerateChampionshipOpponet(int opponentNumber);
    static Band GetOpponentsRange(cars::CarType carClass);

    // The career. The last three are about the player's next opponent.
    static const CareerTeam& GetCareerTeam(int team);
    static race::Racer GetCurrentRacer();
    static core::RaceLength GetCareerRaceLength();
    static bool GetCareerPerfectLaunchMode();

    // Special events.
    static int GetEventsNumber();
    static const SpecialEvents& GetSpecialEvents(int eventId);
    static race::Racer GetSpecialEventOpponent(int eventId, int index, bool last);

    static const cars::CarDesign& GetCarDesign(cars::CarName carName, bool first);
};

/// A racer of no rank, from any of the career's teams.
race::Racer Recruit(std::string name, cars::BoughtCar car);

}  // namespace modes
