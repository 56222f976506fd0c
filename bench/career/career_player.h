#pragma once

#include <cstdint>
#include <vector>

namespace bench {

/// How somebody plays. Nobody pays real money, and only a player with no other way watches an ad.
struct Habits {
    float skill = 0;  ///< As for `vehicle::Driver::WithSkill`.
    /// Buys the cheapest stages first, and useless ones too unless they cost premium; else those
    /// that gain most for their price.
    bool shopsBlindly = false;
    /// Spends a part of every sitting on the other modes' prizes; else turns to them only for
    /// money.
    bool playsEveryMode = false;
    /// Meets every team without money or tickets, in a worn-out car with an empty tank.
    bool goesBroke = false;
};

/// What it took to beat one team.
struct TeamRecord {
    int races = 0;
    int careerLosses = 0;
    double days = 0;
    /// Most races in a row, lost to the career's rival or run for money, between two career wins.
    int longestWall = 0;
};

struct CareerRecord {
    std::vector<TeamRecord> teams;  ///< Those that were beaten.
    int blueprintCars = 0;
    float highestBalance = 0;
};

/// Plays from an empty save, by the game's own rules, until the career is complete or stuck.
CareerRecord PlayCareer(const Habits& habits, std::uint64_t seed);

}  // namespace bench
