/*
 * Supplies the opponents for the ladder, race series, tournament, career and special events.
 * Ladder, series and tournament share one list sorted from slowest to fastest and cut into equal
 * bands by class: a class is chosen, turned into a band, and a number drawn from it. Career
 * lookups instead follow the player's saved team and opponent. Recruit wraps entries from the
 * ladder and the events as racers, while GetCurrentRacer takes the status and team from the career
 * itself.
 */
#include "modes/model/opponents/build_opponent.h"

#include <algorithm>

#include "base/random.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "engine/scene/assets.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/career/career_team.h"
#include "modes/model/ladder/ladder_opponents.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/model/special_events/special_events.h"

namespace modes {
namespace {

using cars::CarType;
using cars::ConvertCarClass;
using RandomClass = BuildOpponent::RandomClass;

// Races 0 to 4 of a series stay in the player's class; from race 5 on the rivals come from the
// class above.
constexpr int kSeriesRivalsOfOwnClass = 5;
// Indexed by the opponent's number in the tournament, so its length also limits that number to 0
// to 6.
constexpr std::array kTournamentField{
    RandomClass::Same,    RandomClass::Same,    RandomClass::Upper,  RandomClass::Upper,
    RandomClass::UpperX2, RandomClass::UpperX2, RandomClass::UpperX2};

const GenericOpponentValues& LadderEntry(int number)
{
    return LadderOpponents::Get().values.at(number);
}

int DrawFrom(BuildOpponent::Band band)
{
    return base::RandomInt(band.start, band.end);
}

const CareerTeam& CurrentTeam()
{
    return BuildOpponent::GetCareerTeam(core::Player().GetCareerData().currentTeam);
}

int CurrentOpponent()
{
    return core::Player().GetCareerData().currentOpponent;
}

const std::vector<SpecialEvents>& AllEvents()
{
    return engine::LoadAsset<std::vector<SpecialEvents>>("SpecialEvents");
}

}  // namespace

const LadderOpponents& LadderOpponents::Get()
{
    return engine::LoadAsset<LadderOpponents>("LadderOpponents");
}

// The team is drawn anew on each call, so the same entry can come back under another team. Keep
// the racer if it has to stay the same.
race::Racer Recruit(std::string name, cars::BoughtCar car)
{
    return {.racerName = std::move(name),
            .racerCar = std::move(car),
            .status = "Recruit",
            .teamID = base::RandomInt(0, CareerOpponentNames::kTeamCount)};
}

CarType BuildOpponent::GetLowerOrUpper(RandomClass randomClass, CarType carType)
{
    const int rank = ConvertCarClass::Rank(carType);
    if (rank < 0) return CarType::Class_I;
    // Counted from Same, so options listed before it in the enum step down and later ones step up.
    const int steps = base::Index(randomClass) - base::Index(RandomClass::Same);
    // The clamp ends at Class_A, so stepping up doesn't lead into Class_X. Callers that want X
    // handle it before coming here.
    return cars::kCarClasses[std::clamp(rank + steps, 0, ConvertCarClass::Rank(CarType::Class_A))];
}

race::Racer BuildOpponent::GenerateLadderOpponent(int opponentNumber)
{
    return Recruit(GetLadderOpponentName(opponentNumber), GetLadderOpponentCar(opponentNumber));
}

const std::string& BuildOpponent::GetLadderOpponentName(int opponentNumber)
{
    return LadderEntry(opponentNumber).opponentName;
}

const cars::BoughtCar& BuildOpponent::GetLadderOpponentCar(int opponentNumber)
{
    return *LadderEntry(opponentNumber).racerCar;
}

int BuildOpponent::GetLadderNumberOfRace()
{
    // Also the number of wins that completes the ladder at one length.
    return static_cast<int>(LadderOpponents::Get().values.size());
}

cars::CarName BuildOpponent::GetLadderLastOpponentCarSprite()
{
    // Gives a car name, which the ladder screen turns into a picture path.
    return LadderOpponents::Get().GetLastOpponentCarName();
}

BuildOpponent::SeriesRival BuildOpponent::GenerateRaceSeriesOpponent(
    CarType playerStrongestCarClass, int raceNumber)
{
    const core::RaceLength length = RandomRaceLength();
    const bool same = raceNumber < kSeriesRivalsOfOwnClass;
    return {GetRaceSeriesOpponentNumber(playerStrongestCarClass, same), length};
}

int BuildOpponent::GetRaceSeriesOpponentNumber(CarType carClass, bool same)
{
    // A class without a rank draws from the whole ladder.
    if (ConvertCarClass::Rank(carClass) < 0) return DrawFrom({0, GetLadderNumberOfRace()});
    // Class_A already meets X here, even in the races meant for its own class, because
    // GetLowerOrUpper would hold it at A.
    if (carClass == CarType::Class_A || carClass == CarType::Class_X) {
        return DrawFrom(GetOpponentsRange(CarType::Class_X));
    }
    return DrawFrom(GetOpponentsRange(
        GetLowerOrUpper(same ? RandomClass::Same : RandomClass::Upper, carClass)));
}

race::Racer BuildOpponent::GenerateChampionshipOpponet(int opponentNumber)
{
    const CarType own =
        ConvertCarClass::ConvertPointsInClass(core::Player().GetCars().GetCarPoins());
    // An X car meets only X. An A car meets only A, since both the Upper and UpperX2 steps are
    // clamped there.
    const CarType carClass =
        own == CarType::Class_X ? own : GetLowerOrUpper(kTournamentField.at(opponentNumber), own);
    // The parameter was the place in the tournament; the number drawn here is an index into the
    // ladder.
    return GenerateLadderOpponent(DrawFrom(GetOpponentsRange(carClass)));
}

BuildOpponent::Band BuildOpponent::GetOpponentsRange(CarType carClass)
{
    int rank = ConvertCarClass::Rank(carClass);
    // An unranked class gets the fastest band, unlike in GetRaceSeriesOpponentNumber, which
    // handles that case itself.
    if (rank < 0) rank = ConvertCarClass::Rank(CarType::Class_X);
    // Rank 3 gives 75 to 100, where 100 is the start of the next band. This holds only while the
    // list stays sorted with 25 entries to a class.
    return {rank * LadderOpponents::kBandSize, (rank + 1) * LadderOpponents::kBandSize};
}

const CareerTeam& BuildOpponent::GetCareerTeam(int team)
{
    return engine::LoadAsset<std::vector<CareerTeam>>("CareerTeams").at(team);
}

// Needs an unfinished career: once it is complete, currentOpponent is one past the end and the
// lookups throw. The race length and launch mode below have the same condition.
race::Racer BuildOpponent::GetCurrentRacer()
{
    const CareerTeam& team = CurrentTeam();
    return {.racerName = team.GetOpponentName(CurrentOpponent()),
            .racerCar = team.GetOpponentCar(CurrentOpponent()),
            .status = team.GetOpponentStatus(CurrentOpponent()),
            .teamID = core::Player().GetCareerData().currentTeam};
}

core::RaceLength BuildOpponent::GetCareerRaceLength()
{
    return CurrentTeam().GetRaceLength(CurrentOpponent());
}

bool BuildOpponent::GetCareerPerfectLaunchMode()
{
    return CurrentTeam().GetPerfectLaunchMode(CurrentOpponent());
}

int BuildOpponent::GetEventsNumber()
{
    return static_cast<int>(AllEvents().size());
}

const SpecialEvents& BuildOpponent::GetSpecialEvents(int eventId)
{
    return AllEvents().at(eventId);
}

race::Racer BuildOpponent::GetSpecialEventOpponent(int eventId, int index, bool last)
{
    const GenericOpponentValues& entry = GetSpecialEvents(eventId).GetOpponent(index, last);
    return Recruit(entry.opponentName, *entry.racerCar);
}

const cars::CarDesign& BuildOpponent::GetCarDesign(cars::CarName carName, bool first)
{
    return cars::OpponentsDesign::Get().GetDesign(carName, first);
}

}  // namespace modes
