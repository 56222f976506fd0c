/*
 * Tests the timing of cars over a straight strip, once through plain functions and once through a
 * scene with a script. Models and builds are paired into numbered lanes, each lane is driven, and
 * its times and speeds are gathered in a PerformanceHolder, which can export or save them. The
 * scene tests do the same work frame by frame through CarPerformanceRun and demand the same
 * figures. A lane that cannot be built or run must log an error, which the tests collect with
 * TakeErrors, and leave the others going.
 */
#include <fstream>
#include <sstream>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/scene/vehicle_controller.h"
#include "engine/scene/template.h"
#include "engine/storage/save_file.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "tools/balancing/car_performance_run.h"
#include "tools/balancing/strip_plan.h"

namespace tools {
namespace {

using cars::CarName;
using cars::CarPerformanceSubType;
using cars::CarPerformanceType;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// Two figures count as equal when they read the same: with 2 decimals, 11.204 and 11.196 both give
// 11.20.
std::string Formatted(float value, int decimals)
{
    return fmt::format("{:.{}f}", value, decimals);
}

TEST(BalancingStrip, TimesTheStockCarsAsTheDealerShowsThem)
{
    const std::vector<CarName> models{CarName::A_RS5, CarName::TeslaV2, CarName::H_CivicTR};
    std::vector<Helper> helpers;
    for (const CarName model : models)
        helpers.push_back(Helper::Of(model));
    const PerformanceHolder holder = TimeEveryLane(helpers, {CarPerformanceSubType::Stock}).table;

    for (const CarName model : models) {
        for (const CarPerformanceType distance : cars::kTimedDistances) {
            const auto* data = holder.Find(model, distance, CarPerformanceSubType::Stock);
            // An assertion, since the lines below read through the pointer; a lane that was not
            // timed ends the test here.
            ASSERT_NE(data, nullptr);
            const cars::PerformanceResult reference =
                cars::LoadCarDefinition(model).GetCarPerformance(distance);
            EXPECT_EQ(Formatted(data->bestTime, 2), Formatted(reference.time, 2))
                << fmt::format("{} {}", model, distance);
            EXPECT_EQ(Formatted(data->maxSpeed, 1), Formatted(reference.speed, 1))
                << fmt::format("{} {}", model, distance);
        }
    }
}

TEST(BalancingStrip, EveryBuildRunsFromTheRealUpgradesAndEachAddsPace)
{
    // The car is fixed, so the build is all that differs between the times. Both dereferences need
    // a build that can be made and a run that succeeds.
    const auto quarter = [](CarPerformanceSubType build) {
        return vehicle::RunStrip(*PutDataOnCar(build, CarName::A_RS5))
            ->At(vehicle::Mark::QuarterMile)
            .time;
    };
    float previous = quarter(CarPerformanceSubType::Stock);
    // Each time must beat the one before it and not just the stock one, so the builds have to stay
    // in order of growing pace.
    for (const auto build : {CarPerformanceSubType::Stage_1, CarPerformanceSubType::Stage_3,
                             CarPerformanceSubType::Stage_5, CarPerformanceSubType::Stage_5_Nos}) {
        const float seconds = quarter(build);
        EXPECT_LT(seconds, previous) << fmt::format("{}", build);
        previous = seconds;
    }
    const vehicle::Settings supercharged =
        *PutDataOnCar(CarPerformanceSubType::Stage_2_Supercharger, CarName::H_CivicTR);
    EXPECT_TRUE(supercharged.engine.induction.enabled);
    EXPECT_EQ(supercharged.engine.induction.type, vehicle::InductionType::Supercharger);
    EXPECT_GT(PutDataOnCar(CarPerformanceSubType::Stage_1_Nos, CarName::H_CivicTR)->nitro.charge,
              0);
    EXPECT_EQ(PutDataOnCar(CarPerformanceSubType::Stage_5_Final_Drive, CarName::H_CivicTR)
                  ->transmission.finalDrive,
              kStripFinalDrive);
}

TEST(BalancingStrip, NamesEachBuildsStageSystemNitroAndFinalDrive)
{
    // One build and the four facts it has to yield. The stage counts from zero, so Stage_3 is 2
    // and Stage_5 is 4, while Stock, which has no stage, is -1.
    struct Case {
        CarPerformanceSubType build;
        int stage;
        cars::CarComponentType system;
        bool nitro;
        bool finalDrive;
    };
    using cars::CarComponentType;
    using enum CarPerformanceSubType;
    // The element type is spelled out because a range-for cannot deduce it from nested braces.
    for (const Case& c : std::initializer_list<Case>{
             {Stock, -1, CarComponentType::None, false, false},
             {Stage_3, 2, CarComponentType::None, false, false},
             {Stage_1_Turbo, 0, CarComponentType::Turbo, false, false},
             {Stage_4_Procharger_Nos, 3, CarComponentType::Procharger, true, false},
             {Stage_5_Supercharger_Final_Drive, 4, CarComponentType::Supercharger, false, true},
             {Stage_5_Nos_Final_Drive, 4, CarComponentType::None, true, true}}) {
        const StageConfiguration build = DescribeConfiguration(c.build);
        EXPECT_EQ(GetStage(c.build), c.stage) << fmt::format("{}", c.build);
        EXPECT_EQ(build.system, c.system) << fmt::format("{}", c.build);
        EXPECT_EQ(build.nitro, c.nitro) << fmt::format("{}", c.build);
        EXPECT_EQ(build.finalDrive, c.finalDrive) << fmt::format("{}", c.build);
    }

    const auto& order = DefaultRunOrder();
    // The size is asserted first, as the indexes below run up to 48. The set drops duplicates, so
    // 49 entries in it as well mean that no build comes twice.
    ASSERT_EQ(order.size(), 49u);
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 49u);
    EXPECT_EQ(order[6], Stage_1_Nos);
    EXPECT_EQ(order[11], Stage_1_Turbo);
    EXPECT_EQ(order[41], Stage_5_Final_Drive);
    EXPECT_EQ(order[48], Stage_5_Nos_Final_Drive);
}

TEST(BalancingStrip, AModelWithoutATurboLeavesItsTurboLanesEmpty)
{
    using enum CarPerformanceSubType;
    const std::vector<CarPerformanceSubType> builds{Stock, Stage_1_Turbo, Stage_2_Turbo_Nos,
                                                    Stage_5_Turbo_Final_Drive, Stage_5_Nos};
    const std::vector<Helper> helpers{{.carName = CarName::A_RS5, .turbo = true},
                                      {.carName = CarName::TeslaV2, .turbo = false}};
    // Lanes are numbered by model, then by build, and a skipped one keeps its number. With five
    // builds the second model starts at 1 * 5 = 5; its turbo builds would be 6, 7 and 8, so 5 and
    // 9 remain.
    EXPECT_THAT(PlanLanes(helpers, builds),
                ElementsAre(Field(&Lane::lane, 0), Field(&Lane::lane, 1), Field(&Lane::lane, 2),
                            Field(&Lane::lane, 3), Field(&Lane::lane, 4), Field(&Lane::lane, 5),
                            Field(&Lane::lane, 9)));
    EXPECT_FALSE(Helper::Of(CarName::TeslaV2).turbo) << "an electric motor takes no turbo";
}

class BalancingStripSkips : public support::GameTest {};

// Two failures of different kinds go in: a build that cannot be made, and a car that is made but
// cannot run. Each must cost its own lane only, with an error that names the model and the build.
TEST_F(BalancingStripSkips, LeavesOutWhatCannotBeBuiltOrRunAndTimesTheRest)
{
    using enum CarPerformanceSubType;
    // An electric motor takes no turbo, whatever the list says.
    const std::vector<Helper> helpers{{.carName = CarName::TeslaV2, .turbo = true},
                                      {.carName = CarName::H_CivicTR}};
    // A stage that leaves the civic without a final drive, which no car can run on.
    const LaneBuilder broken = [](CarPerformanceSubType build, CarName model) {
        auto settings = PutDataOnCar(build, model);
        // PutDataOnCar may return no settings; that empty result is passed on as it is, so only
        // the civic's Stage_1 is spoiled.
        if (settings && model == CarName::H_CivicTR && build == Stage_1) {
            settings->transmission.finalDrive = 0;
        }
        return settings;
    };
    const StripResults results = TimeEveryLane(helpers, {Stock, Stage_1_Turbo, Stage_1}, broken);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TeslaV2 in Stage_1_Turbo"),
                                          HasSubstr("H_CivicTR in Stage_1")));
    // Three builds for the electric car, whose entry claims a turbo, and two for the civic, whose
    // entry does not, make 5. The two that fail are part of that count, so 3 are timed.
    EXPECT_EQ(results.cars, 5) << "the civic takes no turbo";
    EXPECT_EQ(results.leftOut, 2);
    const PerformanceHolder& holder = results.table;

    const auto timed = [&](CarName model, CarPerformanceSubType build) {
        return holder.Find(model, CarPerformanceType::Quarter_Mile, build) != nullptr;
    };
    EXPECT_FALSE(timed(CarName::TeslaV2, Stage_1_Turbo)) << "never timed without its turbo";
    EXPECT_FALSE(timed(CarName::H_CivicTR, Stage_1));
    EXPECT_TRUE(timed(CarName::TeslaV2, Stock));
    EXPECT_TRUE(timed(CarName::TeslaV2, Stage_1));
    EXPECT_TRUE(timed(CarName::H_CivicTR, Stock)) << "the models after a failure are timed";
    // The build keeps its row though no model was timed in it, with a dash for each of the two.
    EXPECT_THAT(holder.ExportText(CarPerformanceType::Quarter_Mile),
                HasSubstr("QuarterMile Stage_1_Turbo,-,-,"));
}

