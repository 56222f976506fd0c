// The opponents' tables, checked against the clock.

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/owned/car_validation.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/currency.h"
#include "core/model/race_options.h"
#include "modes/model/career/career_opponent_names.h"
#include "modes/model/career/career_team.h"
#include "modes/model/ladder/ladder_opponents.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/opponents/pace.h"
#include "modes/model/special_events/special_events.h"
#include "support/game_test.h"
#include "vehicle/strip.h"

namespace modes {
namespace {

using cars::BoughtCar;
using cars::CarType;
using cars::ConvertCarClass;
using core::RaceLength;

/// Less than the blink in which two neighbours may swap places (s).
constexpr float kPaceTolerance = 0.03f;
const auto kGoodDriver = vehicle::Driver::WithSkill(0.8f);

/// The dealer's models for coins, at each whole stage up to `mostStages`, the last also with a
/// turbo and nitro.
std::vector<BoughtCar> BuildsOnSale(CarType list, int mostStages)
{
    std::vector<BoughtCar> builds;
    for (const cars::CatalogueEntry& entry : cars::LoadCarOverview().GetCars(list)) {
        const cars::CarDefinition& model = cars::LoadCarDefinition(entry.carName);
        if (model.buyType != core::BuyType::Coins || model.dailyBattle || model.onlyBlueprints) {
            continue;
        }
        // With `mostStages` at 3 a model yields five builds: stages 0, 1, 2 and 3, then stage 3
        // again with turbo and nitro. With 0 it yields two.
        for (int stages = 0; stages <= mostStages; ++stages) {
            builds.push_back(
                cars::PrepareCar(entry.carName, {.stages = static_cast<float>(stages)}));
        }
        builds.push_back(cars::PrepareCar(entry.carName, {.stages = static_cast<float>(mostStages),
                                                          .system = cars::CarComponentType::Turbo,
                                                          .nitro = true}));
    }
    return builds;
}

/// A good driver's best time at each length, in any build that `admits` lets in.
std::array<float, 4> BestTimes(const std::vector<BoughtCar>& builds, auto admits)
{
    std::array<float, 4> best;
    // If `admits` turns every build away, the times stay at 1000 seconds, so a caller's check that
    // the best time beats a rival fails instead of passing unnoticed.
    best.fill(1000);
    for (const BoughtCar& car : builds) {
        if (!admits(car.GetCarPoints())) continue;
        for (const RaceLength length : base::EnumValues<RaceLength>()) {
            float& time = best[base::Index(length)];
            time = std::min(time, PlayerSeconds(car, length, kGoodDriver));
        }
    }
    return best;
}

// Visits the rivals in the order of play, team by team, which callers rely on when they compare
// each one with the last. ASSERT_EQ returns from the function it stands in, so this one must
// return void; a failure there ends the walk but not the calling test.
void ForEachCareerOpponent(auto visit)
{
    for (int team = 0; team < CareerOpponentNames::kTeamCount; ++team) {
        const CareerTeam& rivals = BuildOpponent::GetCareerTeam(team);
        ASSERT_EQ(rivals.OpponentCount(), CareerOpponentNames::OpponentCount(team));
        for (int index = 0; index < rivals.OpponentCount(); ++index) {
            // The trace is in scope while `visit` runs, so a failed check inside the callback also
            // names the team, the rival and the car.
            SCOPED_TRACE(fmt::format("team {} opponent {} in {}", team, index,
                                     rivals.GetOpponent(index).opponentValues.carName));
            visit(team, rivals.GetOpponent(index));
        }
    }
}

using BalanceTest = support::GameTest;

TEST_F(BalanceTest, TheLadderGetsHarderWithoutJumpsThroughItsClassBands)
{
    ASSERT_EQ(BuildOpponent::GetLadderNumberOfRace(), 250);
    float last = OpponentPace(BuildOpponent::GetLadderOpponentCar(0));
    EXPECT_GT(last, 19);
    for (int number = 1; number < 250; ++number) {
        const BoughtCar& car = BuildOpponent::GetLadderOpponentCar(number);
        SCOPED_TRACE(fmt::format("number {} in {}", number, car.carName));
        EXPECT_TRUE(cars::ValidateCar(car));
        // Integer division gives each run of kBandSize numbers one class, so the class may change
        // only where a new band starts.
        EXPECT_EQ(car.carClass, cars::kCarClasses[number / LadderOpponents::kBandSize]);
        const float pace = OpponentPace(car);
        // A lower pace is a quicker car. After a rival at 10.0 the next must lie between 9.8 and
        // 10.03: at most 2% quicker, or slower by less than the tolerance. Small slips could still
        // add up over 249 steps, which is why the first and last paces have bounds of their own.
        EXPECT_LT(pace, last + kPaceTolerance);
        EXPECT_GT(pace, last * 0.98f);
        last = pace;
    }
    EXPECT_LT(last, 8.2f);
}

TEST_F(BalanceTest, TheCareerGetsHarderAndDearerAndItsGateNeverFalls)
{
    // The starting values let the first rival through: nothing is slower than 100, no bet is below
    // 0, and a gate of rank -1 is still allowed.
    float lastPace = 100;
    int lastBet = 0;
    int lastGate = -1;
    ForEachCareerOpponent([&](int team, const CareerTeam::Helper& opponent) {
        // The race length goes into the pace, so that rivals met over different distances can be
        // compared in one sequence.
        const float pace = OpponentPace(*opponent.opponentValues.racerCar, opponent.raceLength);
        const int gate = ConvertCarClass::Rank(opponent.requiredClass);
        EXPECT_LT(pace, lastPace + kPaceTolerance);
        // The first team is free of the 2% limit, both against the starting 100 and between its
        // own rivals.
        EXPECT_TRUE(team == 0 || pace > lastPace * 0.98f) << pace << " after " << lastPace;
        EXPECT_GE(opponent.bet, lastBet);
        EXPECT_GT(opponent.WinningCoins(), opponent.bet);
        EXPECT_EQ(opponent.customReward, opponent.coinsReward != 0);
        // In teams 0 to 2 the gate just must not fall. From team 3 on its rank must also be at
        // least 0, even if the rank before it was -1.
        EXPECT_GE(gate, team < 3 ? lastGate : std::max(lastGate, 0));
        std::tie(lastPace, lastBet, lastGate) = std::tuple(pace, opponent.bet, gate);
    });
}

TEST_F(BalanceTest, AGoodDriverBeatsEachCareerOpponentInACarThatItsGateLetsIn)
{
    // No part needs more than three of its five stages; before the gates, a starter car will do.
    std::map<CarType, std::array<float, 4>> bestTimes;
    ForEachCareerOpponent([&](int, const CareerTeam::Helper& opponent) {
        const CarType gate = opponent.requiredClass;
        // Timing all builds is the costly part, so the result is kept for each gate and shared by
        // the rivals behind it.
        if (!bestTimes.contains(gate)) {
            bestTimes[gate] = BestTimes(
                BuildsOnSale(gate == CarType::Any ? CarType::Tutorial : gate, 3), [&](int points) {
                    // Upgrades may carry a build's points out of the class its model is listed in.
                    // Such a build would be refused at the gate, so it must not count towards the
                    // best time.
                    return gate == CarType::Any ||
                           gate == ConvertCarClass::ConvertPointsInClass(points);
                });
        }
        EXPECT_LT(bestTimes[gate][base::Index(opponent.raceLength)],
                  OpponentSeconds(*opponent.opponentValues.racerCar, opponent.raceLength));
    });
}

TEST_F(BalanceTest, ANoviceBeatsTheFirstCareerOpponentInAnyStarterCar)
{
    const float rival = OpponentSeconds(BuildOpponent::GetCareerTeam(0).GetOpponentCar(0),
                                        RaceLength::Qouarter_Mile);
    // Each build has to win by itself here, where the test above needs only the best one. That
    // includes the bare car at stage 0 with a driver of skill 0.
    for (const BoughtCar& starter : BuildsOnSale(CarType::Tutorial, 0)) {
        EXPECT_LT(PlayerSeconds(starter, RaceLength::Qouarter_Mile, vehicle::Driver::WithSkill(0)),
                  rival);
    }
}

TEST_F(BalanceTest, EachEventKeepsItsQuickestCarsForLastAndCanBeWonWithinItsRange)
{
    const std::vector<BoughtCar> builds = BuildsOnSale(CarType::Any, 4);
    for (int id = 0; id < BuildOpponent::GetEventsNumber(); ++id) {
        const SpecialEvents& event = BuildOpponent::GetSpecialEvents(id);
        SCOPED_TRACE(event.eventName);
        // Both sizes are asserted before the loops, because back() on an empty list would be
        // undefined.
        ASSERT_EQ(event.firstEightOpponents.size(), 7u);
        ASSERT_EQ(event.lastOpponents.size(), 3u);
        // The top of the range is enough to try.
        const auto best = BestTimes(builds, [&](int points) {
            // A limit of 2000 admits 1850 to 2000 points. Above 3350 the lower bound stays at
            // 3200, so a limit of 3500 admits 3200 to 3500.
            return points <= event.maxPoints && points >= std::min(event.maxPoints - 150, 3200);
        });
        for (const GenericOpponentValues& prize : event.lastOpponents) {
            SCOPED_TRACE(base::EnumName(prize.carName));
            EXPECT_LT(OpponentPace(*prize.racerCar),
                      OpponentPace(*event.firstEightOpponents.back().racerCar));
            for (const RaceLength length : base::EnumValues<RaceLength>()) {
                EXPECT_LT(best[base::Index(length)], OpponentSeconds(*prize.racerCar, length));
            }
        }
    }
}

}  // namespace
}  // namespace modes
