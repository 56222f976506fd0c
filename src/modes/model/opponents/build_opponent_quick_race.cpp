/*
 * Builds the opponent of a quick race by measuring it against the player's equipped car. The
 * difficulty selects a row that steers the model's class and the team, while the quick-race tables
 * supply the entries that change the stock car's values. One roll makes the whole car boosted or
 * plain, and that flag decides which entries take effect and which range they draw from. Once the
 * entries are applied, a boosted car also receives the player's kind of forced induction and
 * nitro.
 */
#include <algorithm>

#include "base/random.h"
#include "cars/model/checks/check_condition.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/cars.h"
#include "core/model/friction_type.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/opponents/first_names.h"
#include "modes/model/quick_race/quick_race_opponents.h"

namespace modes {
namespace {

using cars::BoughtCar;
using cars::CarComponentType;
using cars::ValueType;
using core::RaceDifficulty;
using RandomClass = BuildOpponent::RandomClass;

/// Who turns up at one difficulty.
struct Field {
    // Rolls up to this take the `low` class: 3 gives 30% `low` and 70% `high`, while 0 makes `low`
    // unreachable.
    int lastLowRoll;  ///< Of a roll from 1 to 10.
    RandomClass low;
    RandomClass high;
    int firstTeam;
    int lastTeam;
};

// Indexed by RaceDifficulty, so the rows must keep that enum's order.
constexpr std::array<Field, 4> kFields{{{5, RandomClass::Lower, RandomClass::Same, 0, 1},
                                        {3, RandomClass::Lower, RandomClass::Same, 2, 3},
                                        {6, RandomClass::Same, RandomClass::Upper, 4, 5},
                                        {0, RandomClass::Upper, RandomClass::Upper, 6, 9}}};

constexpr cars::EngineNitro kBoostedNitro{
    .capacity = 10, .charge = 10, .flow = 0.05f, .powerCoefficient = 2.5f};
/// Reverse, neutral and one forward gear.
constexpr std::array kSingleGear{-3.79f, 0.f, 0.6f};

const BoughtCar& PlayerCar()
{
    return core::Player().GetCars().GetCurrentCar();
}

// Accepts the ends in either order, so a range of 8 to 3 draws the same as 3 to 8.
float DrawBetween(float one, float other)
{
    return base::RandomFloat(std::min(one, other), std::max(one, other));
}

const cars::CarDefinition& DrawModel(RaceDifficulty difficulty)
{
    const auto carClass = cars::ConvertCarClass::ConvertPointsInClass(PlayerCar().GetCarPoints());
    // Boss cars are rejected and the draw is repeated. Each pass rolls the class step again, so
    // the replacement may be of another class than the rejected car. Only a car that is not a boss
    // ends the loop.
    while (true) {
        const auto& model = BuildOpponent::GetRandomOpponentCar(difficulty, carClass);
        if (!cars::CheckCondition::CheckBossCar(model.carName)) return model;
    }
}

void ApplyEntry(BoughtCar& car, const HolderOpponentValues& entry, bool boosted)
{
    const auto bonus = [&] { return DrawBetween(entry.minMax, entry.maxMax); };
    switch (entry.valueType) {
        case ValueType::RPM:
            if (boosted) car.GetEngine().rpm += bonus();
            break;
        case ValueType::Downforce:
            if (boosted) car.chassis.downforce += bonus();
            break;
        case ValueType::Final_Drive:
            // Uses `maxMax` as it stands, with no draw. A plain car is changed too, unless it is
            // 0.
            if (boosted || entry.maxMax != 0) car.gearbox.ModifyFinalDriveForAI(entry.maxMax);
            break;
        case ValueType::TrackTraction:
            if (boosted) car.frictionType = core::FrictionType::Track;
            break;
        case ValueType::SuspensionAI:
            if (boosted) car.suspension.MakeMaxUpgradeForAI();
            break;
        case ValueType::GearboxAI:
            if (boosted) {
                // The base is the best gearbox of the opponent's own model, not the player's.
                const auto best = cars::LoadCarDefinition(car.carName).GetGearboxMaxValues();
                car.gearbox.slipTorque = best.slipTorque + bonus();
                car.gearbox.shiftDuration = best.shiftDuration;
            }
            break;
        case ValueType::SpeedLimiter:
            if (!boosted) car.speedLimiter = entry.speedLimiter;
            break;
        case ValueType::ChangeGearboxGears:
            if (boosted) car.GetGearboxSwap().gears.assign(kSingleGear.begin(), kSingleGear.end());
            break;
        default:
            // Values without a case of their own are worked out from the player's car, except that
            // mass starts from the opponent's chassis.
            car.AdCarValue(entry.valueType, BuildOpponent::CalculateValueFromPlayerValue(
                                                entry, !boosted, car.GetChassisMass()));
    }
}

bool IsElectric(const BoughtCar& car)
{
    return car.GetEngineType() == CarComponentType::ElectricEngine;
}

/// An engine that cannot take the player's kind of system gets the same figures in another.
void CopyForcedInduction(BoughtCar& car, const BoughtCar& player)
{
    if (player.GetEquipedEngineSystem() == CarComponentType::None || IsElectric(car)) return;
    cars::EngineSystem system = player.GetEngine().GetEquipEngineSystem();
    system.type = player.GetEquipedEngineSystem();
    if (!car.CheckIfEngineComponentExist(system.type)) {
        // The copied figures stay and only the type changes: a turbo that the engine lacks becomes
        // a supercharger, and anything else becomes a turbo.
        system.type = system.type == CarComponentType::Turbo ? CarComponentType::Supercharger
                                                             : CarComponentType::Turbo;
    }
    // Replaces the whole collection, so the equipped type must name the single entry stored here.
    car.GetEngine().engineSystem = {{system.type, system}};
    car.GetEngine().equippedEngineSystem = system.type;
}

/// A motor takes no forced induction, so its nitro makes up for the player's.
void MatchNitro(BoughtCar& car, const BoughtCar& player)
{
    cars::EngineNitro nitro = kBoostedNitro;
    nitro.type = player.GetEquipedEngineNitro();
    if (nitro.type == CarComponentType::None) return;
    if (IsElectric(car) && player.GetEquipedEngineSystem() != CarComponentType::None) {
        // With a gain of 0.4 the coefficient rises from 2.5 to 2.9.
        nitro.powerCoefficient += player.GetEquippedPowerGain();
    }
    car.GetEngine().engineNitro = {{nitro.type, nitro}};
    car.GetEngine().equippedEngineNitro = nitro.type;
}

}  // namespace

const cars::CarDefinition& BuildOpponent::GetRandomOpponentCar(RaceDifficulty raceDifficulty,
                                                               cars::CarType carType)
{
    const Field& field = kFields.at(base::Index(raceDifficulty));
    const RandomClass step = base::RandomInt(1, 11) <= field.lastLowRoll ? field.low : field.high;
    return cars::LoadCarOverview().GetRandomCar(GetLowerOrUpper(step, carType));
}

race::Racer BuildOpponent::GenerateQuickRaceOpponent(RaceDifficulty difficulty)
{
    const QuickRaceOpponents& tables = QuickRaceOpponents::Get();
    const cars::CarDefinition& model = DrawModel(difficulty);
    BoughtCar car = model.BuildCar(GetCarDesign(model.carName, false));

    // With a percentage of 70, rolls 71 to 100 boost the car, a chance of 30%; 100 never boosts
    // and 0 always does.
    const bool boosted = base::RandomInt(1, 101) > tables.GetPercentage(difficulty);
    car.changePowerCurve = boosted;
    car.points = cars::ConvertCarClass::GetRandomClassPoints(car.carClass);
    for (const auto& entry : tables.GetOpponentValues(difficulty, PlayerCar().carClass)) {
        ApplyEntry(car, entry, boosted);
    }
    if (const std::string layout = tables.GetOpponentLayout(difficulty); !layout.empty()) {
        car.AdCarValue(ValueType::Drivetrain_Swap, 0, layout);
    }
    if (boosted) {
        CopyForcedInduction(car, PlayerCar());
        MatchNitro(car, PlayerCar());
    }

    race::Racer racer = Recruit(RandomFirstName(), std::move(car));
    const Field& field = kFields.at(base::Index(difficulty));
    racer.reactionTime = tables.GetReactionTime(difficulty);
    // The team follows the difficulty; the upper bound is excluded, hence the 1 added.
    racer.teamID = base::RandomInt(field.firstTeam, field.lastTeam + 1);
    return racer;
}

float BuildOpponent::CalculateValueFromPlayerValue(const HolderOpponentValues& values,
                                                   bool minValue, float weight)
{
    const float own = PlayerCar().GetCarValue(values.valueType).number;
    const float drawn = minValue ? DrawBetween(values.minMin, values.maxMin)
                                 : DrawBetween(values.minMax, values.maxMax);
    switch (values.valueType) {
        case ValueType::Slip_Torque:
        case ValueType::Aero_Drag_Front_Cd:
        case ValueType::Aero_Drag_Side_Cd:
            // Here the range holds final figures rather than offsets. A plain entry whose `minMin`
            // is 0 copies the player's figure instead.
            return minValue && values.minMin == 0 ? own : drawn;
        case ValueType::Mass:
            // Less mass is the advantage, so the signs are swapped: from a chassis of 1200 and a
            // draw of 50, a plain car gets 1250 and a boosted one 1150.
            return minValue ? weight + drawn : weight - drawn;
        default:
            // With an own value of 300 and a draw of 10, a plain car gets 290 and a boosted one
            // 310.
            return minValue ? own - drawn : own + drawn;
    }
}

}  // namespace modes