// A table with gaps: one model is timed over 60 feet only and the other over the quarter mile
// only, so an export has to fill cells with dashes. CollectData takes the speed before the time,
// while the tables print the time first.
class BalancingExport : public testing::Test {
protected:
    BalancingExport()
    {
        holder.carPerformanceSubTypes = {CarPerformanceSubType::Stock,
                                         CarPerformanceSubType::Stage_1_Turbo};
        // These halves are exact in binary, so rounding to even shows: 1.125 gives 1.12 but 1.375
        // gives 1.38, and 100.25 gives 100.2 but 100.75 gives 100.8.
        holder.CollectData(CarPerformanceType::Ft_60, CarPerformanceSubType::Stock, 100.25f, 1.125f,
                           CarName::A_RS5);
        holder.CollectData(CarPerformanceType::Ft_60, CarPerformanceSubType::Stage_1_Turbo, 100.75f,
                           1.375f, CarName::A_RS5);
        holder.CollectData(CarPerformanceType::Quarter_Mile, CarPerformanceSubType::Stock, 180, 12,
                           CarName::TeslaV2);
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ostringstream text;
        // The unnamed stream lives to the end of this statement, which is as long as its buffer is
        // needed. A file that does not open gives an empty string.
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    PerformanceHolder holder;
};

TEST_F(BalancingExport, WritesOneTableForEachDistanceWithHalvesRoundedToEven)
{
    const support::TemporaryFolder folder;
    ASSERT_TRUE(holder.ExportData(folder.Path()));
    EXPECT_EQ(Read(folder.Path() / "60ftData.csv"),
              "Name,A_RS5,TeslaV2,\n"
              "60ft Stock,1.12/100.2,-,\n"
              "60ft Stage_1_Turbo,1.38/100.8,-,\n");
    EXPECT_EQ(Read(folder.Path() / "QuarterMileData.csv"),
              "Name,A_RS5,TeslaV2,\n"
              "QuarterMile Stock,-,12/180,\n"
              "QuarterMile Stage_1_Turbo,-,-,\n");
    for (const ExportFile& file : kExportFiles) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / file.fileName)) << file.fileName;
    }
}

