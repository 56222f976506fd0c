// Expands the opponents of the quick race, the ladder, the daily battle and the special events.

#include <algorithm>

#include "cars/model/checks/check_condition.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/prepared_car.h"
#include "engine/scene/assets.h"
#include "forge/definitions/modes/mode_tables.h"
#include "forge/definitions/modes/paced_car.h"
#include "modes/model/daily_battle/daily_battle_rules.h"
#include "modes/model/ladder/ladder_opponents.h"
#include "modes/model/opponents/first_names.h"
#include "modes/model/special_events/special_events.h"

namespace forge {
namespace {

using cars::CarName;
using cars::CarType;

constexpr int kSecondsPerMinute = 60;
/// Shares no factor with the length of a list, so that stepping by it visits every entry.
constexpr int kStride = 37;

// An empty cell gives a reaction time of 0 to 0.
modes::ReactionTime ReactionOf(const base::TableRow& row)
{
    const Range seconds = RangeOf(row, "reaction");
    return {seconds.from, seconds.to};
}

/// The same name for the same number, and none twice among neighbours.
const std::string& NameFor(int number)
{
    // Consecutive numbers take turns through the categories, and each full round moves kStride
    // entries on within a category. With 4 categories of 50 names, number 9 gives category 1 and
    // entry 2 * 37 % 50 = 24. The number must not be negative.
    const auto& categories = modes::FirstNames::Get().categories;
    const auto& names = categories[number % categories.size()];
    return names[number / categories.size() * kStride % names.size()];
}

// One category for each row. Their order matters, since NameFor picks the category by its place.
modes::FirstNames ProvideFirstNames(std::string_view)
{
    modes::FirstNames names;
    for (const base::TableRow& row : LoadModeTable("first_names")) {
        names.categories.push_back(row.Get<std::vector<std::string>>("names"));
    }
    return names;
}

// Joins one row of values with one class. Power is written as a percentage of the class's
// kilowatts and other values as they are: 80 to 120 with 200 plain kilowatts gives 160 to 240.
modes::HolderOpponentValues ExpandEntry(const base::TableRow& row, const base::TableRow& carClass)
{
    const auto valueType = row.Get<cars::ValueType>("value");
    const bool isPower = valueType == cars::ValueType::Power;
    const float plainUnit = isPower ? carClass.Get<float>("plainKilowatts") / 100 : 1;
    const float boostUnit = isPower ? carClass.Get<float>("boostKilowatts") / 100 : 1;
    const Range plain = RangeOf(row, "plain");
    const Range boosted = RangeOf(row, "boosted");
    // The names ending in Min hold the two ends of the plain range, and those ending in Max the
    // ends of the boosted one.
    return {.valueType = valueType,
            .minMin = plain.from * plainUnit,
            .maxMin = plain.to * plainUnit,
            .minMax = boosted.from * boostUnit,
            .maxMax = boosted.to * boostUnit};
}

modes::OpponentDataForBuild ExpandDifficulty(const base::TableRow& difficulty)
{
    modes::OpponentDataForBuild data{.percentageMin = difficulty.GetInRange("plain", 0, 100),
                                     .reactionTime = ReactionOf(difficulty),
                                     .haveTraction = difficulty.Has("layouts")};
    // The cell lists the chances in the order AWD, FWD, RWD. Without it, haveTraction stays false
    // and no chances are read.
    if (data.haveTraction) {
        const auto chances = difficulty.Get<std::vector<int>>("layouts");
        data.chanceAWD = chances.at(0);
        data.chanceFWD = chances.at(1);
        data.chanceRWD = chances.at(2);
    }
    // Rows are matched to kClasses by position, so this table must list the classes in the same
    // order.
    const base::Table classes = LoadModeTable("classes");
    for (const base::TableRow& row : LoadModeTable("quick_race_values")) {
        if (row.Text("difficulty") != difficulty.Text("difficulty")) continue;
        // Each row of values serves every class, scaled by that class's own row.
        for (std::size_t rank = 0; rank < std::size(data.kClasses); ++rank) {
            (data.*data.kClasses[rank]).push_back(ExpandEntry(row, classes.at(rank)));
        }
    }
    return data;
}

modes::QuickRaceOpponents ProvideQuickRace(std::string_view)
{
    modes::QuickRaceOpponents opponents;
    // The index is the difficulty's enum number, so kByDifficulty must follow the order of the
    // enum. ForEachDifficulty throws if a difficulty has no row, so none is left unfilled.
    ForEachDifficulty([&](const base::TableRow& difficulty, std::size_t index) {
        opponents.*modes::QuickRaceOpponents::kByDifficulty[index] = ExpandDifficulty(difficulty);
    });
    return opponents;
}

// The stock quarter-mile time in seconds, so a larger figure means a slower car.
float StockPace(CarName model)
{
    return cars::LoadCarDefinition(model)
        .GetCarPerformance(cars::CarPerformanceType::Quarter_Mile)
        .time;
}

/// The models of a class that anyone could own, slowest first.
std::vector<CarName> OrdinaryModels(CarType carClass)
{
    std::vector<CarName> models;
    for (const cars::CatalogueEntry& entry : cars::LoadCarOverview().GetCars(carClass)) {
        // Leaves out the bosses' cars and those that are won in the daily battle.
        if (!cars::CheckCondition::CheckBossCar(entry.carName) &&
            !cars::LoadCarDefinition(entry.carName).dailyBattle) {
            models.push_back(entry.carName);
        }
    }
    // The longest time comes first. The sort is stable, so models with equal times keep the
    // catalogue's order and the ladder comes out the same each time.
    std::ranges::stable_sort(models, std::greater(), StockPace);
    return models;
}

/// Each band goes through its class's models from the slowest to the quickest. Neighbours are a
/// few models apart, so that no model comes twice running.
modes::LadderOpponents ProvideLadder(std::string_view)
{
    constexpr int kBandSize = modes::LadderOpponents::kBandSize;
    constexpr int kSpread = 3;
    modes::LadderOpponents ladder;
    for (const base::TableRow& row : LoadModeTable("classes")) {
        const Range paces{row.Get<float>("slowest"), row.Get<float>("fastest")};
        const std::vector<CarName> models = OrdinaryModels(row.Get<CarType>("class"));
        for (int place = 0; place < kBandSize; ++place) {
            // Counts on through all the bands, so names and designs do not start again with each
            // class.
            const int number = static_cast<int>(ladder.values.size());
            // Rises slowly through the models and stops kSpread - 1 short of the last index, which
            // leaves room for the offset of 0 to 2 added below. With 12 models and a band of 20,
            // place 10 has a trend of 5 and an offset of 31 % 3 = 1, so it takes model 6. A class
            // needs at least kSpread models.
            const auto trend = (models.size() - kSpread + 1) * place / kBandSize;
            // The divisor is one less than the band's size, so that the first place gets exactly
            // the slowest pace and the last exactly the fastest.
            ladder.values.push_back(
                PrepareOpponent({.name = NameFor(number),
                                 .model = models.at(trend + (kBandSize + 1 + place) % kSpread),
                                 .pace = paces.At(static_cast<float>(place) / (kBandSize - 1)),
                                 .design = number}));
        }
    }
    return ladder;
}

// The prizes come from the car definitions and not from the table, which gives only the reaction
// times, in the order of its rows.
modes::DailyBattleTables ProvideDailyBattle(std::string_view)
{
    modes::DailyBattleTables tables;
    for (const cars::CatalogueEntry& entry : cars::LoadCarOverview().GetCars(CarType::Any)) {
        if (cars::LoadCarDefinition(entry.carName).dailyBattle) {
            // A prize is listed under the first of its classes, so it must have one.
            tables.carToWin.push_back({entry.carName, entry.carTypes.front()});
        }
    }
    for (const base::TableRow& row : LoadModeTable("daily_battle")) {
        tables.reactionTimes.push_back(ReactionOf(row));
    }
    return tables;
}

/// Built with the shop's parts alone, because the player may come to own it.
modes::GenericOpponentValues PrizeOpponent(std::string name, CarName model, float stages)
{
    // Captures by value, because the car may be built after this function has returned.
    const auto build = [=] {
        return cars::PrepareCar(model, {.stages = stages},
                                cars::OpponentsDesign::Get().GetDesign(model, true));
    };
    return {model, std::move(name), modes::LazyCar(build)};
}

// Delay and duration are written in minutes and kept in seconds; a delay of 0 also turns withDelay
// off. The points cell holds the minimum, then the maximum.
modes::SpecialEvents ExpandEvent(const base::TableRow& row, int nameNumber)
{
    const auto points = row.Get<std::vector<int>>("points");
    modes::SpecialEvents event{.eventName = row.Text("name"),
                               .withDelay = row.Get<int>("delay") > 0,
                               .delayDuration = row.Get<int>("delay") * kSecondsPerMinute,
                               .eventDuration = row.Get<int>("duration") * kSecondsPerMinute,
                               .minPoints = points.at(0),
                               .maxPoints = points.at(1)};
    const auto models = row.Get<std::vector<CarName>>("cars");
    for (std::size_t i = 0; i < models.size(); ++i) {
        // Spreads the paces evenly from the first car to the last: with five cars and paces of 14
        // to 12, the third has a share of 0.5 and a pace of 13. The row must list two cars or
        // more, as the divisor is their count less one.
        const float share = static_cast<float>(i) / static_cast<float>(models.size() - 1);
        event.firstEightOpponents.push_back(
            PrepareOpponent({.name = NameFor(nameNumber++),
                             .model = models[i],
                             .pace = RangeOf(row, "paces").At(share)}));
    }
    // The name numbers carry on from the opponents above, so the prizes' drivers do not start the
    // same names again.
    for (const CarName prize : row.Get<std::vector<CarName>>("prizes")) {
        event.lastOpponents.push_back(
            PrizeOpponent(NameFor(nameNumber++), prize, row.Get<float>("prizeStages")));
    }
    return event;
}

std::vector<modes::SpecialEvents> ProvideEvents(std::string_view)
{
    std::vector<modes::SpecialEvents> events;
    for (const base::TableRow& row : LoadModeTable("special_events")) {
        // Starts the events' name numbers at 37, 74 and so on. An event with ten opponents uses 37
        // to 46, and up to 37 of them fit before the numbers reach the next event's.
        events.push_back(ExpandEvent(row, static_cast<int>(events.size() + 1) * kStride));
    }
    return events;
}

// The ladder and the special events take their names from this asset through NameFor.
const engine::AssetProvider<modes::FirstNames> kFirstNames("FirstNames", ProvideFirstNames);
const engine::AssetProvider<modes::QuickRaceOpponents> kQuickRace("QuickRaceOpponents",
                                                                  ProvideQuickRace);
const engine::AssetProvider<modes::LadderOpponents> kLadder("LadderOpponents", ProvideLadder);
const engine::AssetProvider<modes::DailyBattleTables> kDailyBattle("DailyBattle",
                                                                   ProvideDailyBattle);
const engine::AssetProvider<std::vector<modes::SpecialEvents>> kEvents("SpecialEvents",
                                                                       ProvideEvents);

}  // namespace
}  // namespace forge
