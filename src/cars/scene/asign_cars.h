#pragma once

#include "cars/design/asign_design.h"

namespace cars {

class VehicleController;
struct BoughtCar;
struct SuspensionTune;

/// Turns a car model in a scene into a particular owned car. It keeps no state.
class AsignCars : public AsignDesign {
public:
    /// When a race spawns the car: its looks, and the settings that the roll-in leaves alone.
    static void AsignCarBeforeCinematic(VehicleController& vehicle,
                                        const CarDesignRenderer& carDesignRenderer,
                                        const BoughtCar& car, bool player);
    /// At the start line: the car's own engine, clutch, final drive and tyres.
    static void AsignCarAfterCinematic(VehicleController& vehicle, const BoughtCar& car,
                                       bool isPlayer);
    /// Both at once, for a car that does not roll in.
    static void AsignCarForRace(VehicleController& vehicle,
                                const CarDesignRenderer& carDesignRenderer, const BoughtCar& car,
                                bool player);

    /// For a car on show. Without a design it gets that of the player's equipped car.
    static void AsignCarForDesignAndMyGarage(const CarDesignRenderer& carDesignRenderer,
                                             VehicleController& vehicle,
                                             const SuspensionTune* suspensionTune,
                                             const CarDesign* carDesign);
    static void AsignPlayerDesignCar(const CarDesignRenderer& carDesignRenderer);

    /// Sets the caster angle and nothing else.
    static void AsignSuspensionTuneVisual(VehicleController& vehicle,
                                          const SuspensionTune& suspensionTune);
};

}  // namespace cars
