#pragma once

namespace cars {

class CarDesignRenderer;
class VehicleController;
struct BoughtCar;
struct SuspensionTune;

/// Turns a car model in a scene into a particular owned car. It keeps no state.
class AsignCars {
public:
    /// When a race spawns the car: its looks, and the settings that the roll-in leaves alone.
    static void AsignCarBeforeCinematic(VehicleController& vehicle,
                                        CarDesignRenderer& carDesignRenderer, const BoughtCar& car,
                                        bool player);
    /// At the start line: the car's own engine, clutch, final drive and tyres.
    static void AsignCarAfterCinematic(VehicleController& vehicle, const BoughtCar& car,
                                       bool isPlayer);
    /// Both at once, for a car that does not roll in.
    static void AsignCarForRace(VehicleController& vehicle, CarDesignRenderer& carDesignRenderer,
                                const BoughtCar& car, bool player);

    /// Sets the caster angle and nothing else.
    static void AsignSuspensionTuneVisual(VehicleController& vehicle,
                                          const SuspensionTune& suspensionTune);
};

}  // namespace cars
