/*
 * Fills the race builder's shared fields, then plays the race frame by frame by pressing buttons
 * where they stand on the screen. Each frame ends the tap of the frame before, then launches,
 * shifts or fires nitro by comparing the car's state with targets that depend on skill. One
 * pointer serves both the pedal and the buttons, so a tap first lets the pedal go.
 */
#include "support/race_driver.h"

#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/race_results.h"
#include "engine/scene/scenes.h"
#include "race/control/race_controller.h"
#include "race/hud/brask_analog_gauge.h"
#include "race/hud/car_dashboard.h"
#include "race/hud/race_ui.h"
#include "race/hud/race_views.h"
#include "race/model/race_builder.h"
#include "race/model/views.h"
#include "support/driver.h"
#include "support/screen_reader.h"

namespace support {
namespace {

using race::RaceBuilder;

constexpr float kLongestRaceSeconds = 180;
constexpr float kBeginnerReactionSeconds = 1.2f;
/// The shares of the right engine speed at which a beginner launches and shifts.
constexpr float kBeginnerLaunchShare = 0.25f;
constexpr float kBeginnerShiftShare = 0.5f;
constexpr float kLeastSkillForNitro = 0.5f;
// Capped at the car's top gear where it is used, so a car with a single gear can fire too.
constexpr int kNitroGear = 2;

cars::BoughtCar StockCar(cars::CarName model, bool nitro)
{
    return cars::PrepareCar(model, {.nitro = nitro},
                            cars::OpponentsDesign::Get().GetDesign(model, true));
}

/// Looks at the race once a frame and works its controls with the one pointer there is.
class RacingDriver {
public:
    RacingDriver(Driver& driver, float skill) : driver(driver), skill(skill) {}

    void Act()
    {
        // A tap lasts from one call to the next; it has to end here before the pointer can press
        // anything else.
        if (std::exchange(tapping, false)) driver.Release();
        if (Dashboard().HasLaunched()) return Race();
        if (!race::IsRaceViewVisible(race::views::Button_Acceleration)) return;

        const float clock = race::RaceController::Required().RaceTimeAfterCountDown();
        // The wait shrinks with skill: 1.2 seconds at 0, 0.6 at 0.5 and none at 1. Until it is
        // over, the pedal goes down below the target engine speed and up once that is reached,
        // which keeps the engine near it.
        if (clock > (1 - skill) * kBeginnerReactionSeconds) return Tap("launchButton");
        SetPedal(Car().Rpm() < Aim(kBeginnerLaunchShare));
    }

    void LetGo()
    {
        if (tapping || Dashboard().IsPedalPressed()) driver.Release();
    }

private:
    static race::CarDashboard& Dashboard() { return race::RaceUI::Required().Dashboard(); }

    static const vehicle::Vehicle& Car()
    {
        return race::RaceController::Required().player.vehicleController->Simulation();
    }

    float Aim(float beginnerShare) const
    {
        const race::ShiftWindow& window = Dashboard().AnalogRpmGauge().Window();
        // Aims 40% of the way into the perfect window, then scales down for lower skill. With a
        // window of 6000 to 7000 the aim is 6400 at skill 1; a beginner share of 0.25 makes it
        // 1600 at skill 0 and 4000 at 0.5.
        return std::lerp(window.minPerfectShiftRPM, window.maxPerfectShiftRPM, 0.4f) *
               std::lerp(beginnerShare, 1.f, skill);
    }

    void Race()
    {
        SetPedal(false);
        if (race::RaceController::Required().player.finishRace) return;
        const int topGear = Car().GetSettings().transmission.TopGear();
        const bool pulling = Car().Gear() > 0 && !Car().IsShifting() && !Car().IsClutchSlipping();
        // A stopped clock counts as a prompt to shift, so the button is tapped whatever the gear
        // or engine speed.
        const bool hinted = engine::time::Scale() == 0;
        if (hinted ||
            (pulling && Car().Gear() < topGear && Car().Rpm() >= Aim(kBeginnerShiftShare))) {
            Tap("gearShiftButton");
        } else if (skill >= kLeastSkillForNitro && Car().Gear() >= std::min(kNitroGear, topGear) &&
                   Dashboard().CanFireNitro()) {
            Tap("nosButton");
        }
    }

    void SetPedal(bool down)
    {
        // Acts only on a change, so a pedal that is held over many frames is pressed once.
        if (down == Dashboard().IsPedalPressed()) return;
        if (!down) return driver.Release();
        if (const auto point = PressPointOf("accelerationButton")) driver.PressAt(*point);
    }

    void Tap(std::string_view button)
    {
        SetPedal(false);
        const auto point = PressPointOf(button);
        // With no place to press, nothing is marked as tapped, and a later frame can try again.
        if (!point) return;
        driver.PressAt(*point);
        tapping = true;
    }

    Driver& driver;
    float skill;
    bool tapping = false;
};

}  // namespace

void SetUpRace(const RacePlan& plan)
{
    RaceBuilder::player = race::Racer::ForPlayer();
    // With nitro the player's car is replaced by one that StockCar prepares for the same model.
    if (plan.nitro)
        RaceBuilder::player.racerCar = StockCar(RaceBuilder::player.racerCar.carName, true);
    // The builder's fields outlast a race, so an opponent left from an earlier setup is cleared
    // even when the plan has no rival.
    RaceBuilder::opponent.reset();
    if (plan.rival) {
        RaceBuilder::opponent = race::Racer{.racerName = "Vargas",
                                            .reactionTime = 0.3f,
                                            .racerCar = StockCar(*plan.rival, plan.nitro),
                                            .status = "Recruit",
                                            .teamID = 0};
    }
    RaceBuilder::gameType = plan.mode;
    RaceBuilder::raceLength = plan.length;
    // A ticket switches this mode on by itself, whatever manualLaunch says.
    RaceBuilder::perfectLaunchMode = plan.manualLaunch || plan.ticket;
    RaceBuilder::perfectLaunch = plan.ticket;

    modes::RaceRewardsHolder& rewards = RaceBuilder::raceRewardsHolder = {};
    rewards.SetValues({1000, 3, 300, 0}, core::RaceRewardsType::Race);
    rewards.SetValues({200, 0, 50, 0}, core::RaceRewardsType::Perfect_Start);
    rewards.SetValues({100, 0, 10, 0}, core::RaceRewardsType::Perfect_Shift);
}

void DriveRace(Driver& driver, float skill, const std::function<bool()>& stop)
{
    // The loading has to be over first, because the frame check below takes a loading scene for
    // the end of the race.
    driver.RunUntil(
        "a race", [] { return !engine::scenes::IsLoading() && race::RaceController::Instance(); });
    RacingDriver racer(driver, std::clamp(skill, 0.f, 1.f));
    const auto frame = [&] {
        if (engine::scenes::IsLoading() || race::IsRaceViewVisible(race::views::Finish_Race)) {
            return true;
        }
        // Asked before the driver acts, so no control is touched in the frame where stop holds.
        if (stop && stop()) return true;
        racer.Act();
        return false;
    };
    driver.RunUntil("the end of the race", frame, kLongestRaceSeconds);
    // The last frame may have left a tap or the pedal down; this frees the pointer for the caller.
    racer.LetGo();
}

}  // namespace support
