/*
 * Stores the rivals of a race series and looks them up by number.
 */
#include "modes/model/race_series/race_series_data.h"

#include "core/model/race_options.h"

namespace modes {

void RaceSriesData::AdOpponent(int opponentNumber, int numberToExtract, core::RaceLength raceLength)
{
    helpers.resize(kOpponentCount);
    helpers.at(opponentNumber) = {numberToExtract, raceLength};
}

int RaceSriesData::GetOpponentData(int opponentNumber) const
{
    return helpers.at(opponentNumber).numberToExtract;
}

core::RaceLength RaceSriesData::GetRaceLength() const
{
    // Throws once all rivals are beaten, as `currentOpponent` is then past the end.
    return helpers.at(currentOpponent).raceLength;
}

}  // namespace modes