TEST_F(BalancingExport, SavesAndLoadsTheTableAndKeepsItWhenNothingIsSaved)
{
    engine::SaveFile save;
    PerformanceHolder loaded;
    // The save is still empty here, so this load has to report failure and change nothing.
    EXPECT_FALSE(loaded.LoadData(save));
    EXPECT_TRUE(loaded.carPerformance.empty()) << "kept as it was";

    holder.SaveData(save);
    ASSERT_TRUE(loaded.LoadData(save));
    // Comparing the exported text checks names, order and figures at once, though only as far as
    // the export rounds them.
    EXPECT_EQ(loaded.ExportText(CarPerformanceType::Ft_60),
              holder.ExportText(CarPerformanceType::Ft_60));
    EXPECT_EQ(loaded.carPerformanceSubTypes, holder.carPerformanceSubTypes);
}

class BalancingStripScene : public support::GameTest {
protected:
    /// The strip's scene with these settings, its texts and its lanes.
    engine::Object Strip(std::string_view settings)
    {
        // Doubled braces come out as single ones, and the lone pair takes the settings. The
        // inserted text is not parsed again, so callers write their own braces singly.
        return Instantiate(fmt::format(R"(
            import QtQuick
            import QtQuick3D
            import Kit
            Item {{
                Script.type: "CarPerformanceRun"
                property real laneWidth: 4
                {}
                Label {{ id: finishCarsCountText }}
                Label {{ id: timerText }}
                Label {{ id: statusText }}
                View3D {{
                    Node {{ id: spawnPointTransforms }}
                    Node {{ id: leader; objectName: "leader" }}
                }}
            }})",
                                       settings));
    }
};

