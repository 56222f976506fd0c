/*
 * Translates between the names of builds and what they fit, and turns a build into the settings of
 * a car. DescribeConfiguration reads a build's stage, forced induction, nitro and final drive out
 * of its enum name, and GetStage, CanRun and PutDataOnCar all work from its answer.
 * DefaultRunOrder goes the other way, composing names and looking up their enum values. The
 * spelling of the enum names is therefore data here: renaming a build can change what it fits.
 */
#include "tools/balancing/stage_configuration.h"

#include <string_view>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/owned/workshop.h"

namespace tools {
namespace {

using cars::CarComponentType;
using cars::CarPerformanceSubType;

/// The forced-induction kinds, as the names of the builds spell them.
constexpr std::pair<std::string_view, CarComponentType> kSystemNames[] = {
    {"Turbo", CarComponentType::Turbo},
    {"Supercharger", CarComponentType::Supercharger},
    {"Procharger", CarComponentType::Procharger}};

/// The endings of the names of a stage's builds, in the run order.
constexpr std::string_view kStageFamilies[] = {"",
                                               "_Nos",
                                               "_Turbo",
                                               "_Supercharger",
                                               "_Procharger",
                                               "_Turbo_Nos",
                                               "_Supercharger_Nos",
                                               "_Procharger_Nos"};

/// The builds with the strip's final drive, in the run order.
constexpr std::string_view kFinalDriveBuilds[] = {"Stage_5_Final_Drive",
                                                  "Stage_5_Turbo_Final_Drive",
                                                  "Stage_5_Procharger_Final_Drive",
                                                  "Stage_5_Supercharger_Final_Drive",
                                                  "Stage_5_Turbo_Nos_Final_Drive",
                                                  "Stage_5_Procharger_Nos_Final_Drive",
                                                  "Stage_5_Supercharger_Nos_Final_Drive",
                                                  "Stage_5_Nos_Final_Drive"};

constexpr std::string_view kStagePrefix = "Stage_";

// The name must match an enumerator exactly, as there is no fallback value for an unknown one.
CarPerformanceSubType Named(std::string_view name)
{
    return base::EnumFromName<CarPerformanceSubType>(name).value();
}

}  // namespace

StageConfiguration DescribeConfiguration(CarPerformanceSubType subType)
{
    const std::string_view name = base::EnumName(subType);
    StageConfiguration configuration;
    // A name without the prefix, such as Stock, keeps the defaults: no stages, no system, no nitro
    // and the car's own final drive.
    if (!name.starts_with(kStagePrefix)) return configuration;
    // Exactly one character after the prefix is read, so the stage has to be a single digit.
    // Stage_5_Turbo_Nos_Final_Drive gives '5' - '0' = 5, then Turbo, nitro and the strip's final
    // drive.
    configuration.stages = name[kStagePrefix.size()] - '0';
    // None of the three names is contained in another, so the order of the table does not affect
    // the match.
    for (const auto& [systemName, system] : kSystemNames) {
        if (name.find(systemName) != std::string_view::npos) configuration.system = system;
    }
    configuration.nitro = name.find("_Nos") != std::string_view::npos;
    configuration.finalDrive = name.ends_with("_Final_Drive");
    return configuration;
}

int GetStage(CarPerformanceSubType subType)
{
    return DescribeConfiguration(subType).stages - 1;
}

const std::vector<CarPerformanceSubType>& DefaultRunOrder()
{
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const std::vector<CarPerformanceSubType> order = [] {
        std::vector<CarPerformanceSubType> builds{CarPerformanceSubType::Stock};
        // The stages run inside the family: all the plain stages come first, then all those with
        // _Nos, and so on. With five stages the list holds 1 + 8 × 5 + 8 = 49 builds.
        for (const std::string_view family : kStageFamilies) {
            for (int stage = 1; stage <= cars::kMostStages; ++stage) {
                builds.push_back(Named(fmt::format("{}{}{}", kStagePrefix, stage, family)));
            }
        }
        for (const std::string_view build : kFinalDriveBuilds)
            builds.push_back(Named(build));
        return builds;
    }();
    return order;
}

Helper Helper::Of(cars::CarName carName)
{
    const cars::BoughtCar stock = cars::LoadCarDefinition(carName).BuildCar({});
    const auto takes = [&](CarComponentType system) {
        // Each trial installs into its own copy of the stock car, so one system cannot influence
        // whether the next is accepted.
        cars::BoughtCar car = stock;
        return cars::Workshop(car).InstallSystem(system);
    };
    return {.carName = carName,
            .turbo = takes(CarComponentType::Turbo),
            .supercharger = takes(CarComponentType::Supercharger),
            .procharger = takes(CarComponentType::Procharger)};
}

bool Helper::CanRun(CarPerformanceSubType subType) const
{
    switch (DescribeConfiguration(subType).system) {
        case CarComponentType::Turbo:
            return turbo;
        case CarComponentType::Supercharger:
            return supercharger;
        case CarComponentType::Procharger:
            return procharger;
        // Builds without forced induction land here and suit every model; nitro and final drive
        // play no part in the answer.
        default:
            return true;
    }
}

base::Result<vehicle::Settings> PutDataOnCar(CarPerformanceSubType subType, cars::CarName carName)
{
    const StageConfiguration build = DescribeConfiguration(subType);
    const cars::BoughtCar car = cars::PrepareCar(
        carName,
        {.stages = static_cast<float>(build.stages), .system = build.system, .nitro = build.nitro});
    // The prepared car is asked what it really carries, since a system that was requested may not
    // have been fitted. A build that names no system skips this test.
    if (build.system != CarComponentType::None && car.GetEquipedEngineSystem() != build.system) {
        return base::Failure{fmt::format("its engine takes no {}", build.system)};
    }
    vehicle::Settings settings = cars::RaceSettings(cars::LoadCarDefinition(carName), car);
    // Set after the race settings are made, so that it replaces the final drive they came with.
    if (build.finalDrive) settings.transmission.finalDrive = kStripFinalDrive;
    return settings;
}

}  // namespace tools
