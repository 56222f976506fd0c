#pragma once

#include <string>

#include "cars/model/types/car_performance_type.h"
#include "engine/scene/ref.h"
#include "race/model/record_button_data.h"

namespace cars {
class CarDesignRenderer;
class CarSound;
class VehicleController;
}  // namespace cars

namespace race {

/// One racer on the strip: the car, its marks and its recorded inputs. Times are on the race clock
/// (s) and speeds in km/h; a mark that was not reached stays 0.
struct RaceCompetitor {
    std::string competitorName;
    engine::Ref<cars::VehicleController> vehicleController;
    engine::Ref<cars::CarDesignRenderer> carDesignRenderer;
    engine::Ref<cars::CarSound> carSound;

    float time60ft = 0;
    float speed60ft = 0;
    float finishTime = 0;
    float speedFinish = 0;
    float timeTo100 = 0;
    float timeTo200 = 0;
    float time80To160 = 0;
    float time100To200 = 0;
    bool finishRace = false;
    bool collectTime100 = false;
    bool collectTime160 = false;
    bool collectTime200 = false;
    bool collectTime0To200 = false;

    RunRecord recordRun;
    bool arrivedAtFinish = false;  ///< The roll-in has ended at the start line.

    /// Creeps up to the start line, on a weak engine that is the same for every car.
    void MoveCar();
    void CarHasArrivedAtFinish();

    /// Takes first gear at full throttle.
    void Launch();

    void ShowNOSEffect(bool action) const;
    void SetSoundOn(bool on) const;
    void CollectTime100(float time);
    void CollectTime100To200(float time);
    void CollectPerformance(cars::CarPerformanceType type, float time, float speed);

    /// Of several inputs within one hundredth of a second, only the first is kept, but a shift
    /// takes the place of a press of the pedal.
    void AdRecordData(float time, const RecordButtonData& input);
};

}  // namespace race
