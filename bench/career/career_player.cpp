/*
 * Simulates one player from the tutorial to the end of the career, on a clock that is moved by
 * hand. Play splits the time into sittings, and each step of a sitting tidies up, shops for the
 * next rival and then runs one race: against the rival, for a prize or for money. A defeat leaves
 * the rival's time behind, and that time is what the next shopping aims at. Beating a boss closes
 * the team's record and opens the next one.
 */
#include "career_player.h"

#include <algorithm>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/definition/opponents_design.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "garage/model/car_trade.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_rules.h"
#include "modes/model/race_setup/race_setup.h"
#include "shopping.h"
#include "side_races.h"
#include "support/driver.h"
#include "upkeep.h"

namespace bench {
namespace {

using cars::CarType;
using core::Player;
using modes::CareerTeam;

// At 80 seconds each, 15 races take 20 minutes, well inside the 12 hours between the starts of two
// sittings.
constexpr int kRacesInSitting = 15;
constexpr int kPrizeRacesInSitting = 8;
constexpr std::chrono::seconds kRaceWithMenus{80};
constexpr std::chrono::hours kBetweenSittings{12};
/// A player who gets nowhere for so long is at a dead end.
constexpr int kMostSittingsWithoutWin = 20;
/// A new car must leave money for so many bets.
constexpr float kBetsInHand = 2;
/// What a player buys whose car is at its limit before any gate.
constexpr CarType kClassAfterStarter = CarType::Class_G;

void GoBroke()
{
    core::Profile& profile = Player().GetProfile();
    profile.coinsAmount = profile.braskCoinsAmount = 0;
    profile.inventory = {};
    cars::BoughtCar& car = EquippedCar();
    Player().ReduceFuellAmount(car.fuellAmount);
    while (car.GetCarTotalDamage() > 0)
        car.ReduceCarDamage(false);
}

/// Takes on each rival in turn. After a defeat, or before a class gate, it shops, and races for
/// money until it can.
class CareerPlayer {
public:
    CareerPlayer(const Habits& habits, base::ManualClock& clock)
        : habits(habits), clock(clock), racing{habits.skill}, sideRaces(racing)
    {
    }

    CareerRecord Play()
    {
        PlayTutorial();
        // RaceRival sets the counter back to 0 at each career win, so the loop gives up after 20
        // sittings in a row without one. A career with no opponent left ends it at once.
        while (modes::NextCareerOpponent() && ++sittingsWithoutWin <= kMostSittingsWithoutWin) {
            const base::DateTime start = base::UtcNow();
            for (int race = 0; race < kRacesInSitting && RunOneRace(race); ++race)
                clock.Advance(kRaceWithMenus);
            // Counts from the start of the sitting, not its end, so there are two sittings a day
            // however many races were run.
            clock.Set(start + kBetweenSittings);
        }
        return record;
    }

private:
    void PlayTutorial()
    {
        const cars::CarDefinition& gift = cars::LoadCarOverview().GetRandomCar(CarType::Tutorial);
        garage::PurchaseCar(
            gift.BuildCar(cars::OpponentsDesign::Get().GetDesign(gift.carName, true)), 0);
        modes::BuildFirstCareerRace();
        // The result is not looked at: a defeat does not hold the player up, and the race is in no
        // team's count.
        racing.Run();
        Player().GetProfile().tutorialComplete = true;
    }

    /// False if the sitting is over.
    bool RunOneRace(int number)
    {
        const CareerTeam::Helper* rival = modes::NextCareerOpponent();
        if (!rival) return false;
        ClaimRewards();
        // Called before and after the blueprint car, since that car may take the last spot and
        // BuyCar needs a free one later on.
        MakeRoom();
        record.blueprintCars += BuildBlueprintCar();
        MakeRoom();
        NoteBalance();

        const Shopping state = PrepareFor(*rival);
        if (!ReadyTheCar()) return false;
        // A race run here for a prize counts as a race of the team but not towards the wall,
        // unlike one run below for want of money or speed.
        if (habits.playsEveryMode && number < kPrizeRacesInSitting && sideRaces.EnterForPrize()) {
            sideRaces.Run();
        } else if (state == Shopping::FastEnough && core::Allowed(modes::CanEnterCareerRace())) {
            // Must come before RaceRival: a win over a boss files this record and starts an empty
            // one, which would otherwise get the race.
            ++team.races;
            RaceRival(*rival);
            return true;
        } else if (state == Shopping::AwaitsDelivery) {
            // Ends the sitting, so the clock jumps ahead to the next one while the order is under
            // way.
            return false;
        } else {
            if (!sideRaces.EnterForPrize()) sideRaces.EnterForMoney();
            sideRaces.Run();
            CountWall();
        }
        ++team.races;
        return true;
    }

