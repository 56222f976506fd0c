/*
 * Turns the trigger volumes that a car drives into into race events, choosing by the volume's tag.
 * InitializedForRace puts the component in race mode and hands it the callbacks that EnterInRace
 * calls; in a test run EnterOnStrip reports distance markers instead. The collect flags make a
 * marker count once, however often its volume is entered.
 */
#include "cars/scene/detect_performance_collision.h"

#include <utility>

#include "cars/scene/asign_cars.h"
#include "cars/scene/trigger_volume.h"
#include "cars/scene/vehicle_controller.h"
#include "race/model/race_builder.h"

namespace cars {

REGISTER_COMPONENT(SubPerfromanceHolder);
REGISTER_COMPONENT(DetectPerformanceCollision);

// Has to run before the first trigger of a race, because the reports are called without a check.
void DetectPerformanceCollision::InitializedForRace(bool player, RaceReports raceReports)
{
    isPlayer = player;
    testRun = false;
    reports = std::move(raceReports);
}

void DetectPerformanceCollision::OnCreate()
{
    vehicleController = Self().GetComponent<VehicleController>();
}

void DetectPerformanceCollision::OnTriggerEnter(const engine::Object& other)
{
    const std::string tag = TriggerVolume::TagOf(other);
    if (testRun) {
        EnterOnStrip(tag, other);
    } else {
        EnterInRace(tag);
    }
}

void DetectPerformanceCollision::EnterInRace(std::string_view tag)
{
    if (tag == "DeleteCar") Self().SetActive(false);
    if (tag == "Train") reports.train();
    if (tag == "StopCars") StopAtStartLine();
    if (tag == "Finish") reports.finish(vehicleController->SpeedKmh());
    // The events above concern either car; those below are reported for the player alone.
    if (!isPlayer) return;

    // The tag is tested first, so other volumes do not use up the flag.
    if (tag == "60ft" && !std::exchange(collect60Ft, true)) {
        reports.sixtyFeet(vehicleController->SpeedKmh());
    }
    if (tag == "CloseToFinishFreze") reports.closeToFinishFreeze();
    if (tag == "CloseToFinish") reports.closeToFinish();
}

void DetectPerformanceCollision::StopAtStartLine()
{
    using race::RaceBuilder;
    reports.arrivedAtStart();
    // An opponent's car may get here only while RaceBuilder holds an opponent, as `value()`
    // requires one.
    const race::Racer& racer = isPlayer ? RaceBuilder::player : RaceBuilder::opponent.value();
    AsignCars::AsignCarAfterCinematic(*vehicleController, racer.racerCar, isPlayer);
}

void DetectPerformanceCollision::EnterOnStrip(std::string_view tag, const engine::Object& marker)
{
    // The pairs hold references, so marking one as collected changes the member itself.
    const std::pair<std::string_view, bool&> markers[] = {{"60ft", collect60Ft},
                                                          {"1/8", collectDoubleQuarterMile},
                                                          {"1/4", collectQuarterMile},
                                                          {"1/2", collectHalfMile},
                                                          {"1mile", collectOneMile}};
    // A race map has a "60ft" volume too, which names no distance.
    const auto holder = marker.GetComponent<SubPerfromanceHolder>();
    for (const auto& [markerTag, collected] : markers) {
        // The exchange comes last: a volume without a holder leaves its marker uncollected.
        if (tag != markerTag || !holder || std::exchange(collected, true)) continue;
        markerPassed(holder->type, subType, vehicleController->SpeedKmh(), carName);
        if (tag != "1mile") continue;
        // The mile ends the run, so the throttle is released before the listener hears of it.
        vehicleController->Input().throttle = 0;
        mileFinished();
    }
}

}  // namespace cars
