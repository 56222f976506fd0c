/*
 * Edits records that were just read, in place, so that indexes, counts and amounts fall within
 * usable limits. Nameless enumeration values return to their defaults, numbers are clamped, and
 * choices that contradict the rest of the record are replaced. Cars need two stages:
 * RemoveUnusableCars or MakeUsable first turns away those without the parts that the repair relies
 * on, and only then may Repair run. Repair itself reports nothing; those two filters return
 * whether a car was refused or accepted.
 */
#include "core/player/save_repair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/values/value_fields.h"
#include "modes/model/career/career_opponent_names.h"
#include "online/model/betting.h"

namespace core {
namespace {

/// Far beyond any honest count, and far enough from the limit that adding cannot overflow.
constexpr int kLargestCount = 1'000'000'000;
constexpr int kLadderOpponentCount = 250;
/// 2^40, which a float holds exactly. A race pays a share of the car's value, a few hundred
/// thousand at the most, so a million races earn less: only an edited save goes beyond.
constexpr float kLargestBalance = 1'099'511'627'776;

// `lowest` must not exceed `highest`, or std::clamp is undefined, so callers that pass a size less
// one need a container that is not empty.
void Clamp(int& value, int lowest, int highest = kLargestCount)
{
    value = std::clamp(value, lowest, highest);
}

/// NaN counts as nothing.
void ClampAmount(float& amount, float highest)
{
    // NaN compares false with both limits, so std::clamp alone would let it through.
    amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, highest);
}

void RepairBalance(float& balance)
{
    ClampAmount(balance, kLargestBalance);
}

template <std::size_t Size>
void Clamp(std::array<int, Size>& values, int lowest, int highest = kLargestCount)
{
    for (int& value : values) {
        Clamp(value, lowest, highest);
    }
}

template <base::NamedEnum Enum>
bool IsKnown(Enum value)
{
    return !base::EnumName(value).empty();
}

/// Gives the record's own enumeration fields their defaults where they hold a nameless number.
template <base::Record Record>
void ResetUnknownEnums(Record& record)
{
    // Fields that are not named enumerations are skipped, nested records included, so those need a
    // call of their own, as carDesign and settings get.
    const auto reset = []<class Field>(Field& field, const Field& standard) {
        if constexpr (base::NamedEnum<Field>) {
            if (!IsKnown(field)) field = standard;
        }
    };
    const Record defaults{};
    record.WithOwnFields([&](auto&... fields) {
        defaults.WithOwnFields([&](const auto&... standards) { (reset(fields, standards), ...); });
    });
}

// What Repair(cars::BoughtCar&) relies on: a known model to take stock figures from, and at least
// one engine and one gear set for the equipped indexes to point at.
bool IsUsable(const cars::BoughtCar& car)
{
    const auto& gearSets = car.gearbox.gearboxSwaps;
    return IsKnown(car.carName) && IsKnown(car.carClass) && !car.engines.empty() &&
           !gearSets.empty() && std::ranges::all_of(gearSets, [](const cars::GearboxSwap& set) {
               return set.ForwardGearCount() > 0;
           });
}

/// Gives the model's stock figure to each value that is missing and that no car runs without.
void RestoreVitalValues(cars::BoughtCar& car)
{
    using Component = cars::CarComponentType;
    using enum cars::ValueType;
    for (const Component component : {Component::Engine, Component::Gearbox, Component::Suspension,
                                      Component::Tires, Component::Chassis}) {
        for (const cars::ValueType type :
             {Power, RPM, Inertia, Slip_Torque, Spring_Force, Length, Mass, Tires_Mass, Tires_Width,
              Force_Coefficient_Long, Force_Coefficient_Lateral, Engine_Durability,
              Gearbox_Durability, Tires_Durability}) {
            float* value = cars::ComponentFieldOf(car, component, type);
            // A null field is passed over. The comparison is false for NaN as well, so NaN is
            // replaced just as zero and negative figures are.
            if (!value || *value > 0) continue;
            const cars::BoughtCar stock = cars::LoadCarDefinition(car.carName).BuildCar({});
            *value = *cars::ComponentFieldOf(stock, component, type);
        }
    }
}

void Repair(cars::BoughtCarEngines& engine)
{
    ResetUnknownEnums(engine);
    // A value may have a name and still not be an engine, which the reset above lets through.
    if (!cars::IsEngineCode(engine.engineName))
        engine.engineName = cars::CarComponentType::StockEngine;
    if (!engine.CheckIfEngineSystemIsBought(engine.equippedEngineSystem)) {
        engine.equippedEngineSystem = cars::CarComponentType::None;
    }
    if (!engine.CheckIfEngineNitroIsBought(engine.equippedEngineNitro)) {
        engine.equippedEngineNitro = cars::CarComponentType::None;
    }
}

void Repair(cars::BoughtCar& car)
{
    ResetUnknownEnums(car);
    ResetUnknownEnums(car.carDesign);
    // IsUsable has made sure that both sizes are at least 1: three engines allow 0 to 2.
    Clamp(car.equippedEngine, 0, static_cast<int>(car.engines.size()) - 1);
    Clamp(car.gearbox.equippedGearbox, 0, static_cast<int>(car.gearbox.gearboxSwaps.size()) - 1);
    Clamp(car.fuellAmount, 0, cars::kFullTank);
    for (cars::BoughtCarEngines& engine : car.engines) {
        Repair(engine);
    }
    RestoreVitalValues(car);
}

void Repair(Inventory& inventory)
{
    for (int* count :
         {&inventory.WOFTickets, &inventory.dynoTickets, &inventory.carDiscount,
          &inventory.engineTickets, &inventory.repairCarTickets, &inventory.ticketsTournament}) {
        Clamp(*count, 0);
    }
    Clamp(inventory.gasTickets, 0);
    Clamp(inventory.lootBoxes, 0);
    Clamp(inventory.blueprints, 0);
    std::erase_if(inventory.engineDatas, [](const PlayerEngineData& stored) {
        return !IsKnown(stored.type) || stored.amount < 1;
    });
}

}  // namespace

