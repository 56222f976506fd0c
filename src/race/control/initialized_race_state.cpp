/*
 * Puts the cars on the track, connects them to the race and waits for the moment to start the
 * cinematic. EnterState takes the solo or the online path, and both use Enter for the set-up that
 * the sides share. AsignPlayer and AsingOpponent store the resulting racer in the controller and
 * then connect the car's track reports to it. After that UpdateState counts a delay down; online
 * it first waits for the cars of all players, and the room's master gives the signal.
 */
#include "cars/design/car_design_renderer.h"
#include "cars/model/owned/car_settings.h"
#include "cars/scene/asign_cars.h"
#include "cars/scene/detect_performance_collision.h"
#include "cars/scene/sound/car_sound.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/scene/scenes.h"
#include "race/cameras/race_camera_and_length.h"
#include "race/control/instantiate_car.h"
#include "race/control/race_controller.h"
#include "race/control/race_room.h"
#include "race/hud/car_dashboard.h"
#include "race/hud/race_ui.h"
#include "race/hud/race_views.h"
#include "race/model/race_builder.h"
#include "race/model/views.h"

namespace race {
namespace {

constexpr float kSpawnWheelLoad = 100;

bool HasNitro(const cars::BoughtCar& car)
{
    return car.GetEquipedEngineNitro() != cars::CarComponentType::None;
}

/// The set-up that both sides share. The car stands in neutral with its clutch open.
RaceCompetitor Enter(std::string name, cars::VehicleController& car, const cars::BoughtCar& record,
                     bool player)
{
    RaceCompetitor racer{.competitorName = std::move(name),
                         .vehicleController = &car,
                         .carDesignRenderer = car.Self().GetComponent<cars::CarDesignRenderer>(),
                         .carSound = car.Self().GetComponentInChildren<cars::CarSound>()};
    // A car without a sound is accepted and stays silent. The design renderer is different: it is
    // dereferenced below, so the car must carry one.
    if (racer.carSound) racer.carSound->SetSound(record, player);
    cars::AsignCars::AsignCarBeforeCinematic(car, *racer.carDesignRenderer, record, player);
    car.Input().clutch = 0;
    car.Tune([&](vehicle::Settings& settings) {
        settings.wheels.maxLoad = kSpawnWheelLoad;
        settings.wheels.preset = cars::FrictionPresetOf(record.frictionType);
        settings.clutch.automatic = false;
        settings.transmission.automatic = false;
    });
    return racer;
}

void ListenToTrack(const cars::VehicleController& car, bool player, cars::RaceReports reports)
{
    car.Self().GetComponent<cars::DetectPerformanceCollision>()->InitializedForRace(
        player, std::move(reports));
}

void ApplyOpponentTraits(vehicle::Settings& settings, const cars::BoughtCar& record)
{
    // The limit is worked out from the settings as Enter left them, before the power curve is
    // replaced.
    if (record.speedLimiter) settings.speedLimit = cars::GearedSpeedLimit(settings);
    if (record.changePowerCurve) settings.engine.powerCurve = cars::BoostedPowerCurve();
    // This depends on the race alone, so over a mile it applies to the opponent whatever its
    // record says.
    if (RaceBuilder::raceLength == core::RaceLength::One_Mile) {
        settings.aerodynamics.simulateDownforce = false;
    }
}

}  // namespace

void InitializedRaceState::EnterState(RaceController& controller)
{
    // True means that the needed cars are in place and the state goes on. On false the updates are
    // stopped before the other scene is loaded, so no countdown can start a cinematic with a car
    // missing.
    if (RaceBuilder::IsOnline() ? Multiplayer(controller) : SinglePlayer(controller)) return;
    stopUpdate = true;
    // The hub needs a car, which a player in the tutorial does not own yet.
    const bool ownsCar = core::Player().GetProfile().tutorialComplete;
    engine::scenes::Load(ownsCar ? core::SceneNames::MAIN_SCENE : core::SceneNames::BOOT_SCENE);
}

bool InitializedRaceState::SinglePlayer(RaceController& controller)
{
    const auto playerCar = InstantiateCar::Required().InstantiatePlayer();
    if (!playerCar) return false;
    AsignPlayer(*playerCar, controller);
    // A race without an opponent is complete at this point. Where one is set, a failure to create
    // its car fails the whole entry, though the player has already been assigned.
    if (!RaceBuilder::opponent) return true;

    const auto opponentCar = InstantiateCar::Required().InstantiateOpponent();
    if (opponentCar) AsingOpponent(*opponentCar, controller);
    return static_cast<bool>(opponentCar);
}

bool InitializedRaceState::Multiplayer(RaceController& controller)
{
    RaceRoom* room = RaceController::Room();
    // No room counts as a failure, as a missing car does. Only the player's own car is created on
    // this path.
    if (!room) return false;
    ShowRaceView(race::views::WaitingForOpponents);
    const auto car = InstantiateCar::Required().InstantiateMultiplayerVehicle(*room);
    if (car) AsignPlayer(*car, controller);
    return static_cast<bool>(car);
}

void InitializedRaceState::UpdateState(RaceController& controller)
{
    if (stopUpdate) return;
    if (RaceBuilder::IsOnline()) return WatchRoom(controller);
    if (CountDelayDown()) controller.SwitchToCinematic();
}

void InitializedRaceState::WatchRoom(RaceController& controller)
{
    RaceRoom* room = RaceController::Room();
    // The count includes this player, so 1 means that nobody else is left. stopUpdate then makes
    // sure the departure is reported once and not on each update.
    if (!room || room->PlayerCount() <= 1) {
        stopUpdate = true;
        controller.HandlerOpponentLeft();
    } else if (!allPlayersIsSpawn) {
        // The update that finds everybody spawned does no counting; the delay starts to run on the
        // next one.
        allPlayersIsSpawn = InstantiateCar::Required().CheckIfAllPlayerIsSpawed();
    } else if (room->IsMaster() && CountDelayDown()) {
        // Only the master's delay runs down, because the test for the master comes first in the
        // condition. A player who becomes master later therefore still has the whole delay ahead.
        room->SendStartCinematicRPC();
    }
}

// Returns true once, on the call that crosses zero: with 0.02 left and a step of 0.03 the delay
// becomes -0.01 and the answer is true, and the next call stops at the first test. A delay that
// starts at zero or below never gives true.
bool InitializedRaceState::CountDelayDown()
{
    if (delaySwitchToCinematic <= 0) return false;
    delaySwitchToCinematic -= engine::time::Delta();
    return delaySwitchToCinematic <= 0;
}

void InitializedRaceState::AsignPlayer(cars::VehicleController& car, RaceController& controller)
{
    const cars::BoughtCar& record = RaceBuilder::player.racerCar;
    // The racer is stored before the reports are connected, because they reach it through
    // controller.player when they fire.
    controller.player = Enter(core::Player().GetProfile().playerName, car, record, true);

    RaceCameraAndLength& cameras = *controller.raceCameraAndLength;
    cameras.SetFollowAndLookAt(car.Node());
    const auto markSixtyFeet = [&controller](float speed) {
        controller.SetRacePerformance(cars::CarPerformanceType::Ft_60, speed);
    };
    ListenToTrack(
        car, true,
        {.train = {&controller, &RaceController::StartTrain},
         .arrivedAtStart = {&controller, [&] { controller.player.CarHasArrivedAtFinish(); }},
         .finish = {&controller, &RaceController::FinishRace},
         .sixtyFeet = {&controller, markSixtyFeet},
         .closeToFinishFreeze = {&cameras, &RaceCameraAndLength::ChangeFinishCameraWithFreeze},
         .closeToFinish = {&cameras, &RaceCameraAndLength::ChangeFinishLookAtCamera}});

    RaceUI::Required().Dashboard().SetVehicleController(car, HasNitro(record));
}

void InitializedRaceState::AsingOpponent(cars::VehicleController& car, RaceController& controller)
{
    // The caller must make sure that an opponent is set, as value() throws without one.
    const Racer& racer = RaceBuilder::opponent.value();
    if (RaceBuilder::IsOnline()) {
        // An online opponent's car doesn't come from InstantiateOpponent, which would have given
        // it a sound and a spawn point, so both are added here. The sound must be there before
        // Enter, which looks for it among the car's children.
        InstantiateCar::InstantiateCarSoundForMultiplayerOpponent(car.Self());
        InstantiateCar::Required().SetPosition(car);
    }
    controller.opponent = Enter(racer.racerName, car, racer.racerCar, false);
    controller.opponentHasNitro = HasNitro(racer.racerCar);
    car.Tune([&](vehicle::Settings& settings) { ApplyOpponentTraits(settings, racer.racerCar); });
    // The reports for sixty feet and for the close finish are left out, so the opponent's car sets
    // no such time and moves no camera.
    ListenToTrack(
        car, false,
        {.train = {&controller, &RaceController::StartTrain},
         .arrivedAtStart = {&controller, [&] { controller.opponent->CarHasArrivedAtFinish(); }},
         .finish = {&controller, &RaceController::OpponentFinishRace}});
}

}  // namespace race
