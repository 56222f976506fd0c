#pragma once

#include <string_view>

#include "base/callback.h"
#include "base/event.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_performance_type.h"
#include "engine/scene/component.h"

namespace cars {

class VehicleController;

/// Names the distance that a marker volume of the balancing strip stands for.
class SubPerfromanceHolder : public engine::Component {
public:
    CarPerformanceType type{};

    SCENE_FIELDS(type)
};

/// What a race wants to hear of one of its cars. Speeds are in km/h.
struct RaceReports {
    base::Callback<> train;
    /// The roll-in is over. The car gets its own settings back straight after this.
    base::Callback<> arrivedAtStart;
    base::Callback<float> finish;

    // Of the player's car only.
    base::Callback<float> sixtyFeet;
    base::Callback<> closeToFinishFreeze;
    base::Callback<> closeToFinish;
};

/// Reacts to the trigger volumes that its car enters, for a race or for the balancing strip.
class DetectPerformanceCollision : public engine::Component {
public:
    /// Leaves the strip's mode for a race's.
    void InitializedForRace(bool player, RaceReports raceReports);

    // For the balancing strip, which says what it is timing and listens to the two events.
    CarName carName{};
    CarPerformanceSubType subType{};
    /// Once for each marker, with the speed in km/h.
    base::Event<CarPerformanceType, CarPerformanceSubType, float, CarName> markerPassed;
    base::Event<> mileFinished;

private:
    void OnCreate() override;
    void OnTriggerEnter(const engine::Object& other) override;

    void EnterInRace(std::string_view tag);
    void EnterOnStrip(std::string_view tag, const engine::Object& marker);
    void StopAtStartLine();

    engine::Ref<VehicleController> vehicleController;
    RaceReports reports;
    bool collect60Ft = false;
    bool collectDoubleQuarterMile = false;
    bool collectQuarterMile = false;
    bool collectHalfMile = false;
    bool collectOneMile = false;
    bool isPlayer = false;
    bool testRun = true;
};

}  // namespace cars
