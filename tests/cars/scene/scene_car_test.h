/*
 * Gives the scene tests a track and the means to put a car on it, fit it out and set it off.
 * Assemble builds on Spawn, and Spawn lays a bare track if there is none, so a test that wants its
 * own volumes must call LayTrack first. The race and the player's profile are shared state, which
 * the constructor sets up anew for each test.
 */
#pragma once

#include "cars/design/car_design_renderer.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/scene/asign_cars.h"
#include "cars/scene/vehicle_controller.h"
#include "core/player/player_manager.h"
#include "engine/scene/template.h"
#include "race/model/race_builder.h"
#include "support/game_test.h"

namespace cars {

/// A bare track, past the tutorial, on which real car models can be put.
class SceneCarTest : public support::GameTest {
protected:
    static constexpr auto kModel = static_cast<CarName>(2);

    SceneCarTest()
    {
        race::RaceBuilder::Clear();
        core::Player().GetProfile().tutorialComplete = true;
    }

    /// `contents` is QML for the track's node.
    void LayTrack(std::string_view contents = {})
    {
        track = Instantiate(fmt::format("import QtQuick3D\nimport Holeshot\nimport World\n"
                                        "View3D {{ Node {{ objectName: 'track'\n{} }} }}",
                                        contents))
                    .Find("track");
    }

    /// A stock car with its nose at `noseZ`.
    VehicleController& Spawn(float noseZ = 0)
    {
        if (!track) LayTrack();
        auto& vehicle = *engine::Template::Load(fmt::format("Cars/Model/{}", kModel))
                             .Instantiate<VehicleController>(track);
        // The nose lies NoseOffset ahead of the node, so the offset is taken off: with 2 and a
        // noseZ of 0 the node goes to -2. NoseZ adds it back.
        vehicle.Node().SetPosition({0, 0, noseZ - vehicle.NoseOffset()});
        return vehicle;
    }

    /// A car taken through both halves of its assembly.
    VehicleController& Assemble(const BoughtCar& car, bool player)
    {
        VehicleController& vehicle = Spawn();
        AsignCars::AsignCarBeforeCinematic(vehicle, RendererOf(vehicle), car, player);
        AsignCars::AsignCarAfterCinematic(vehicle, car, player);
        return vehicle;
    }

    static void Launch(VehicleController& vehicle)
    {
        // Automatic shifting comes first, so that one shift up is enough to set the car off.
        // Assigning the whole input also drops whatever was held before, so boost has to be set
        // after this call.
        vehicle.Tune([](vehicle::Settings& settings) { settings.transmission.automatic = true; });
        vehicle.Input() = {.throttle = 1, .shiftUp = true};
    }

    static CarDesignRenderer& RendererOf(const VehicleController& vehicle)
    {
        return *vehicle.Self().GetComponent<CarDesignRenderer>();
    }

    static float NoseZ(const VehicleController& vehicle)
    {
        return vehicle.Node().Position().z + vehicle.NoseOffset();
    }

    // Empty until LayTrack has run, which is how Spawn knows that it must lay a track itself.
    engine::Object track;
};

}  // namespace cars