// Run this before Repair(Cars&), which clamps indexes against sizes that must not be zero.
bool RemoveUnusableCars(Cars& cars)
{
    const std::size_t before = cars.cars.size();
    for (auto entry = cars.cars.begin(); entry != cars.cars.end();) {
        entry = IsUsable(entry->second) ? std::next(entry) : cars.cars.erase(entry);
    }
    return cars.cars.size() != before;
}

bool MakeUsable(cars::BoughtCar& car)
{
    if (!IsUsable(car)) return false;
    Repair(car);
    return true;
}

void Repair(Cars& cars)
{
    for (const auto& entry : cars.cars) {
        cars::BoughtCar& car = cars.GetCar(entry.first);
        car.VIN = entry.first;
        Repair(car);
    }
    // With no cars left the equipped VIN stays as it was, since there is no first car to fall back
    // on.
    if (!cars.cars.empty() && !cars.cars.contains(cars.equippedCar)) {
        cars.equippedCar = cars.cars.front().first;
    }
}

void Repair(Profile& profile)
{
    ResetUnknownEnums(profile);
    ResetUnknownEnums(profile.settings);
    if (profile.playerName.empty()) profile.playerName = Profile::Fresh().playerName;
    profile.playerName.resize(
        base::FirstCharacters(profile.playerName, Profile::kLongestName).size());
    RepairBalance(profile.coinsAmount);
    RepairBalance(profile.braskCoinsAmount);
    Clamp(profile.rank, 0, Profile::kLastRank);
    Clamp(profile.currentXp, 0);
    Clamp(profile.garageSpot, 1);
    Clamp(profile.perfectLaunch, 0);
    Clamp(profile.dailyReward.currentDay, 0, menu::DailyRewardPlayerData::kDayCount);
    // The upper limit is one past the last step: a value equal to kStepCount is what makes
    // CanShowAdOffer return false.
    Clamp(profile.adOfferPlayerData.current, 0, menu::AdOfferPlayerData::kStepCount);
    Repair(profile.inventory);
}

