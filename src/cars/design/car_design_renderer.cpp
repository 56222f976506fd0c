/*
 * Fits a car's reflections to the scene it stands in. When the component starts, OnStart picks one
 * of three treatments by the scene's name and applies it to the listed meshes through
 * SetOnMaterials, which writes to each material slot.
 */
#include "cars/design/car_design_renderer.h"

#include "core/model/scene_names.h"
#include "engine/scene/scenes.h"

namespace cars {
namespace {

constexpr float kGlassReflection = 0.65f;

/// A material has one reflection keyword at a time, so setting one turns the others off.
void SetOnMaterials(const engine::Mesh& renderer, std::string_view property, std::string value)
{
    for (int slot = 0; slot < renderer.SlotCount(); ++slot) {
        renderer.MaterialAt(slot).Set(property, value);
    }
}

}  // namespace

REGISTER_COMPONENT(CarDesignRenderer);

void CarDesignRenderer::ChangeForShowroom(const engine::Mesh& renderer)
{
    SetOnMaterials(renderer, "keyword", "Cubemap_T");
}

void CarDesignRenderer::ChangeForRace(const engine::Mesh& renderer)
{
    SetOnMaterials(renderer, "keyword", "Both_T");
    // The race look also names its cube map; the other two set the keyword alone.
    SetOnMaterials(renderer, "_Cube", "Reflexion/City");
}

void CarDesignRenderer::ChangeForGarage(const engine::Mesh& renderer)
{
    SetOnMaterials(renderer, "keyword", "Cubemap_Assigned");
}

void CarDesignRenderer::OnStart()
{
    // With no meshes listed, the window glass below is left alone too.
    if (renderersToChangeReflexions.empty()) return;

    using core::SceneNames;
    const std::string& scene = engine::scenes::CurrentName();
    for (const engine::Mesh& renderer : renderersToChangeReflexions) {
        if (scene == SceneNames::SHOWROOM || scene == SceneNames::CHANGE_CAR) {
            ChangeForShowroom(renderer);
        } else if (scene == SceneNames::MULTIPLE_GARAGE) {
            ChangeForGarage(renderer);
        } else {
            // The fallback: a scene not named above gets the race reflections.
            ChangeForRace(renderer);
        }
    }
    windowGlassMesh.MaterialAt(indexWindowGlassMesh).SetFloat("_RefIntensity", kGlassReflection);
}

}  // namespace cars
