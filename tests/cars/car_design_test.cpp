/*
 * Paints car models with AsignDesign and reads the colours back from the materials, particles and
 * properties of the scene. Spawn puts a model on a bare stage and returns its CarDesignRenderer,
 * which holds the meshes along with the material slots to paint; a CarDesign holds the wanted
 * values, and AsignDesignCar brings the two together. Later tests cover the projectors, the race
 * reflections, and the designs and materials that models rely on.
 */
#include "cars/design/asign_design.h"
#include "cars/model/definition/opponents_design.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace cars {
namespace {

constexpr base::Color kRed = base::Color::Rgb(0xFF0000);

class CarDesignTest : public support::GameTest {
protected:
    CarDesignRenderer& Spawn(std::string_view path)
    {
        return *engine::Template::Load(path).Instantiate<CarDesignRenderer>(stage);
    }

    static std::string ColorOf(const engine::Mesh& mesh, int slot, std::string_view name = "_Color")
    {
        return "#" + mesh.MaterialAt(slot).Color(name).RgbHex();
    }

    engine::Object stage =
        Instantiate("import QtQuick\nimport World\nItem { Viewport { Stage { id: stage } } }")
            .Find("stage");
};

TEST_F(CarDesignTest, ADesignReachesEveryPartOfTheModel)
{
    const CarDesignRenderer& car = Spawn("Cars/Model/Class_F/C_CamaroSS");
    // Painted takes body, brakes, wheels, the two trims and the glass in that order. The wheels'
    // eight digits include an alpha, which RgbHex leaves out, so #00FF00FF reads back as #00FF00.
    CarDesign design =
        CarDesign::Painted("#102030", "#FF0000", "#00FF00FF", "#0000FF", "#FFFF00", 0.5f);
    design.body.push_back(
        {MaterialType::GlossPearl, {"#111111", "#222222"}, {"_Color", "_PearlColor"}});
    design.equippedMaterial = MaterialType::GlossPearl;
    design.plateNumber = "FAST 1";
    design.colorNitro = design.colorLightTrail = "#FF0000";

    AsignDesign::AsignDesignCar(car, design, false);

    EXPECT_EQ(ColorOf(car.bodyMesh, car.indexBodyMesh), "#111111");
    EXPECT_EQ(ColorOf(car.bodyMesh, car.indexBodyMesh, "_PearlColor"), "#222222");
    // All four wheels are one renderer, and so are their callipers.
    ASSERT_EQ(car.wheelsMesh.size(), 1u);
    ASSERT_EQ(car.brakeMesh.size(), 1u);
    EXPECT_EQ(ColorOf(car.brakeMesh[0], car.indexBrakeMesh), "#FF0000");
    EXPECT_EQ(ColorOf(car.wheelsMesh[0], car.indexWheelsMesh), "#00FF00");
    EXPECT_EQ(ColorOf(car.trimOneMesh, car.indexTrimOneMesh.at(0)), "#0000FF");
    EXPECT_EQ(ColorOf(car.trimTwoMesh, car.indexTrimTwoMesh.at(0)), "#FFFF00");
    EXPECT_EQ(car.windowGlassMesh.MaterialAt(car.indexWindowGlassMesh).Float("_Transprnt"), 0.5f);
    EXPECT_EQ(car.plateNumber.Get<std::string>("text"), "FAST 1");
    EXPECT_EQ(car.nosParticles.at(1).Color(), kRed);
    EXPECT_EQ(car.lightTrailParticles.at(1).Color(), kRed);
}

TEST_F(CarDesignTest, WhatADesignLacksIsLeftAloneOrFallsBackToBlack)
{
    const CarDesignRenderer& car = Spawn("Cars/Model/T_SP100D");
    const std::string brakes = ColorOf(car.brakeMesh[0], car.indexBrakeMesh);
    const base::Color flame = car.nosParticles[0].Color();
    CarDesign design = CarDesign::Painted("#FFFFFF", "no colour", "", "", "");
    // Chrome isn't among the body's materials, so the body turns black, while a brake colour that
    // can't be parsed leaves the old one in place.
    design.equippedMaterial = MaterialType::Chrome;
    design.wheels.colors.clear();
    design.colorNitro = "#00FF00";

    AsignDesign::AsignDesignCar(car, design, true);

    EXPECT_EQ(ColorOf(car.bodyMesh, car.indexBodyMesh), "#000000");
    EXPECT_EQ(ColorOf(car.brakeMesh[0], car.indexBrakeMesh), brakes);
    // The flame keeps its colour though #00FF00 is valid; both the model and the last argument
    // differ from the test above, where the nitro was painted.
    EXPECT_EQ(car.nosParticles[0].Color(), flame);
}

TEST_F(CarDesignTest, ProjectorsShowTheChosenSticker)
{
    const CarDesignRenderer& car = Spawn("Cars/Model/A_RS6");

    AsignDesign::AsingLightsProjector(car.lights, 3);
    // Sticker 99 has no picture, so the call leaves 3 in place. Neon differs: an empty colour
    // resets it to white and doesn't keep the red.
    AsignDesign::AsingLightsProjector(car.lights, 99);
    EXPECT_THAT(car.lights.Get<std::string>("picture"), testing::HasSubstr("Lights/3"));

    AsignDesign::AsignNeonPorjector(car.neon, 1, "#FF0000");
    EXPECT_EQ(car.neon.Color(), kRed);
    AsignDesign::AsignNeonPorjector(car.neon, 2, "");
    EXPECT_THAT(car.neon.Get<std::string>("picture"), testing::HasSubstr("Neon/2"));
    EXPECT_EQ(car.neon.Color(), base::kWhite);
}

TEST_F(CarDesignTest, OutsideTheShowroomsACarTakesRaceReflections)
{
    const CarDesignRenderer& car = Spawn("Cars/Model/A_RS6");
    RunFrames();

    for (int slot = 0; slot < car.bodyMesh.SlotCount(); ++slot) {
        EXPECT_EQ(car.bodyMesh.MaterialAt(slot).Get<std::string>("keyword"), "Both_T");
    }
    EXPECT_FLOAT_EQ(car.bodyMesh.MaterialAt(car.indexWindowGlassMesh).Float("_RefIntensity"),
                    0.65f);
}

TEST_F(CarDesignTest, EveryModelHasADesignAndEveryMaterialLoads)
{
    for (const CarName name : base::EnumValues<CarName>()) {
        const CarDesign& design = OpponentsDesign::Get().GetDesign(name, true);
        // A design has to equip a material that its own body lists, or the car would be painted
        // black.
        EXPECT_TRUE(design.FindBody(design.equippedMaterial)) << base::EnumName(name);
    }
    for (const MaterialType type : base::EnumValues<MaterialType>()) {
        const std::string path = fmt::format("Cars/Materials/Edit/{}", base::EnumName(type));
        // The path is built from the enum's name, so renaming a value means renaming its asset.
        // None must have no material.
        EXPECT_EQ(static_cast<bool>(AsignDesign::GetMaterial(path)), type != MaterialType::None);
    }
    EXPECT_FALSE(engine::Template::Find("Cars/Model/Nonesuch"));
}

}  // namespace
}  // namespace cars
