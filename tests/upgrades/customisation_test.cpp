/*
 * Checks the garage where a car is painted and tuned, from the price rules up to whole visits
 * driven by taps and keys. A scene test first calls Own to give the player a car, then Enter to
 * load the garage in paint or tuning mode. What the screens do is then read in three places: the
 * owned car record, the model on show and the settings that the vehicle simulates. Previews and
 * resets can reach the model or the simulation before the record, so many tests compare them
 * before and after a screen closes.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cars/design/asign_design.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/gear_speed.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/scene/vehicle_controller.h"
#include "core/ads/ads_manager.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/value_controls.h"
#include "race/model/race_builder.h"
#include "support/game_test.h"
#include "support/screen_reader.h"
#include "upgrades/model/customisation_rules.h"
#include "upgrades/paint/design_operations.h"
#include "upgrades/tuning/tune_operations.h"

namespace upgrades {
namespace {

using cars::CarComponentType;
using cars::CarName;
using cars::DesignType;
using cars::MaterialType;
using cars::ValueType;
using enum core::BuyType;

// A design unlock costs 5 percent of the car with the fraction dropped: 1999 gives 99.95, so 99.
// The chrome cases fit one Brask_Coins for each full 2000 of value, held between 1 and 25: 3999
// gives 1, 49999 gives 24, and 4000000 stops at 25.
TEST(CustomisationRules, PricesFollowWhatTheCarCost)
{
    EXPECT_EQ(DesignUnlockPrice(1999), (OptionPrice{Coins, 99}));
    EXPECT_EQ(BodyMaterialPrice(MaterialType::Matte, 30000), (OptionPrice{Coins, 1500}));
    for (const auto& [value, price] :
         {std::pair(0, 1.f), {3999, 1.f}, {49999, 24.f}, {4000000, 25.f}}) {
        EXPECT_EQ(BodyMaterialPrice(MaterialType::Chrome, value),
                  (OptionPrice{Brask_Coins, price}));
    }
    EXPECT_EQ(TuneUnlockPrice(CarComponentType::Gearbox, 150000), (OptionPrice{Brask_Coins, 40}));
    EXPECT_EQ(TuneUnlockPrice(CarComponentType::Drivetrain, 150000), (OptionPrice{Coins, 30000}));
}

TEST(CustomisationRules, AGearIsDescribedByItsSpeedAtTheLimiter)
{
    // 7000 turns a minute through a ratio of 1 and a final drive of 4 turn the wheel 29.17 times a
    // second. A radius of 0.33 m makes 2.07 m a turn, hence 60.5 m/s.
    EXPECT_EQ(cars::GearSpeed(0.33f, 7000, 1, 4).GearText(4),
              "D4: 60.5 m/s [217.7 km/h | 135.5 mph]");
}

class CustomisationTest : public support::GameTest {
protected:
    // Gives the player a prepared car with gearbox tuning, suspension tuning and every design
    // unlocked, so that no lock stands between a test and its screen. The result refers to the
    // record the player holds, not to the local car, so a test sees through it what the screens
    // change.
    static cars::BoughtCar& Own(CarName name, float stages = 0)
    {
        cars::BoughtCar car = cars::PrepareCar(name, {.stages = stages},
                                               cars::OpponentsDesign::Get().GetDesign(name, true));
        car.unlockTuneGearbox = car.unlockTuneSuspension = true;
        for (const DesignType type : base::EnumValues<DesignType>()) {
            car.SetNewDesignUnlock(type);
        }
        core::Player().AdNewCar(car, std::string(base::EnumName(name)), true);
        return core::Player().GetCars().GetCurrentCar();
    }

    void Enter(bool paint)
    {
        // Chooses between paint (1) and tuning (0), and must be set before the scene loads.
        engine::Prefs().SetInt("MultipleGarage", paint);
        LoadScene("MultipleGarage");
    }

    // Waits on both sides of the key, so that neither the closing screen nor the one behind it is
    // still fading when the next input comes.
    void GoBack()
    {
        RunSeconds(0.5f);
        TapKey("Escape");
        RunSeconds(0.5f);
    }

    static const cars::CarDesignRenderer& Model()
    {
        return DesignOperations::Current().CarDesignRenderer();
    }
    // Reads the vehicle on the same object as the shown model, which is what would be driven, and
    // may differ from the owned record while a screen is open.
    static const vehicle::Settings& Simulated()
    {
        return Model().Self().GetComponent<cars::VehicleController>()->Settings();
    }
};

TEST_F(CustomisationTest, ACarIsOfferedOnlyWhatItCanCarry)
{
    // Own has unlocked every design, so a refusal below comes from what the car lacks and not from
    // a lock. Nothing is removed for NOS, which this car lacks from the start.
    cars::BoughtCar& car = Own(CarName::T_SP100D);
    EXPECT_TRUE(CanCarryDesign(car, DesignType::Trim));
    car.carDesign.colorTrimOne = car.carDesign.brake.colors[0] = "";
    car.carDesign.windScreenValue = -1;

    for (const DesignType type :
         {DesignType::NOS, DesignType::Trim, DesignType::Brakes, DesignType::GlassWindow}) {
        EXPECT_FALSE(CanCarryDesign(car, type)) << base::EnumName(type);
    }
    EXPECT_TRUE(CanCarryDesign(car, DesignType::Wheels));
}

TEST_F(CustomisationTest, TheReturnFromATestDriveOpensTuningOnlyOnce)
{
    Own(CarName::M_MX5o);
    engine::Prefs().SetInt("GoBackToTune", 1);

    // Paint is asked for, yet tuning opens because of the preference. The second visit gets the
    // paint shop, so the first must have used the preference up.
    Enter(true);
    EXPECT_TRUE(Shows("Ratios and final drive"));
    Enter(true);
    EXPECT_TRUE(Shows("Paint shop"));
}

TEST_F(CustomisationTest, ATestDriveIsSoloAndShowsThePaintAndGearsJustSet)
{
    Own(CarName::M_MX5o);
    // A racer is set as opponent beforehand, so finding a single model later shows that the test
    // drive removed it.
    race::RaceBuilder::opponent = race::Racer::ForPlayer();
    Enter(true);
    Tap("categoryBody");
    Tap("presetColor #7");
    GoBack();
    Enter(false);
    Tap("gearboxCard");
    TapWithin("gear2 > slider", {0.5f, 0.5f});
    // A copy is needed, because the garage and its vehicle are gone once the race has loaded.
    const std::vector<float> gears = Simulated().transmission.gears;

    Tap("testDriveButton");
    RunUntil("the race", [] { return engine::scenes::CurrentName() != "MultipleGarage"; });
    RunSeconds(1);

    const auto models = engine::FindComponents<cars::CarDesignRenderer>();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->bodyMesh.MaterialAt(0).Color("_Color").RgbHex(), "1656D8");
    EXPECT_EQ(
        models[0]->Self().GetComponent<cars::VehicleController>()->Settings().transmission.gears[3],
        gears[3]);
}

TEST_F(CustomisationTest, TheFourthVisitEndsWithAnAdBreak)
{
    Own(CarName::M_MX5o);
    core::Player().GetProfile().tutorialComplete = true;
    // Three earlier visits are already counted, so this one is the fourth, and the zero at the end
    // shows that the count started over.
    core::Ads().counterMultipleGarage = 3;
    Enter(true);

    GoBack();
    Tap("finishButton");

    RunUntil("the hub", [] { return engine::scenes::CurrentName() == "Garage"; });
    EXPECT_EQ(core::Ads().counterMultipleGarage, 0);
}

TEST_F(CustomisationTest, PreviewsAreTakenOffTheCarOnClosing)
{
    cars::BoughtCar& car = Own(CarName::M_MX5o);
    Enter(true);
    const auto bodyColor = [] { return Model().bodyMesh.MaterialAt(0).Color("_Color"); };
    const base::Color paint = bodyColor();

    Tap("categoryBody");
    Tap("Gold");
    EXPECT_NE(bodyColor(), paint);
    GoBack();
    EXPECT_EQ(bodyColor(), paint);

    Tap("categoryNeon");
    Tap("Rainbow");
    EXPECT_TRUE(Model().neon.ActiveSelf());
    GoBack();
    EXPECT_FALSE(Model().neon.ActiveSelf());

    // Now the car owns a neon and None is the preview, so closing has to bring a light back
    // instead of putting it out.
    car.carDesign.neonIndex = 3;
    Tap("categoryNeon");
    Tap("None");
    GoBack();
    EXPECT_TRUE(Model().neon.ActiveSelf());
    EXPECT_THAT(Model().neon.Get<std::string>("picture"), testing::HasSubstr("Neon/3"));
}

TEST_F(CustomisationTest, AScreenThatIsFadingOutNoLongerFollowsThePicker)
{
    const cars::BoughtCar& car = Own(CarName::M_MX5o);
    // Copied, because car refers to the live record and would show a changed colour as its own.
    const std::string nitro = car.carDesign.colorNitro;
    Enter(true);
    Tap("categoryNOS");
    RunSeconds(0.5f);

    // The bare key is used in place of GoBack, whose wait afterwards would let the fade finish
    // before the picker is moved.
    TapKey("Escape");
    engine::scenes::Root().Find("pickerItem").As<ui::ColorPicker>().SetColor(base::kWhite);

    EXPECT_EQ(car.carDesign.colorNitro, nitro);
}

TEST_F(CustomisationTest, EachColourScreenSavesTheColourOnceThePlayerLetsGoOfThePicker)
{
    cars::BoughtCar& car = Own(CarName::M_MX5o);
    car.carDesign.neonIndex = cars::AsignDesign::kColoredNeon;
    // Makes storage equal to memory, so that a difference found later comes from the loop below.
    core::Player().Save({"Cars"});
    // What a restart now would lose, as paths into the owned cars.
    const auto behind = [] {
        const auto held = core::Player().GetSavedGame().SectionJson("Cars");
        const auto kept = core::SavedGame::Load(engine::LocalSave()).SectionJson("Cars");
        // The result is a JSON patch, and an empty array means that storage holds all that memory
        // does. Comparing parsed values keeps layout and key order out of it.
        return nlohmann::json::diff(nlohmann::json::parse(*kept), nlohmann::json::parse(*held));
    };
    const auto shade = [](glm::vec2 share) { return *support::PressPointOf("colorShades", share); };
    Enter(true);

    for (const DesignType type :
         {DesignType::Body, DesignType::Brakes, DesignType::Wheels, DesignType::Trim,
          DesignType::NOS, DesignType::LightTrail, DesignType::WheelParticle, DesignType::Neon}) {
        SCOPED_TRACE(base::EnumName(type));
        Tap(fmt::format("category{}", base::EnumName(type)));
        RunSeconds(0.5f);
        const std::string before = *core::Player().GetSavedGame().SectionJson("Cars");

        Drag(shade({0.2f, 0.3f}), shade({0.7f, 0.6f}));
        // Shows that the drag did change the car. Without this the check for unsaved changes would
        // also pass if nothing had happened.
        EXPECT_NE(*core::Player().GetSavedGame().SectionJson("Cars"), before);
        EXPECT_EQ(behind(), nlohmann::json::array());

        Tap("presetColor #5");
        EXPECT_EQ(behind(), nlohmann::json::array());
        GoBack();
    }
}

TEST_F(CustomisationTest, SpringsAreLockedUntilTheLastStageButTheStanceIsNot)
{
    const cars::BoughtCar& car = Own(CarName::M_MX5o);
    const cars::SuspensionTune before = car.suspension.suspensionTune;
    Enter(false);
    Tap("suspensionCard");

    // Calls the operation directly, so the lock must hold there too and not just on the slider.
    TuneOperations::Current().ChangeSuspensionValue(ValueType::Length, 16);
    EXPECT_EQ(car.suspension.suspensionTune, before);
    // The car value is a hundred times the simulated length.
    EXPECT_FLOAT_EQ(Simulated().suspension.springLength,
                    car.GetCarValue(ValueType::Length).number / 100);
    TapWithin("Rim_Offset > slider", {0.999f, 0.5f});
    EXPECT_FLOAT_EQ(Simulated().wheels.rimOffset, 0.05f);
}

TEST_F(CustomisationTest, AForceCanBeSoftenedToStockAndOnlyAResetRaisesItAgain)
{
    const cars::BoughtCar& car = Own(CarName::M_MX5o, 5);
    const float upgraded = car.suspension.suspensionTune.springForce;
    const float stock = cars::LoadCarDefinition(car.carName).springForce;
    // If the stages added no force, softening to stock would change nothing and the test would
    // prove nothing.
    ASSERT_GT(upgraded, stock);
    Enter(false);

    Tap("suspensionCard");
    TapWithin("Spring_Force > slider", {0.001f, 0.5f});
    // Closing and reopening makes the slider start from the softened force, so its far end must
    // not lead back to the upgraded one.
    GoBack();
    Tap("suspensionCard");
    TapWithin("Spring_Force > slider", {0.999f, 0.5f});
    EXPECT_EQ(car.suspension.suspensionTune.springForce, stock);
    Tap("Tune_Suspension > resetButton");
    EXPECT_EQ(car.suspension.suspensionTune.springForce, upgraded);

    const engine::Node chassis = Model().Self().Find("Chassis");
    const float ride = chassis.LocalPosition().y;
    TapWithin("Length > slider", {0.999f, 0.5f});
    RunFrames();
    EXPECT_GT(chassis.LocalPosition().y, ride + 0.01f);
}

TEST_F(CustomisationTest, ASwappedGearboxResetsToItsOwnRatios)
{
    cars::BoughtCar& car = Own(CarName::M_MX5o);
    const cars::GearingProfile* sold = cars::FindGearingProfile(cars::GearboxName(7));
    ASSERT_TRUE(sold);
    car.gearbox.gearboxSwaps.push_back({.finalDrive = 3, .gears = sold->gears});
    // Selects the gearbox just added, as 0 stands for the one the car came with.
    car.gearbox.equippedGearbox = 1;
    car.GetGearboxSwap().gears.back() = 0.9f;
    Enter(false);

    Tap("gearboxCard");
    Tap("Tune_Gearbox > resetButton");
    EXPECT_EQ(Simulated().transmission.gears, sold->gears);
    // The reset reaches the simulated gears at once, while the record keeps its final drive of 3
    // until the screen closes and then takes 4.
    EXPECT_EQ(car.GetGearboxSwap().finalDrive, 3);
    GoBack();
    EXPECT_EQ(car.GetGearboxSwap(), (cars::GearboxSwap{.finalDrive = 4, .gears = sold->gears}));
}

TEST_F(CustomisationTest, LookingAtTheSlidersChangesNoCarsTune)
{
    for (const CarName name :
         {CarName::F_500o, CarName::T_SP100D, CarName::FE_F1, CarName::D_RAMR}) {
        // A copy, not a reference, so it keeps the tune from before the screens open. A slider
        // that rounded or clamped its starting value and wrote it back would show as a difference.
        const cars::BoughtCar before = Own(name, 5);
        Enter(false);
        for (const char* card : {"gearboxCard", "suspensionCard"}) {
            Tap(card);
            GoBack();
        }
        EXPECT_EQ(core::Player().GetCars().GetCurrentCar(), before) << base::EnumName(name);
    }
}

}  // namespace
}  // namespace upgrades