TEST_F(BalancingStripScene, ShowsTheRunsThatItTimesAndTimesThemAsTheToolDoes)
{
    const engine::Object strip = Strip(R"(
        property var helpers: [{ carName: "H_CivicTR", turbo: true }]
        property var carPerformanceSubTypes: ["Stock", "Stage_3", "Stage_2_Procharger"])");
    CarPerformanceRun& run = *strip.GetComponent<CarPerformanceRun>();
    RunFrames(1);
    ASSERT_EQ(run.SpawnedCars(), 2) << "the model takes no procharger";
    EXPECT_TRUE(Shows("0/2"));

    RunSeconds(1);
    EXPECT_EQ(run.FinishedCars(), 0) << "the cars wait for the launch";
    run.SetAcceleration();
    run.Run();
    RunUntil(
        "every car is past the mile", [&] { return run.FinishedCars() == 2; }, 90);
    EXPECT_TRUE(Shows("2/2"));

    // The same two lanes timed without a scene. The comparison below has no tolerance, so both
    // ways have to arrive at identical floats.
    const PerformanceHolder expected =
        TimeEveryLane({{.carName = CarName::H_CivicTR, .turbo = true}},
                      {CarPerformanceSubType::Stock, CarPerformanceSubType::Stage_3})
            .table;
    for (const CarPerformanceType distance : cars::kTimedDistances) {
        for (const auto build : {CarPerformanceSubType::Stock, CarPerformanceSubType::Stage_3}) {
            const auto* shown = run.Results().Find(CarName::H_CivicTR, distance, build);
            const auto* timed = expected.Find(CarName::H_CivicTR, distance, build);
            ASSERT_TRUE(shown && timed) << fmt::format("{} {}", distance, build);
            EXPECT_EQ(shown->bestTime, timed->bestTime) << fmt::format("{} {}", distance, build);
            EXPECT_EQ(shown->maxSpeed, timed->maxSpeed) << fmt::format("{} {}", distance, build);
        }
    }
    EXPECT_GT(strip.Find("leader").Get<float>("z"), 1609) << "the camera's mark keeps up";
}

// A run that fails has to count as over, or the wait for all the cars would not end. It shows in
// the counter, in a note of its own and as an error, but has no result for the mile.
TEST_F(BalancingStripScene, CountsACarWhoseRunFailsAmongTheFinished)
{
    const engine::Object strip = Strip(R"(
        property var helpers: [{ carName: "H_CivicTR" }]
        property var carPerformanceSubTypes: ["Stock", "Stage_1"])");
    CarPerformanceRun& run = *strip.GetComponent<CarPerformanceRun>();
    RunFrames(1);
    run.Run();
    RunSeconds(2);
    // Its engine dies on the way, so it never gets to the mile.
    strip.GetComponentsInChildren<cars::VehicleController>().at(1)->StopEngine();
    // This wait ends only when the stalled run is given up, so its limit is far above the 90 of
    // the tests whose cars all get there.
    RunUntil(
        "both runs are over", [&] { return run.FinishedCars() == 2; }, 330);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("H_CivicTR in Stage_1")));
    EXPECT_TRUE(Shows("2/2"));
    EXPECT_TRUE(Shows("1 of them did not finish"));
    EXPECT_EQ(run.Results().Find(CarName::H_CivicTR, CarPerformanceType::One_Mile,
                                 CarPerformanceSubType::Stage_1),
              nullptr);
}

/// Has the model templates of the strip's scene, but for the civic's.
const engine::TemplateProvider kModelsButTheCivic("StripModels/", [](std::string_view name) {
    // The name arrives without the provider's prefix. The empty template plays a model that does
    // not exist; other names are passed on to the game's own folder.
    if (name == "H_CivicTR") return engine::Template();
    return engine::Template::Find(fmt::format("Cars/Model/{}", name));
});

// Three lanes are asked for: the civic in Stock, as its entry has no turbo, and the electric car
// in both builds. The first has no template and the last cannot be built, which leaves one car.
TEST_F(BalancingStripScene, LeavesOutTheCarsThatItCannotMakeAndRunsTheRest)
{
    const engine::Object strip = Strip(R"(
        property string modelFolder: "StripModels"
        property var helpers: [{ carName: "H_CivicTR" }, { carName: "TeslaV2", turbo: true }]
        property var carPerformanceSubTypes: ["Stock", "Stage_1_Turbo"])");
    CarPerformanceRun& run = *strip.GetComponent<CarPerformanceRun>();
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("H_CivicTR in Stock: no model template"),
                                          HasSubstr("TeslaV2 in Stage_1_Turbo")));
    ASSERT_EQ(run.SpawnedCars(), 1);
    EXPECT_TRUE(Shows("0/1"));

    run.Run();
    RunUntil(
        "the car is past the mile", [&] { return run.FinishedCars() == 1; }, 90);
    EXPECT_NE(run.Results().Find(CarName::TeslaV2, CarPerformanceType::One_Mile,
                                 CarPerformanceSubType::Stock),
              nullptr);
}

}  // namespace
}  // namespace tools
