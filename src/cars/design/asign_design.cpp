/*
 * Paints a car model from a stored design. AsignDesignCar walks through the parts named by a
 * CarDesignRenderer and hands each to the method for its kind, which parses the colour text and
 * writes it to a material slot, a particle system or a projector. Lights and neon go through
 * ShowSticker instead, which looks up a numbered picture. The methods keep no state of their own,
 * so a part can also be repainted alone.
 */
#include "cars/design/asign_design.h"

#include <fmt/format.h>

namespace cars {
namespace {

void ShowSticker(const Projector& projector, std::string_view folder, int index)
{
    // Index 3 in the folder "Neon" gives "Cars/Neon/3". The picture is looked up first, so that an
    // unknown index leaves the projector with the one it has.
    const std::string path = fmt::format("Cars/{}/{}", folder, index);
    if (engine::FindPicture(path)) projector.SetPicture(path);
}

}  // namespace

void AsignDesign::AsignDesignCar(const CarDesignRenderer& car, const CarDesign& carDesign,
                                 bool electricEngine)
{
    AsignBodyMaterial(car.bodyMesh, car.indexBodyMesh, carDesign.GetBodyDesign());
    AsignMultipleMeshMaterials(car.brakeMesh, car.indexBrakeMesh, carDesign.brake.FirstColor());
    AsignMultipleMeshMaterials(car.wheelsMesh, car.indexWheelsMesh, carDesign.wheels.FirstColor());
    AsignWindScreen(car.windowGlassMesh, car.indexWindowGlassMesh, carDesign.windScreenValue);
    AsignPlateNumber(car.plateNumber, carDesign.plateNumber);
    AsignTrimMaterial(car.trimOneMesh, car.indexTrimOneMesh, carDesign.colorTrimOne);
    AsignTrimMaterial(car.trimTwoMesh, car.indexTrimTwoMesh, carDesign.colorTrimTwo);
    // With an electric engine the nitro particles keep the colour they have.
    if (!electricEngine) AsignParticlesColor(car.nosParticles, carDesign.colorNitro);
    AsignParticlesColor(car.lightTrailParticles, carDesign.colorLightTrail);
}

void AsignDesign::AsignBodyMaterial(const engine::Mesh& mesh, int materialIndex,
                                    const CarDesignData& carDesign)
{
    // The material must be swapped before it is fetched and coloured: the swap replaces what is in
    // the slot, so colours set earlier would be lost with the old material.
    AsignBodyMaterial(carDesign.materialType, mesh, materialIndex);
    const engine::Material material = mesh.MaterialAt(materialIndex);
    // Colours and property names are paired by position. Stopping at the shorter list keeps both
    // lookups in range, and entries without a partner are ignored.
    for (size_t i = 0; i < std::min(carDesign.colors.size(), carDesign.properties.size()); ++i) {
        const auto color = base::Color::FromHex(carDesign.colors[i]);
        // Online, the names come from the other player, and must reach nothing but a colour.
        const std::string& property = carDesign.properties[i];
        // A pair that fails one of the three tests is skipped, and the loop goes on with the next.
        if (color && property.ends_with("Color") && material.Has(property)) {
            material.SetColor(property, *color);
        }
    }
}

void AsignDesign::AsignBodyMaterial(MaterialType materialType, const engine::Mesh& mesh,
                                    int materialIndex)
{
    if (!mesh) return;
    // The enumerator's name is the last part of the path, so renaming a MaterialType without its
    // resource breaks the lookup.
    const std::string path = fmt::format("Cars/Materials/Edit/{}", base::EnumName(materialType));
    // GetMaterial gives a new copy, so the colours set afterwards go to this copy and not to the
    // shared resource.
    mesh.SetMaterial(materialIndex, GetMaterial(path));
}

void AsignDesign::AsignWindScreen(const engine::Mesh& mesh, int materialIndex, float value)
{
    mesh.MaterialAt(materialIndex).SetFloat("_Transprnt", value);
}

void AsignDesign::AsignPlateNumber(const engine::Object& text, const std::string& value)
{
    text.Set("text", value);
}

void AsignDesign::AsignTrimMaterial(const engine::Mesh& mesh, std::span<const int> materialIndex,
                                    std::string_view color)
{
    // Parsed once for all slots, so a bad text leaves the whole trim as it was rather than half
    // painted.
    const auto parsed = base::Color::FromHex(color);
    if (!parsed) return;
    for (const int slot : materialIndex) {
        ChangeMaterialColor(mesh, slot, *parsed, kColorProperty);
    }
}

void AsignDesign::AsignParticlesColor(std::span<const engine::Particles> systems,
                                      std::string_view color)
{
    for (const engine::Particles& system : systems) {
        AsignParticlesColor(system, color);
    }
}

void AsignDesign::AsignParticlesColor(const engine::Particles& system, std::string_view color)
{
    if (const auto parsed = base::Color::FromHex(color)) system.SetColor(*parsed);
}

void AsignDesign::AsignNeonColor(const Projector& projector, std::string_view color)
{
    if (const auto parsed = base::Color::FromHex(color)) projector.SetColor(*parsed);
}

void AsignDesign::AsingLightsProjector(const Projector& projector, int index)
{
    ShowSticker(projector, "Lights", index);
}

void AsignDesign::AsignNeonPorjector(const Projector& projector, int index, std::string_view color)
{
    ShowSticker(projector, "Neon", index);
    // Styles above kColoredNeon bring their own colours, so the projector gets white instead of
    // the given colour: style 1 with "#FF0000" turns red, style 2 turns white. This happens even
    // if no picture was found.
    AsignNeonColor(projector, index > kColoredNeon ? "#FFFFFF" : color);
}

void AsignDesign::ChangeMaterialColor(const engine::Mesh& mesh, int materialIndex,
                                      base::Color color, std::string_view colorPropertie)
{
    mesh.MaterialAt(materialIndex).SetColor(colorPropertie, color);
}

void AsignDesign::ChangeMaterialColor(std::span<const engine::Mesh> meshes, int materialIndex,
                                      base::Color color)
{
    for (const engine::Mesh& mesh : meshes) {
        ChangeMaterialColor(mesh, materialIndex, color, kColorProperty);
    }
}

void AsignDesign::AsignMultipleMeshMaterials(std::span<const engine::Mesh> meshes,
                                             int materialIndex, std::string_view color)
{
    // The same slot number is used on every mesh of the list, so the meshes must share their slot
    // layout.
    if (const auto parsed = base::Color::FromHex(color)) {
        ChangeMaterialColor(meshes, materialIndex, *parsed);
    }
}

engine::Material AsignDesign::GetMaterial(std::string_view path)
{
    return engine::Material::Load(path);
}

}  // namespace cars