    // Shops a second time if the first did not do. By then a car that was just given up is passed
    // over, and selling cars below the gate may have brought in the money for another or for the
    // bet.
    Shopping PrepareFor(const CareerTeam::Helper& rival)
    {
        const auto bet = static_cast<float>(rival.bet);
        const auto gate =
            rival.requiredClass == CarType::Any ? std::nullopt : std::optional(rival.requiredClass);
        const Shopping state = Shop(rival, gate);
        if (state == Shopping::FastEnough && Player().CoinsAmonut() >= bet) return state;
        if (gate) SellCarsBelow(*gate);
        return Shop(rival, gate);
    }

    Shopping Shop(const CareerTeam::Helper& rival, std::optional<CarType> gate)
    {
        const auto bet = static_cast<float>(rival.bet);
        // Buys only if no owned car fits the gate or all that do are given up. With a bet of 500,
        // the new car must leave 1000.
        if (!EquipQuickestCar(gate, givenUp, racing) &&
            !BuyCar(gate.value_or(kClassAfterStarter), givenUp, kBetsInHand * bet)) {
            // Nothing suitable can be had, so the player takes the quickest car of any class, even
            // one given up, to earn money.
            EquipQuickestCar(std::nullopt, {}, racing);
            return Shopping::NeedsMoney;
        }
        // No defeat by this rival yet means no time to aim at, so the player simply tries.
        if (!rivalSeconds) return Shopping::FastEnough;

        const Shopping state =
            UpgradeFor({rival.raceLength, rival.perfectLaunchMode, *rivalSeconds, bet, gate},
                       racing, habits.shopsBlindly);
        // Holds for the model, not the single car, and lasts for the rest of the career.
        if (state == Shopping::NeedsAnotherCar) givenUp.insert(EquippedCar().carName);
        return state;
    }

    void RaceRival(const CareerTeam::Helper& rival)
    {
        core::Tell(modes::EnterCareerRace().notice);
        const RaceResult result = racing.Run();
        if (!result.win) {
            rivalSeconds = result.rivalSeconds;
            ++team.careerLosses;
            return CountWall();
        }
        rivalSeconds.reset();
        // Both counters end with a career win; the rival's time goes too, as it says nothing about
        // the next rival.
        wall = sittingsWithoutWin = 0;
        if (rival.status == "Boss") CloseTeam();
    }

    void NoteBalance()
    {
        record.highestBalance = std::max(record.highestBalance, Player().CoinsAmonut());
    }

    void CountWall() { team.longestWall = std::max(team.longestWall, ++wall); }

    void CloseTeam()
    {
        // One exchange reads the old start and sets the new one, so the next team's days begin
        // where this team's end.
        const base::TimeSpan taken = base::UtcNow() - std::exchange(teamStart, base::UtcNow());
        team.days = std::chrono::duration<double, std::chrono::days::period>(taken).count();
        // Notes the balance with the boss's reward in it, before GoBroke can take it away.
        NoteBalance();
        record.teams.push_back(std::exchange(team, {}));
        if (habits.goesBroke) GoBroke();
    }

    Habits habits;
    base::ManualClock& clock;
    // Has to be declared before sideRaces, which is constructed from it.
    Racing racing;
    SideRaces sideRaces;

    CareerRecord record;
    TeamRecord team;
    base::DateTime teamStart = base::UtcNow();
    std::optional<float> rivalSeconds;  ///< Known after a defeat.
    Models givenUp;                     ///< Cars that no upgrade made quick enough.
    int wall = 0;
    int sittingsWithoutWin = 0;
};

}  // namespace

CareerRecord PlayCareer(const Habits& habits, std::uint64_t seed)
{
    // Must outlive the player, who keeps a reference to its clock.
    support::Driver game({.seed = seed});
    return CareerPlayer(habits, game.Clock()).Play();
}

}  // namespace bench
