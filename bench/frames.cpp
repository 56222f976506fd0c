#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "base/content.h"
#include "base/text.h"
#include "bench.h"
#include "cars/design/asign_design.h"
#include "cars/design/car_design_renderer.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/render/draw_batches.h"
#include "engine/render/node.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "race/control/race_controller.h"
#include "support/driver.h"
#include "support/race_driver.h"
#include "support/temporary_folder.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMaps[] = {"City", "Desert", "Airport", "Port"};
constexpr std::string_view kStages[] = {"Dealer", "Garage", "UpgradeShop", "PaintShop"};
constexpr std::string_view kQualityNames[] = {"very_low", "low", "medium", "high"};
constexpr cars::CarName kCars[] = {cars::CarName::C_CorvetteC8, cars::CarName::D_Charger};

constexpr float kMile = 1609.344f;
constexpr int kFramesPerRace = 120;
/// As many as the loading screen hides.
constexpr int kWarmUpFrames = 4;

constexpr std::string_view kStrip = R"(
    Node {{ id: near; x: -2.6; z: -2.5 }}
    Node {{ id: far; x: 2.6; z: -2.5 }}
    VirtualCamera {{ id: chase; follow: near; lookAt: near
                     followOffset: "0.9, 2, -6.4"; lookOffset: "0.9, 1.3, 5" }}
    {0}Map {{ id: place; finishZ: 1609.344; startLights: 3 }})";

constexpr std::string_view kBareStrip = R"(
    Node { id: near; x: -2.6 }
    Node { id: far }
    VirtualCamera { follow: near; lookAt: near
                    followOffset: "0.9, 2, -6.4"; lookOffset: "0.9, 1.3, 5" }
    Sky { name: "Desert" }
    SceneryLayer {
        id: place; place: "Desert"; kind: "ground"
        property Probe probe
        atmosphere: Atmosphere { place: "Desert"; unevenness: 1 }
    })";

constexpr std::string_view kStage = R"(
    Node {{ id: near }}
    OrbitCamera {{}}
    {0}Stage {{ id: place }})";

/// The work done so far by the calling thread.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    double median = 0;  ///< ms
    double p99 = 0;
    double cpu = 0;  ///< Mean work of all threads (ms), which other programs disturb far less.
    /// Mean work of the thread that draws (ms), where the renderer sends the geometry: the part of
    /// a frame that the renderer's workers cannot share out.
    double main = 0;
    /// Batches of draws that a software renderer started on before their pass ended, each frame.
    double batches = 0;
    std::vector<double> frames;

    FrameTimes() = default;
    FrameTimes(std::vector<double> times, double cpuTotal, double mainTotal, double batchTotal)
        : median(Percentile(times, 0.5)),
          p99(Percentile(times, 0.99)),
          cpu(cpuTotal / double(times.size())),
          main(mainTotal / double(times.size())),
          batches(batchTotal / double(times.size())),
          frames(std::move(times))
    {
    }

    /// The frames of several runs as one.
    static FrameTimes Pooled(const std::vector<FrameTimes>& runs)
    {
        std::vector<double> all;
        double cpuTotal = 0, mainTotal = 0, batchTotal = 0;
        for (const FrameTimes& run : runs) {
            all.insert(all.end(), run.frames.begin(), run.frames.end());
            cpuTotal += run.cpu * double(run.frames.size());
            mainTotal += run.main * double(run.frames.size());
            batchTotal += run.batches * double(run.frames.size());
        }
        return {std::move(all), cpuTotal, mainTotal, batchTotal};
    }
};

