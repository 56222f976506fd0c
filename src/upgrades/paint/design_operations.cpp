/*
 * Carries paint changes from the design screens to the car on show. StartPainting has to run
 * first, because it fills the carDesignRenderer that the mesh methods dereference. After that a
 * screen reaches the object through Current() and calls one method for each change; the method
 * picks the part and its material index, and AsignCars does the work. The methods are const
 * because this object stays the same, although the car in the scene does change.
 */
#include "upgrades/paint/design_operations.h"

#include "cars/scene/asign_cars.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/material_data.h"

namespace upgrades {

using cars::AsignCars;
using cars::DesignType;
using cars::MaterialType;

std::string ColorText(base::Color color)
{
    return "#" + color.RgbaHex();
}

DesignOperations& DesignOperations::Current()
{
    // A cast across to a sibling base: it works when the scene's manager derives from both
    // classes, as PaintManager does. On a reference it throws std::bad_cast if the scene has no
    // painting half, so callers never get a null.
    return dynamic_cast<DesignOperations&>(CustomisationScene::Required());
}

void DesignOperations::StartPainting(const engine::Object& model)
{
    core::Cars& owned = core::Player().GetCars();
    // Kept before anything else, since the calls below read the lights and the neon through it.
    carDesignRenderer = model.GetComponent<cars::CarDesignRenderer>();
    AsignCars::AsignCarForDesignAndMyGarage(*carDesignRenderer,
                                            *model.GetComponent<cars::VehicleController>(),
                                            &owned.GetSuspensionTune(), nullptr);
    // These are the methods that the screens use for previews, so the same rules hold at the
    // start: a car without neon has its neon object switched off here too.
    AsignLightsSticker(owned.GetLightsSticker());
    AsignNeon(owned.GetNeonIndex(), owned.GetNeonColor());
    AsignWheelParticle(owned.GetWheelParticleColor());
}

void DesignOperations::AsignBodyMaterial() const
{
    ChangeBoughtBodyMaterial(core::Player().GetCars().GetEquippedMaterialType());
}

void DesignOperations::ChangeBoughtBodyMaterial(MaterialType materialType) const
{
    // Takes the overload with a stored design, so the body gets this car's own colours for the
    // material. ChangeMaterial passes just the type instead.
    AsignCars::AsignBodyMaterial(carDesignRenderer->bodyMesh, carDesignRenderer->indexBodyMesh,
                                 core::Player().GetCars().GetBodyDesign(materialType));
}

void DesignOperations::ChangeMaterial(MaterialType materialType) const
{
    // Brakes and wheels are changed by colour alone, so a material chosen in another category is
    // ignored.
    if (designType != DesignType::Body) return;
    AsignCars::AsignBodyMaterial(materialType, carDesignRenderer->bodyMesh,
                                 carDesignRenderer->indexBodyMesh);
}

// The property names one colour of the body material and is used for the body only; brakes and
// wheels have a single colour here. In the other categories the call does nothing.
void DesignOperations::ChangeMaterialColor(base::Color color, std::string_view property) const
{
    const cars::CarDesignRenderer& car = *carDesignRenderer;
    if (designType == DesignType::Body) {
        AsignCars::ChangeMaterialColor(car.bodyMesh, car.indexBodyMesh, color, property);
    } else if (designType == DesignType::Brakes) {
        AsignCars::ChangeMaterialColor(car.brakeMesh, car.indexBrakeMesh, color);
    } else if (designType == DesignType::Wheels) {
        AsignCars::ChangeMaterialColor(car.wheelsMesh, car.indexWheelsMesh, color);
    }
}

void DesignOperations::AdNewBodyMaterial(MaterialType materialType) const
{
    // The colours come from the material on the mesh at this moment, so that the player's changes
    // are kept. The car must therefore be showing materialType already, or its property names
    // would be asked of a different material.
    const engine::Material shown =
        carDesignRenderer->bodyMesh.MaterialAt(carDesignRenderer->indexBodyMesh);
    cars::CarDesignData paint{.materialType = materialType,
                              .properties = MaterialData::Get().GetColorProperties(materialType)};
    // Colours are added in the order of the properties, so colors[i] belongs to properties[i]: two
    // properties give two texts, each in the form that ColorText writes.
    for (const std::string& property : paint.properties) {
        paint.colors.push_back(ColorText(shown.Color(property)));
    }
    core::Player().GetCars().AdNewBodyMaterial(paint);
}

void DesignOperations::AsignGlassWindow(float value) const
{
    AsignCars::AsignWindScreen(carDesignRenderer->windowGlassMesh,
                               carDesignRenderer->indexWindowGlassMesh, value);
}

void DesignOperations::AsignPlateNumber(const std::string& text) const
{
    AsignCars::AsignPlateNumber(carDesignRenderer->plateNumber, text);
}

void DesignOperations::AsignTrim(bool trimOne, std::string_view color) const
{
    const cars::CarDesignRenderer& car = *carDesignRenderer;
    // One flag picks both the mesh and the material index, which must come from the same trim.
    AsignCars::AsignTrimMaterial(trimOne ? car.trimOneMesh : car.trimTwoMesh,
                                 trimOne ? car.indexTrimOneMesh : car.indexTrimTwoMesh, color);
}

void DesignOperations::AsignNitroColor(std::string_view color) const
{
    AsignCars::AsignParticlesColor(carDesignRenderer->nosParticles, color);
}

void DesignOperations::AsignLightTrailColor(std::string_view color) const
{
    AsignCars::AsignParticlesColor(carDesignRenderer->lightTrailParticles, color);
}

void DesignOperations::AsignWheelParticle(std::string_view color) const
{
    // These particles belong to the scene and not to the car's renderer, so this works on the
    // member that the scene fills in.
    AsignCars::AsignParticlesColor(wheelParticle, color);
}

void DesignOperations::AsignLightsSticker(int index) const
{
    AsignCars::AsingLightsProjector(carDesignRenderer->lights, index);
}

void DesignOperations::AsignNeon(int index, std::string_view color) const
{
    AsignCars::AsignNeonPorjector(carDesignRenderer->neon, index, color);
    // Going from no neon to a style lights the object in the same call, and going back hides it.
    // AsignNeonColor leaves this state alone.
    carDesignRenderer->neon.SetActive(index != AsignCars::kNoNeon);
}

void DesignOperations::AsignNeonColor(std::string_view color) const
{
    AsignCars::AsignNeonColor(carDesignRenderer->neon, color);
}

}  // namespace upgrades
