/*
 * Holds the handles through which other code reaches the parts of a car model, and sets the
 * reflections of the listed meshes when it starts. A mesh comes with the material slot, or slots,
 * to paint, because one mesh can carry several materials.
 */
#pragma once

#include <vector>

#include "cars/design/projector.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"

namespace cars {

/// Names the parts of a car model that the game recolours, hides or lights.
class CarDesignRenderer : public engine::Component {
public:
    // These three change the material slots of the given mesh and need no instance.
    static void ChangeForShowroom(const engine::Mesh& renderer);
    static void ChangeForRace(const engine::Mesh& renderer);
    static void ChangeForGarage(const engine::Mesh& renderer);

    engine::Mesh bodyMesh;
    int indexBodyMesh = 0;
    std::vector<engine::Mesh> brakeMesh;
    // One slot number for all the brake meshes; the wheels work the same way.
    int indexBrakeMesh = 0;
    std::vector<engine::Mesh> wheelsMesh;
    int indexWheelsMesh = 0;
    engine::Mesh windowGlassMesh;
    int indexWindowGlassMesh = 0;
    engine::Mesh trimOneMesh;
    // A trim may cover several slots of its mesh, and all of them get the same colour.
    std::vector<int> indexTrimOneMesh;
    engine::Mesh trimTwoMesh;
    std::vector<int> indexTrimTwoMesh;
    engine::Object nosParticleObject;
    std::vector<engine::Particles> nosParticles;
    engine::Object lightTrailObject;
    std::vector<engine::Particles> lightTrailParticles;
    Projector lights;
    Projector neon;
    engine::Object plateNumber;
    engine::Object myDiver;
    engine::Object opponentDriver;
    std::vector<engine::Particles> exhaustSmokes;
    // If this is empty, OnStart does nothing, not even to the window glass.
    std::vector<engine::Mesh> renderersToChangeReflexions;

private:
    void OnStart() override;

    SCENE_FIELDS(bodyMesh, indexBodyMesh, brakeMesh, indexBrakeMesh, wheelsMesh, indexWheelsMesh,
                 windowGlassMesh, indexWindowGlassMesh, trimOneMesh, indexTrimOneMesh, trimTwoMesh,
                 indexTrimTwoMesh, plateNumber, myDiver, opponentDriver)
    // A portrait has no effects.
    OPTIONAL_SCENE_FIELDS(nosParticleObject, nosParticles, lightTrailObject, lightTrailParticles,
                          lights, neon, exhaustSmokes, renderersToChangeReflexions)
};

}  // namespace cars
