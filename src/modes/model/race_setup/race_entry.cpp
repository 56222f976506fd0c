/*
 * Guards and charges the start of a race in the equipped car. EnterRace runs the steps in order,
 * and a refusal leaves before anything is taken, saved or reported.
 */
#include "modes/model/race_setup/race_entry.h"

#include "cars/model/checks/check_condition.h"
#include "core/model/analytics_requests.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace modes {
namespace {

constexpr int kRaceFuel = 10;

}  // namespace

core::Verdict IsFitToRace()
{
    // Fuel is checked first, so with both lacking the player hears about fuel.
    if (core::Verdict fuel = cars::CheckCondition::CheckFuell(); !fuel.allowed) return fuel;
    return cars::CheckCondition::CheckCarDamage();
}

void TakeWearAndFuel()
{
    core::Player().GetCars().GetCurrentCar().ReduceCarDamage(false);
    core::Player().ReduceFuellAmount(kRaceFuel);
}

core::Verdict EnterRace(core::AnalyticsParameterName mode)
{
    if (core::Verdict fit = IsFitToRace(); !fit.allowed) return fit;
    // Must follow the check, as TakeWearAndFuel tests nothing itself.
    TakeWearAndFuel();
    core::Player().Save({"Cars"});
    ReportGameMode(mode);
    return core::Verdict::Allow({.sound = core::SFXType::ClickRace});
}

void ReportGameMode(core::AnalyticsParameterName mode)
{
    core::AnalyticsRequests::send(core::AnalyticsName::GameMode, {{mode, 1}});
}

}  // namespace modes
