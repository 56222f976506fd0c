#pragma once

#include <string>

#include "cars/design/car_design_renderer.h"
#include "cars/model/owned/car_design.h"

namespace upgrades {

/// "#RRGGBBAA": how a design stores a colour.
std::string ColorText(base::Color color);

/// The painting half of a scene manager: it shows changes on the car that stands on the stage.
/// Only AdNewBodyMaterial touches the owned car's record.
class DesignOperations {
public:
    /// Those of the present scene.
    static DesignOperations& Current();

    const cars::CarDesignRenderer& CarDesignRenderer() const { return *carDesignRenderer; }
    const engine::Particles& WheelParticle() const { return wheelParticle; }

    /// Paints the body with the equipped material, or with the car's entry for another.
    void AsignBodyMaterial() const;
    void ChangeBoughtBodyMaterial(cars::MaterialType materialType) const;
    /// Previews a material in its own colours.
    void ChangeMaterial(cars::MaterialType materialType) const;
    /// Recolours the body, the brakes or the wheels, whichever is being edited.
    void ChangeMaterialColor(base::Color color, std::string_view property) const;
    /// Gives the car the previewed material, in the colours that it shows, and equips it.
    void AdNewBodyMaterial(cars::MaterialType materialType) const;

    void AsignGlassWindow(float value) const;
    void AsignPlateNumber(const std::string& text) const;
    void AsignTrim(bool trimOne, std::string_view color) const;
    void AsignNitroColor(std::string_view color) const;
    void AsignLightTrailColor(std::string_view color) const;
    void AsignWheelParticle(std::string_view color) const;
    void AsignLightsSticker(int index) const;
    /// Lights this neon style, or none for index 0.
    void AsignNeon(int index, std::string_view color) const;
    void AsignNeonColor(std::string_view color) const;

    /// The category being edited; `None` while no design screen is open.
    cars::DesignType designType = cars::DesignType::None;

protected:
    /// Dresses the model in all of the equipped car's design.
    void StartPainting(const engine::Object& model);

    engine::Particles wheelParticle;

private:
    engine::Ref<cars::CarDesignRenderer> carDesignRenderer;
};

}  // namespace upgrades