/// Scenery in a real window, with cars on it.
class Set {
public:
    Set(support::Driver& driver, std::string_view nodes, int carCount)
        : driver(driver),
          root(driver.Instantiate(fmt::format(
              R"(import QtQuick; import QtQuick3D; import World
                 import "../scenes/maps"; import "../scenes/stages"
                 Viewport {{ probe: place.probe; {} }})",
              nodes))),
          lanes{root.Find("near"), root.Find("far")}
    {
        for (int lane = 0; lane < carCount; ++lane)
            AddCar(lanes[lane], kCars[lane]);
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            Frame();
    }

    ~Set()
    {
        root.Destroy();
        driver.RunFrames();
    }

    /// The rival keeps a little ahead, where it has to be drawn.
    void MoveCars(float z)
    {
        lanes[0].SetLocalPosition({-2.6f, 0, z});
        lanes[1].SetLocalPosition({2.6f, 0, z + 2});
    }

    /// Drives a mile at a steady acceleration.
    FrameTimes Race()
    {
        const std::clock_t start = std::clock();
        const double mainStart = ThreadMilliseconds();
        const std::int64_t batchesBefore = engine::DrawBatchesHandedOver();
        std::vector<double> times;
        for (int frame = 0; frame <= kFramesPerRace; ++frame) {
            const float share = float(frame) / kFramesPerRace;
            MoveCars(kMile * share * share);
            for (const engine::Object& car : models) {
                car.Set("tyreSmoke", share < 0.2f ? 1 : 0);
                car.Find("nosParticleObject").SetActive(share > 0.4f && share < 0.6f);
            }
            times.push_back(Milliseconds([this] { Frame(); }));
        }
        return {std::move(times), 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC,
                ThreadMilliseconds() - mainStart,
                double(engine::DrawBatchesHandedOver() - batchesBefore)};
    }

    void Frame()
    {
        driver.RunFrames();
        driver.Runtime().Draw();
    }

private:
    void AddCar(const engine::Node& lane, cars::CarName name)
    {
        const engine::Object car = models.emplace_back(
            engine::Template::Load(fmt::format("Cars/Model/{}", base::EnumName(name)))
                .Instantiate(lane));
        cars::AsignDesign::AsignDesignCar(*car.GetComponent<cars::CarDesignRenderer>(),
                                          cars::OpponentsDesign::Get().GetDesign(name, true),
                                          false);
    }

    support::Driver& driver;
    engine::Object root;
    engine::Node lanes[2];
    std::vector<engine::Object> models;
};

/// Counts the shader programs linked so far, by having Mesa write each one to a folder.
class ShaderCount {
public:
    ShaderCount()
    {
        setenv("MESA_SHADER_CAPTURE_PATH", folder.Path().c_str(), 1);
        setenv("QT_DISABLE_SHADER_DISK_CACHE", "1", 1);
    }

    long Now() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

private:
    support::TemporaryFolder folder;
};

support::DriverOptions InAWindow()
{
    return {.game = {.runtime = {.stepped = true}}};
}

void ReportTimes(const std::string& name, const FrameTimes& times)
{
    Report(name + "_median", times.median, "ms");
    Report(name + "_p99", times.p99, "ms");
    Report(name + "_cpu", times.cpu, "ms");
    Report(name + "_main", times.main, "ms");
    Report(name + "_batches", times.batches, "batches");
}

void ChooseQuality(engine::QualityLevel level)
{
    engine::SetQuality(
        {level, level == engine::QualityLevel::VeryLow, level >= engine::QualityLevel::Medium});
}

/// The first race of a game, with its instruments, nitro and cameras. Returns how many shaders were
/// linked between the lifting of the loading screen and the result.
long PlayRace(const ShaderCount& shaders, std::string_view scene, int quality)
{
    support::Driver driver(InAWindow());
    core::Player().GetProfile().tutorialComplete = true;
    core::Player().AdNewCar(cars::PrepareCar(kCars[0], {}), "BENCH", true);
    support::SetUpRace({.rival = kCars[1], .manualLaunch = true, .nitro = true});
    ChooseQuality(engine::QualityLevel(quality));
    engine::scenes::Load(scene);
    while (engine::scenes::IsLoading()) {
        driver.Runtime().Draw();
        driver.RunFrames();
    }

    const long shadersAtStart = shaders.Now();
    std::vector<double> times;
    support::DriveRace(driver, 1, [&] {
        const double drawing = Milliseconds([&] { driver.Runtime().Draw(); });
        if (race::RaceController::Required().IsRunning()) times.push_back(drawing);
        return false;
    });
    const std::string name = fmt::format("played_{}", kQualityNames[quality]);
    Report(name + "_median", Percentile(times, 0.5), "ms");
    Report(name + "_p99", Percentile(times, 0.99), "ms");
    Report(name + "_longest", Percentile(times, 1), "ms");
    return shaders.Now() - shadersAtStart;
}

