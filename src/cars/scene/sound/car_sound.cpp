/*
 * Translates a car's parts into the Mix that its EngineSynthesiser plays. For a race, the mix is
 * first silenced and then filled in, from the equipped stages for the player or from fixed,
 * quieter figures for an opponent. For the dealer, the stock figures of the definition are used.
 * Nothing is played from here: the synthesiser picks the mix up at the end of the frame.
 */
#include "cars/scene/sound/car_sound.h"

#include "base/log.h"
#include "cars/model/definition/car_definition.h"
#include "cars/scene/sound/engine_synthesiser.h"
#include "cars/scene/stage_table.h"
#include "core/player/player_manager.h"

namespace cars {
namespace {

using vehicle::sound::Mix;

constexpr float kPlayerVolume = 0.75f;
constexpr float kOpponentVolume = 0.25f;
constexpr float kOpponentTurboVolume = 0.08f;
constexpr float kOpponentSuperchargerVolume = 0.04f;
constexpr float kStraightCutVolume = 0.25f;

constexpr StageTable kTurboVolume{0.2f, {0.25f, 0.3f, 0.35f, 0.4f, 0.45f}};
constexpr StageTable kSuperchargerVolume{0.1f, {0.12f, 0.15f, 0.17f, 0.2f, 0.22f}};
constexpr StageTable kMidBoost{0.8f, {0.8f, 1, 1.2f, 1.35f, 1.5f}};
constexpr StageTable kAggressiveness{0.15f, {0.15f, 0.35f, 0.5f, 0.75f, 1}};

int Stage(const BoughtCar& car, CarComponentType component, PartType part)
{
    return car.GetPartStageData(component, part).equippedStage;
}

void SetInduction(Mix& mix, CarComponentType system, float turboVolume, float superchargerVolume)
{
    // A procharger is heard through the turbo channel. For a system of no listed kind neither
    // channel is written, so callers start from a fresh mix.
    if (system == CarComponentType::Turbo || system == CarComponentType::Procharger)
        mix.turbo = turboVolume;
    if (system == CarComponentType::Supercharger) mix.supercharger = superchargerVolume;
}

/// The stage that a forced-induction system is heard at. A turbo's case and wheel must match.
int InductionStage(const BoughtCar& car, CarComponentType system)
{
    if (system == CarComponentType::Turbo) {
        const int stage = Stage(car, system, PartType::Turbo_Case);
        // A mismatch gives -1, which StageTable::At answers with the stock figure: a case at stage
        // 3 with a wheel at stage 2 sounds at 0.2, while two parts at stage 3 give 0.4.
        return stage == Stage(car, system, PartType::Turbo_Wheel) ? stage : -1;
    }
    if (system == CarComponentType::Supercharger && !car.FindParts(system)) {
        base::log::Error("Sunet Pulley {}, Motor: {}", car.carName, car.GetEngineName());
    }
    return Stage(car, system, PartType::Pulley);
}

}  // namespace

REGISTER_COMPONENT(CarSound);

void CarSound::SetSound(const BoughtCar& car, bool player)
{
    // This resets the whole mix, so nothing of an earlier car lingers, and it is also what leaves
    // the car silent when the early return for the sound setting is taken.
    StopSound();
    if (!core::Player().GetProfile().settings.sfx) return;

    Mix& mix = main->mix;
    mix.volume = player ? kPlayerVolume : kOpponentVolume;
    if (player) {
        SetPlayerUpgrades(car);
    } else {
        mix.windNoise = false;
        SetInduction(mix, car.GetEquipedEngineSystem(), kOpponentTurboVolume,
                     kOpponentSuperchargerVolume);
    }
}

void CarSound::SetPlayerUpgrades(const BoughtCar& car)
{
    Mix& mix = main->mix;
    const CarComponentType system = car.GetEquipedEngineSystem();
    const int induction = InductionStage(car, system);
    SetInduction(mix, system, kTurboVolume.At(induction), kSuperchargerVolume.At(induction));

    // An electric car has its volume and induction by now; the figures below keep the defaults of
    // a fresh mix.
    if (car.GetEngineType() == CarComponentType::ElectricEngine) return;
    // Here the owned car has a combustion engine but the synthesiser was laid out as an electric
    // one. The mismatch is logged, and the combustion figures are left out.
    if (main->IsElectric()) {
        base::log::Error("Masina: {}\n\nMotor: {}\n\nTurbina: {}\n\nPlayer: True", car.carName,
                         car.GetEngineName(), system);
        return;
    }
    // The camshaft decides two figures: stage 3 gives an aggressiveness of 0.75 without shake,
    // stage 4 gives 1 with shake.
    const int camshaft = Stage(car, CarComponentType::TopEnd, PartType::Camshaft);
    mix.midBoost = kMidBoost.At(Stage(car, CarComponentType::Exahust, PartType::Downpipe));
    mix.aggressiveness = kAggressiveness.At(camshaft);
    mix.shake = camshaft == StageTable::kTopStage;
    if (Stage(car, CarComponentType::Gearbox, PartType::Shifter) == StageTable::kTopStage) {
        mix.gearbox = kStraightCutVolume;
    }
}

void CarSound::SetSound(const CarDefinition& car)
{
    // Assigning a whole Mix returns the unnamed figures to their defaults, so no StopSound is
    // needed first. The player's sound setting is not consulted on this path.
    main->mix = {.volume = kPlayerVolume};
    SetInduction(main->mix, car.systemInstall, kTurboVolume.stock, kSuperchargerVolume.stock);
    if (car.engineType == CarComponentType::ElectricEngine) return;
    main->mix.midBoost = kMidBoost.stock;
    main->mix.aggressiveness = kAggressiveness.stock;
}

void CarSound::StopSound()
{
    main->mix = {.volume = 0};
}

}  // namespace cars