void Repair(modes::RaceSriesData& series)
{
    using modes::RaceSriesData;
    Clamp(series.currentOpponent, 0, RaceSriesData::kOpponentCount);
    // If either list has the wrong length the helpers are dropped, while the rewards stay as they
    // were read.
    if (series.helpers.size() != RaceSriesData::kOpponentCount ||
        series.rewards.size() != RaceSriesData::kRewardCount) {
        series.helpers.clear();
    }
    for (RaceSriesData::Helper& rival : series.helpers) {
        ResetUnknownEnums(rival);
        Clamp(rival.numberToExtract, 0, kLadderOpponentCount - 1);
    }
    for (modes::RaceSeriesReward& reward : series.rewards) {
        ResetUnknownEnums(reward);
    }
}

void Repair(modes::LadderData& ladder)
{
    Clamp(ladder.raceCounter, 0, kLadderOpponentCount);
}

void Repair(std::optional<modes::SpecialEventsData>& event)
{
    if (!event) return;
    ResetUnknownEnums(*event);
    Clamp(event->eventId, 0);
    Clamp(event->currentOpponent, 0, modes::SpecialEventsData::kRaceCount);
    // The stored numbers are themselves held to the array's index range: an array of 5 allows
    // values 0 to 4.
    Clamp(event->firstOpponents, 0, static_cast<int>(event->firstOpponents.size()) - 1);
    Clamp(event->lastOpponents, 0, static_cast<int>(event->lastOpponents.size()) - 1);
}

void Repair(modes::CareerData& career)
{
    constexpr int kLastTeam = modes::CareerOpponentNames::kTeamCount - 1;
    Clamp(career.raceCount, 0);
    // Must come before OpponentCount, which is asked about this team.
    Clamp(career.currentTeam, 0, kLastTeam);
    const int opponents = modes::CareerOpponentNames::OpponentCount(career.currentTeam);
    // Only in the last team may the index equal the count, as no team follows: with 5 opponents it
    // may be 5 there, but at most 4 elsewhere.
    Clamp(career.currentOpponent, 0, career.currentTeam == kLastTeam ? opponents : opponents - 1);
}

void Repair(modes::DailyBattleData& battle)
{
    // The whole battle is replaced, where ResetUnknownEnums would change one field and leave a car
    // beside a type from another battle.
    if (!IsKnown(battle.car) || !IsKnown(battle.carType)) battle = {};
    // The dealer looks the car up in its class, which a rebalanced catalogue may have changed.
    if (!battle.finishDate.empty())
        battle.carType = cars::LoadCarDefinition(battle.car).carTypes.at(0);
    Clamp(battle.lives, 0, modes::DailyBattleData::kLives);
    Clamp(battle.currentRace, 0, modes::DailyBattleData::kRaceCount);
}

void Repair(std::vector<menu::JobsDataPlayer>& jobs)
{
    // Starting from a fresh list gives one job per type in enumeration order. Types missing from
    // the save stay fresh, nameless ones vanish, and of duplicates the first is kept.
    std::vector<menu::JobsDataPlayer> all = SavedGame::FreshJobs();
    for (menu::JobsDataPlayer& job : all) {
        const auto stored = std::ranges::find(jobs, job.type, &menu::JobsDataPlayer::type);
        if (stored != jobs.end()) job = *stored;
        Clamp(job.level, 1);
    }
    jobs = std::move(all);
}

void Repair(std::optional<online::HeldStake>& stake)
{
    if (!stake) return;
    ClampAmount(stake->entry, online::Betting::kEntryFee);
    ClampAmount(stake->bets, online::Betting::kMostBets);
    if (std::optional<online::CarBeforeRace>& car = stake->car) {
        Clamp(car->fuellAmount, 0, cars::kFullTank);
        // Each part is held to its durability when it is put back.
        for (float* condition : {&car->engine, &car->gearbox, &car->tires}) {
            ClampAmount(*condition, std::numeric_limits<float>::max());
        }
    }
    // Comes last, since clamping may have brought negative or NaN amounts to 0 and left nothing to
    // hold.
    if (stake->IsEmpty()) stake.reset();
}

}  // namespace core
