#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/friction_type.h"
#include "engine/render/node.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "tools/balancing/performance_holder.h"
#include "tools/balancing/stage_configuration.h"
#include "vehicle/strip.h"

namespace cars {
class VehicleController;
}

namespace tools {

/// The balancing strip's scene: a car for each model and build on parallel lanes of a mile,
/// prepared by one button and launched together by another. Each car is stepped on the strip's
/// own clock exactly as `holeshot-balancing-strip` and the reference times drive it, so the scene
/// shows the runs whose times it records.
class CarPerformanceRun : public engine::Component {
public:
    static CarPerformanceRun* Instance() { return instance; }

    const PerformanceHolder& Results() const { return performanceHolder; }
    /// Whose runs are over: past the mile, or given up on the way.
    int FinishedCars() const { return finishCars; }
    int SpawnedCars() const { return static_cast<int>(lanes.size()); }

    /// Stages every car in neutral at its launch speed.
    void SetAcceleration();
    /// Launches every staged car and starts the clock.
    void Run();

    void CollectData(cars::CarPerformanceType type, cars::CarPerformanceSubType subType,
                     float speed, float time, cars::CarName carName);
    void FinishCars();

    void ExportData();
    void SaveData();
    void LoadData();

private:
    struct LaneRun {
        engine::Ref<cars::VehicleController> car;
        vehicle::Vehicle* simulation = nullptr;
        cars::CarPerformanceSubType subType{};
        cars::CarName carName{};
        std::optional<vehicle::StripRun> run;
        size_t reportedMarks = 0;
        bool finished = false;
        double clock = 0;  ///< How far the car has been stepped since the launch (s).
    };

    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnStart() override { InstantiateCar(); }
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void InstantiateCar();
    void InstantiateCarHelper(int lane, int subTypeIndex, cars::CarName carName);
    void Advance(LaneRun& lane);
    /// Logs a lane that cannot be spawned; the other lanes go on.
    void LeaveOut(cars::CarName carName, cars::CarPerformanceSubType subType,
                  std::string_view reason) const;
    void Report(std::string_view line) const;
    void FollowLeader() const;

    static CarPerformanceRun* instance;

    std::vector<Helper> helpers;
    std::vector<cars::CarPerformanceSubType> carPerformanceSubTypes = DefaultRunOrder();
    engine::Node spawnPointTransforms;  ///< Lane 0 starts here; the others beside it, along +x.
    engine::Node leader;                ///< Kept level with the car in front, for the camera.
    float laneWidth = 4;                ///< m.
    /// The resource folder of the models' simulation templates, each named by its model.
    std::string modelFolder = "Cars/Model";
    /// The surface under every tyre; the reference times are on Normal.
    core::FrictionType friction = core::FrictionType::Normal;
    ui::Text finishCarsCountText;
    ui::Text timerText;
    ui::Text statusText;

    PerformanceHolder performanceHolder;
    std::vector<LaneRun> lanes;
    int finishCars = 0;  ///< Past the mile, or out of the run on the way.
    int failedCars = 0;
    bool staged = false;
    bool start = false;
    double time = 0;  ///< Since the launch (s).

    SCENE_FIELDS(helpers, spawnPointTransforms, leader, laneWidth, finishCarsCountText, timerText,
                 statusText)
    OPTIONAL_SCENE_FIELDS(carPerformanceSubTypes, friction, modelFolder)
    SCENE_OPERATIONS(SetAcceleration, Run, ExportData, SaveData, LoadData)
};

}  // namespace tools
