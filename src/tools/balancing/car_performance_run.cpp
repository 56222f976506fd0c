/*
 * Runs cars down a strip in parallel lanes and records time and speed at the timed distances.
 * InstantiateCar fills the lanes, SetAcceleration stages the cars, and Run launches them, staging
 * them first if need be. From then on OnPhysicsStep moves one shared clock, and Advance brings
 * each lane up to it and passes the splits to performanceHolder, which the export, save and load
 * methods work on. OnUpdate only shows the clock and moves the leader.
 */
#include "tools/balancing/car_performance_run.h"

#include "base/log.h"
#include "base/number_format.h"
#include "cars/model/owned/car_settings.h"
#include "cars/scene/vehicle_controller.h"
#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "engine/time/time.h"
#include "tools/balancing/strip_plan.h"

namespace tools {
namespace {

/// The distances as the strip's markers read, in the order of cars::kTimedDistances.
constexpr std::array<std::string_view, 5> kMarkerNames{"60 ft", "1/8 mile", "1/4 mile", "1/2 mile",
                                                       "the mile"};

std::string_view MarkerName(cars::CarPerformanceType type)
{
    const auto found = std::ranges::find(cars::kTimedDistances, type);
    // The position in kTimedDistances is the index of the name, so the two lists must change
    // together. An index past the names makes at() throw.
    return kMarkerNames.at(static_cast<size_t>(found - cars::kTimedDistances.begin()));
}

/// Where the export goes, beside the save.
std::filesystem::path ExportFolder()
{
    return engine::Storage::Current().Folder() / "CarCreatorData";
}

}  // namespace

REGISTER_COMPONENT(CarPerformanceRun);

CarPerformanceRun* CarPerformanceRun::instance = nullptr;

void CarPerformanceRun::OnDestroy()
{
    // Another run may hold the pointer by now, and that one must not be cleared.
    if (instance == this) instance = nullptr;
}

void CarPerformanceRun::InstantiateCar()
{
    for (const Lane& lane : PlanLanes(helpers, carPerformanceSubTypes)) {
        InstantiateCarHelper(lane.lane, lane.subTypeIndex, lane.carName);
    }
    // Counts the cars that were built, not those planned: one left out never enters the lanes.
    finishCarsCountText.SetText(fmt::format("0/{}", lanes.size()));
    performanceHolder.carPerformanceSubTypes = carPerformanceSubTypes;
}

void CarPerformanceRun::InstantiateCarHelper(int lane, int subTypeIndex, cars::CarName carName)
{
    const cars::CarPerformanceSubType subType = carPerformanceSubTypes.at(subTypeIndex);
    const std::string path = fmt::format("{}/{}", modelFolder, carName);
    const engine::Template model = engine::Template::Find(path);
    if (!model) return LeaveOut(carName, subType, fmt::format("no model template {}", path));
    // Both the template and the settings are checked before Instantiate, so a car left out never
    // appears in the scene.
    const auto built = PutDataOnCar(subType, carName);
    if (!built) return LeaveOut(carName, subType, built.Error());

    const auto car = model.Instantiate<cars::VehicleController>(spawnPointTransforms);
    // Noses on the line, all facing down the strip.
    car->Node().SetPosition(spawnPointTransforms.Position() +
                            glm::vec3(static_cast<float>(lane) * laneWidth, 0, -car->NoseOffset()));
    // The assignment replaces all the settings, so the friction preset must be set after it. The
    // strip preparation goes last and sees the final values.
    car->Tune([&](vehicle::Settings& settings) {
        settings = *built;
        settings.wheels.preset = cars::FrictionPresetOf(friction);
        vehicle::PrepareForStrip(settings, {});
    });
    car->StartEngine();
    lanes.push_back({.car = car,
                     .simulation = &car->TakeOverSimulation(),
                     .subType = subType,
                     .carName = carName});
}

void CarPerformanceRun::SetAcceleration()
{
    // Run calls this too; the flag keeps a second call from staging the cars again.
    if (std::exchange(staged, true)) return;
    for (LaneRun& lane : lanes) {
        if (!lane.car) continue;
        // From where the car stands now that it has taken its place in the lane.
        const glm::vec3 place = lane.car->Node().Position();
        lane.simulation->pose = {.x = place.x, .z = place.z};
        lane.run.emplace(*lane.simulation, vehicle::Driver{}).Stage();
    }
    Report("Every car is staged at its launch revs.");
}

void CarPerformanceRun::Run()
{
    if (start) return;
    SetAcceleration();
    for (LaneRun& lane : lanes) {
        // A lane whose car was gone at staging has no run to launch.
        if (lane.run) lane.run->Launch();
    }
    start = true;
    Report("Launched.");
}

void CarPerformanceRun::OnPhysicsStep()
{
    if (!start) return;
    time += engine::time::kPhysicsStep;
    for (LaneRun& lane : lanes) {
        if (lane.car && lane.run) Advance(lane);
    }
}

/// Catches the car up with the strip's clock, in the steps of the reference runs.
void CarPerformanceRun::Advance(LaneRun& lane)
{
    vehicle::StripRun& run = *lane.run;
    // A run has its own step length and can end a tick slightly ahead of the shared clock. The
    // next tick then starts from there, so the two do not drift apart.
    while (!lane.finished && run.Clock() < time) {
        if (const auto stepped = run.Step(); !stepped) {
            base::log::Error("{} in {}: {}", lane.carName, lane.subType, stepped.Error());
            lane.finished = true;
            // Raised before FinishCars, which reads it for the closing report. A failed run counts
            // as over too, or that report would wait for it.
            ++failedCars;
            FinishCars();
        }
        // reportedMarks lasts from tick to tick, so a mark is collected once, and several passed
        // in one step are all collected. It indexes both the splits and kTimedDistances, whose
        // orders must agree.
        for (; lane.reportedMarks < run.MarksPassed(); ++lane.reportedMarks) {
            const vehicle::Split& split = run.Slip().splits[lane.reportedMarks];
            CollectData(cars::kTimedDistances[lane.reportedMarks], lane.subType, split.Kmh(),
                        split.time, lane.carName);
        }
        // Checked after the marks, so that the last split does not overwrite the closing report on
        // the status line.
        if (run.Finished()) {
            lane.finished = true;
            lane.simulation->input = {.throttle = 0, .brakes = 1};
            FinishCars();
        }
        lane.clock = run.Clock();
    }
    // Past the mile the car pulls up in the run-off, on the same steps.
    for (; lane.clock < time; lane.clock += vehicle::kStepSeconds)
        lane.simulation->Step();
}

void CarPerformanceRun::CollectData(cars::CarPerformanceType type,
                                    cars::CarPerformanceSubType subType, float speed, float time,
                                    cars::CarName carName)
{
    // The holder gets the unrounded values; only the status text is cut to two decimals and one.
    performanceHolder.CollectData(type, subType, speed, time, carName);
    statusText.SetLiteral(fmt::format("{} {}: {} in {} s at {} km/h", carName, subType,
                                      MarkerName(type), base::FormatFixed(time, 2),
                                      base::FormatFixed(speed, 1)));
}

void CarPerformanceRun::FinishCars()
{
    ++finishCars;
    finishCarsCountText.SetText(fmt::format("{}/{}", finishCars, lanes.size()));
    if (finishCars < SpawnedCars()) return;
    Report(failedCars == 0
               ? "Every car is past the mile."
               : fmt::format("Every run is over; {} of them did not finish.", failedCars));
}

void CarPerformanceRun::OnUpdate()
{
    if (!start) return;
    timerText.SetText(base::FormatFixed(static_cast<float>(time), 2));
    FollowLeader();
}

void CarPerformanceRun::FollowLeader() const
{
    // Starting from 0 keeps the leader from going below that point, also when there are no cars.
    float front = 0;
    for (const LaneRun& lane : lanes) {
        if (lane.car) front = std::max(front, lane.car->Node().Position().z);
    }
    glm::vec3 position = leader.Position();
    position.z = front;
    leader.SetPosition(position);
}

void CarPerformanceRun::ExportData()
{
    const std::filesystem::path folder = ExportFolder();
    const auto exported = performanceHolder.ExportData(folder);
    Report(exported ? fmt::format("Exported to {}", folder.string()) : exported.Error());
}

void CarPerformanceRun::SaveData()
{
    performanceHolder.SaveData(engine::LocalSave());
    Report(fmt::format("Saved under \"{}\".", PerformanceHolder::kSaveKey));
}

void CarPerformanceRun::LoadData()
{
    const auto loaded = performanceHolder.LoadData(engine::LocalSave());
    Report(loaded ? fmt::format("Loaded \"{}\".", PerformanceHolder::kSaveKey) : loaded.Error());
}

void CarPerformanceRun::LeaveOut(cars::CarName carName, cars::CarPerformanceSubType subType,
                                 std::string_view reason) const
{
    // Goes to the log alone; unlike Report, it leaves the status text as it is.
    base::log::Error("Balancing strip: {} in {}: {}; left out", carName, subType, reason);
}

void CarPerformanceRun::Report(std::string_view line) const
{
    base::log::Info("Balancing strip: {}", line);
    statusText.SetLiteral(line);
}

}  // namespace tools
