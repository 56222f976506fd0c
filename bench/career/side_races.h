#pragma once

#include "core/model/race_options.h"
#include "driving.h"

namespace bench {

/// The races outside the career. Each operation sets one up in `race::RaceBuilder`, or is false if
/// the mode has none that this player would run now. The equipped car is fit to race.
class SideRaces {
public:
    explicit SideRaces(Racing racing) : racing(racing) {}

    /// The first mode that has a prize to win today.
    bool EnterForPrize();
    /// The ladder while it pays better, else a quick race.
    void EnterForMoney();
    /// Runs the race that was entered, and does what its mode asks afterwards.
    RaceResult Run();

private:
    bool EnterTournament();
    bool EnterDailyBattle();
    bool EnterSeries();
    bool EnterEvent();
    bool EnterLadder();

    bool StandsChance(const cars::BoughtCar& rival, core::RaceLength length) const;

    Racing racing;
    /// The quick race's difficulty rises after a run of wins and falls after a loss.
    int difficulty = base::Index(core::RaceDifficulty::Medium);
    int quickWinsInRow = 0;
};

}  // namespace bench
