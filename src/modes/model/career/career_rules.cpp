/*
 * Decides whether the next career race may start, charges for it and sets it up.
 * NextCareerOpponent finds the opponent from the player's saved place, CanEnterCareerRace checks
 * without taking anything, and EnterCareerRace takes the bet and fills in the race. Call
 * EnterCareerRace only after an allowed verdict, as it doesn't repeat the checks.
 */
#include "modes/model/career/career_rules.h"

#include "cars/model/checks/check.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "modes/model/career/career_data.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/race_setup/race_setup.h"

namespace modes {
namespace {

using cars::ConvertCarClass;

// Team numbers start at 0, so the gate begins with the fourth team.
constexpr int kFirstTeamWithClassGate = 3;
constexpr float kHardPowerLeadKilowatts = 150;
constexpr float kImpossiblePowerLeadKilowatts = 300;

}  // namespace

const CareerTeam::Helper* NextCareerOpponent()
{
    const CareerData& career = core::Player().GetCareerData();
    const CareerTeam& team = BuildOpponent::GetCareerTeam(career.currentTeam);
    // UpdateData counts by the name lists and this by the team asset, so the two must agree on
    // each team's size.
    if (career.currentOpponent >= team.OpponentCount()) return nullptr;
    return &team.GetOpponent(career.currentOpponent);
}

core::Verdict CanEnterCareerRace()
{
    const CareerTeam::Helper* opponent = NextCareerOpponent();
    if (!opponent) return {.allowed = false};
    if (core::Verdict fit = IsFitToRace(); !fit.allowed) return fit;
    if (!cars::Check::CheckCurrency(core::BuyType::Coins, static_cast<float>(opponent->bet))) {
        return core::Verdict::Refuse("You don't have enough Zeda Rezaz to enter the race.");
    }
    const auto carClass =
        ConvertCarClass::ConvertPointsInClass(core::Player().GetCars().GetCarPoins());
    // The class has to match exactly: a car of a higher class is turned away too.
    if (core::Player().GetCareerData().currentTeam >= kFirstTeamWithClassGate &&
        carClass != opponent->requiredClass) {
        // Without the error sound.
        return {
            .allowed = false,
            .notice = {fmt::format("You need a car from class {}.",
                                   ConvertCarClass::ConvertWithoutClass(opponent->requiredClass))}};
    }
    return core::Verdict::Allow();
}

core::Verdict EnterCareerRace()
{
    // Dereferenced without a test, which relies on CanEnterCareerRace having refused a finished
    // career.
    const CareerTeam::Helper& opponent = *NextCareerOpponent();
    TakeWearAndFuel();
    core::Player().CoinsAmonut() -= static_cast<float>(opponent.bet);
    core::Player().Save({"Profile", "Cars", "Career"});
    SetRaceData(core::GameType::Career, {}, {}, opponent.WinningCoins(), opponent.braskCoinsReward);
    return core::Verdict::Allow({.sound = core::SFXType::ClickRace});
}

core::RaceDifficulty CalculateDifficulty(float opponentPower, float playerPower)
{
    using enum core::RaceDifficulty;
    // Tested from the largest lead down. Against a player with 400 kW, 701 is Impossible, 700
    // Hard, 550 Medium, 400 still Medium and 399 Easy.
    if (opponentPower > playerPower + kImpossiblePowerLeadKilowatts) return Impossible;
    if (opponentPower > playerPower + kHardPowerLeadKilowatts) return Hard;
    return opponentPower >= playerPower ? Medium : Easy;
}

}  // namespace modes