void MeasureFrames()
{
    using core::SceneNames;
    constexpr std::string_view kSceneForQuality[] = {
        SceneNames::PORT_SCENE, SceneNames::DESERT_SCENE, SceneNames::CITY_NIGHT,
        SceneNames::AIRPORT_SCENE};
    const ShaderCount shaders;
    long lateShaders = 0;
    for (int quality = 0; quality < std::ssize(kQualityNames); ++quality) {
        lateShaders += PlayRace(shaders, kSceneForQuality[quality], quality);
    }

    // The bare scene is raced again before each map, and the maps are held against all its frames:
    // a spell of work elsewhere on the machine weighs on the bare scene as much as on the maps.
    support::Driver driver(InAWindow());
    double worstMediumRatio = 0;
    for (int index = 0; index < std::ssize(kQualityNames); ++index) {
        const auto level = engine::QualityLevel(index);
        ChooseQuality(level);
        std::vector<FrameTimes> bareRuns;
        std::vector<std::pair<std::string, FrameTimes>> mapRuns;
        for (const std::string_view map : kMaps) {
            bareRuns.push_back(Set(driver, kBareStrip, 0).Race());
            Set set(driver, fmt::format(kStrip, map), 2);
            const long shadersAtStart = shaders.Now();
            mapRuns.emplace_back(fmt::format("{}_{}", base::ToLower(map), kQualityNames[index]),
                                 set.Race());
            lateShaders += shaders.Now() - shadersAtStart;
        }

        const FrameTimes bare = FrameTimes::Pooled(bareRuns);
        ReportTimes(fmt::format("bare_{}", kQualityNames[index]), bare);
        for (const auto& [name, times] : mapRuns) {
            const double ratio = times.median / bare.median;
            ReportTimes(name, times);
            Report(name + "_ratio", ratio, "x");
            if (level == engine::QualityLevel::Medium)
                worstMediumRatio = std::max(worstMediumRatio, ratio);
        }
    }
    if (const auto errors = driver.TakeErrors(); !errors.empty())
        throw std::runtime_error(errors.front());
    Report("shaders_at_load", double(shaders.Now() - lateShaders), "programs");
    Report("shaders_in_race", double(lateShaders), "programs");
    Report("frame_ratio", worstMediumRatio, "x");
}

void PhotographScenery()
{
    constexpr float kBestPlaces[] = {-2.5f, 345, 60, 575};
    const fs::path folder = base::ContentFolder().parent_path() / "docs/pictures";
    fs::create_directories(folder);
    support::Driver driver(InAWindow());
    engine::SetQuality({engine::QualityLevel::High});

    const auto photograph = [&](std::string_view name, const std::string& nodes, int carCount,
                                float z) {
        std::optional<Set> set;
        Report(base::ToLower(name) + "_load",
               Milliseconds([&] { set.emplace(driver, nodes, carCount); }), "ms");
        if (carCount > 1) set->MoveCars(z);
        set->Frame();
        driver.SaveScreenshot(folder / (base::ToLower(name) + ".jpg"));
    };
    for (size_t map = 0; map < std::size(kMaps); ++map)
        photograph(kMaps[map], fmt::format(kStrip, kMaps[map]), 2, kBestPlaces[map]);
    for (const std::string_view stage : kStages)
        photograph(stage, fmt::format(kStage, stage), 1, 0);
}

const Registration kFrames("frames", "frame times of a race on each map (needs a display)",
                           MeasureFrames);
const Registration kScenery(
    "scenery",
    "load time of each map and stage; puts its picture in docs/pictures (needs a display)",
    PhotographScenery);

}  // namespace
}  // namespace bench
