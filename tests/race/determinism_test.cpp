// Two reference races whose every step is folded into a hash, so that a change that moves a race's
// result shows at once, in every build type and with either compiler.
//
// When a change is meant to move a race, run `tests_race --gtest_filter='Determinism.*'` and copy
// the hashes that its failures print into kReferences.

#include <bit>
#include <cstdint>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/owned/prepared_car.h"
#include "vehicle/strip.h"

namespace cars {
namespace {

/// The state is folded in every so many steps of kStepSeconds.
constexpr int kStepsBetweenSamples = 25;

/// Fixed inputs: a launch and shifts a little below the power peak, and the nitro at 2.5 s.
constexpr vehicle::Driver kDriver{
    .reactionTime = 0.25f, .launchRpmOffset = -400, .shiftRpmOffset = -150, .nitroTime = 2.5f};

/// FNV-1a over the bits of each value.
class BitHash {
public:
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(std::uint64_t word)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ ((word >> (8 * byte)) & 0xff)) * 1099511628211u;
        }
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 14695981039346656037u;
};

/// A half mile from the staging on: the car's whole state, its rpm and the clock at fixed steps,
/// then the time slip.
std::uint64_t RaceHash(const BoughtCar& owned)
{
    vehicle::Settings settings = RaceSettings(LoadCarDefinition(owned.carName), owned);
    vehicle::PrepareForStrip(settings, kDriver);
    vehicle::Vehicle car;
    const auto configured = car.Configure(std::move(settings));
    EXPECT_TRUE(configured) << configured.Error();

    vehicle::StripRun run(car, kDriver, {.finish = vehicle::Mark::HalfMile});
    BitHash hash;
    run.Stage();
    hash.Add(car.StateHash());
    run.Launch();
    for (long step = 1; !run.Finished(); ++step) {
        const auto stepped = run.Step();
        if (!stepped) {
            ADD_FAILURE() << stepped.Error();
            break;
        }
        if (step % kStepsBetweenSamples == 0) {
            hash.Add(car.StateHash());
            hash.Add(car.Rpm());
            hash.Add(run.Clock());
        }
    }
    for (const vehicle::Split& split : run.Slip().splits) {
        hash.Add(split.time);
        hash.Add(split.speed);
    }
    hash.Add(run.Slip().stateHash);
    return hash.Value();
}

struct Reference {
    const char* name;
    CarName model;
    UpgradeLevel level;
    std::uint64_t hash;
};

const Reference kReferences[] = {
    {"stock", CarName::A_RS5, {}, 0x28640abe07cedb1d},
    {"fully upgraded",
     CarName::A_RS5,
     {.stages = kMostStages, .system = CarComponentType::Turbo, .nitro = true},
     0x1ec691bb40936bac},
};

TEST(Determinism, ReferenceRacesKeepTheirStoredHashes)
{
    for (const Reference& reference : kReferences) {
        const std::uint64_t hash = RaceHash(PrepareCar(reference.model, reference.level));
        EXPECT_EQ(hash, reference.hash)
            << fmt::format("the {} race now hashes to {:#018x}", reference.name, hash);
    }
}

}  // namespace
}  // namespace cars
