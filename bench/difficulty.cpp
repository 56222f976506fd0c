#include "base/random.h"
#include "base/text.h"
#include "bench.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/owned/prepared_car.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "modes/model/opponents/pace.h"
#include "modes/model/race_setup/race_setup.h"
#include "race/model/race_builder.h"
#include "support/driver.h"
#include "vehicle/strip.h"

namespace bench {
namespace {

constexpr int kRaces = 120;
constexpr float kGoodSkill = 0.85f;
constexpr float kMostStages = 3;

/// Any model of the class, with the upgrades that a player has some way into it.
void EquipCarOf(cars::CarType carClass)
{
    const auto models = cars::LoadCarOverview().GetCars(carClass);
    core::Player().GetCars() = {};
    core::Player().AdNewCar(cars::PrepareCar(base::RandomElement(models).carName,
                                             {.stages = base::RandomFloat(0, kMostStages)}),
                            "BENCH", true);
}

bool WinsQuickRace(core::RaceDifficulty difficulty)
{
    using race::RaceBuilder;
    const core::RaceLength length = modes::RandomRaceLength();
    modes::SetRaceData(core::GameType::QuickRace, length, difficulty);
    return modes::PlayerSeconds(RaceBuilder::player.racerCar, length,
                                vehicle::Driver::WithSkill(kGoodSkill)) <
           modes::OpponentSeconds(RaceBuilder::opponent->racerCar, length,
                                  RaceBuilder::opponent->reactionTime);
}

void MeasureDifficulty()
{
    const support::Driver game;
    const auto difficulties = base::EnumValues<core::RaceDifficulty>();
    for (const cars::CarType carClass : cars::kCarClasses) {
        std::vector<int> wins(difficulties.size());
        for (int race = 0; race < kRaces; ++race) {
            EquipCarOf(carClass);
            for (const core::RaceDifficulty difficulty : difficulties) {
                wins[base::Index(difficulty)] += WinsQuickRace(difficulty);
            }
        }
        for (const core::RaceDifficulty difficulty : difficulties) {
            Report(base::ToLower(fmt::format("{}_{}_wins", carClass, difficulty)),
                   100.0 * wins[base::Index(difficulty)] / kRaces, "%");
        }
    }
}

const Registration kDifficulty("difficulty", "a good driver's share of quick-race wins",
                               MeasureDifficulty);

}  // namespace
}  // namespace bench
