#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cars/design/car_design_renderer.h"
#include "cars/model/owned/car_design.h"

namespace cars {

/// The half of AsignCars that paints a car model. A colour text that does not parse changes
/// nothing.
class AsignDesign {
public:
    static constexpr std::string_view kColorProperty = "_Color";
    /// Neon styles: these two, then stickers with colours of their own.
    static constexpr int kNoNeon = 0;
    static constexpr int kColoredNeon = 1;

    /// Leaves the lights sticker, the neon and the wheel smoke to the paint shop.
    static void AsignDesignCar(const CarDesignRenderer& carDesignRenderer,
                               const CarDesign& carDesign, bool electricEngine);

    static void AsignBodyMaterial(const engine::Mesh& mesh, int materialIndex,
                                  const CarDesignData& carDesign);
    /// In the material's own colours.
    static void AsignBodyMaterial(MaterialType materialType, const engine::Mesh& mesh,
                                  int materialIndex);
    static void AsignWindScreen(const engine::Mesh& mesh, int materialIndex, float value);
    static void AsignPlateNumber(const engine::Object& text, const std::string& value);
    static void AsignTrimMaterial(const engine::Mesh& mesh, std::span<const int> materialIndex,
                                  std::string_view color);
    static void AsignParticlesColor(std::span<const engine::Particles> systems,
                                    std::string_view color);
    static void AsignParticlesColor(const engine::Particles& system, std::string_view color);

    static void AsignNeonColor(const Projector& projector, std::string_view color);
    /// These two put the sticker's picture on the projector; an index without one changes nothing.
    static void AsingLightsProjector(const Projector& projector, int index);
    static void AsignNeonPorjector(const Projector& projector, int index, std::string_view color);

    static void ChangeMaterialColor(const engine::Mesh& mesh, int materialIndex, base::Color color,
                                    std::string_view colorPropertie);
    static void ChangeMaterialColor(std::span<const engine::Mesh> meshes, int materialIndex,
                                    base::Color color);
    static void AsignMultipleMeshMaterials(std::span<const engine::Mesh> meshes, int materialIndex,
                                           std::string_view color);

    /// A new copy of a material resource.
    static engine::Material GetMaterial(std::string_view path);
};

}  // namespace cars
