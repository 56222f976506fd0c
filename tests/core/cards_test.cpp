/*
 * Checks the cards that present a car: the top bar, the car card with its several SetData forms,
 * and the data sheet. The fixture gives the player one car, which the top bar and the card read
 * from the player manager. The data sheet instead takes its figures from ShownCar, a
 * CarValueSource with fixed answers, so its rows can be checked without a real car.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/values/convert_car_class.h"
#include "core/cards/all_info.h"
#include "core/cards/car_value_source.h"
#include "core/cards/top_bar.h"
#include "core/model/cars.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens_fixture.h"
#include "support/screen_reader.h"

namespace core {
namespace {

using testing::EndsWith;
using testing::Not;

constexpr auto kModel = cars::CarName::H_CRX;

class Cards : public ScreensFixture {
protected:
    Cards() { Player().AdNewCar(cars::PrepareCar(kModel, {}, {}), "VIN", true); }

    // Tells whether the feedback animation is still running, so it must be asked soon after the
    // update that starts it.
    bool Pulses(std::string_view id) const { return root.Find(id).As<ui::Feedback>().IsPlaying(); }
};

// Answers with fixed figures, labelled with the name of the value asked for, so a test can tell
// from the screen which values the sheet requested. The VIN alone comes as a text.
class ShownCar : public engine::Component, public CarValueSource {
    cars::DisplayedValue GetValue(cars::ValueType type) const override
    {
        if (type == cars::ValueType::VIN) return {.text = "WV1.23", .label = "VIN"};
        return {.value = 12.5f, .label = std::string(base::EnumName(type)), .unit = "u"};
    }

    cars::LabelledText GetCarPerformance(cars::ValueType type) const override
    {
        return {std::string(base::EnumName(type)), "9s"};
    }

    std::vector<std::string> GearboxTopSpeedGear() const override
    {
        // More gears than the sheet is expected to list: the gearbox category ends up with 18
        // items in total.
        return std::vector<std::string>(30, "D1: 9 m/s");
    }
};
REGISTER_COMPONENT(ShownCar);

TEST_F(Cards, TheTopBarShowsTheBalancesAndTheEquippedCarAndGoesBack)
{
    Build("TopBar { id: bar }");
    Player().CoinsAmonut() = 1'234'567;
    // An empty balance has to be shown as 0, not left blank.
    Player().BraskCoinsAmonut() = 0;
    Get<TopBar>("bar").UpdateMiddleAndShow();
    RunSeconds(0.3f);
    EXPECT_THAT(support::TextsOnScreen(),
                testing::IsSupersetOf<std::string>(
                    {"1,234,567", "0", cars::ConvertCarName::Convert(kModel)}));
    TapKey("Escape");
    RunSeconds(0.3f);
    EXPECT_FALSE(Get<TopBar>("bar").IsActive());
}

TEST_F(Cards, OnlySomeFormsEndASilhouetteAndAModelHasNoUnit)
{
    Build("CarCard { id: card }");
    auto& card = Get<CarInfoHolder>("card");
    const auto picture = root.Find("carImage").As<ui::Image>();
    // The tag in the name is deliberate: it must appear as typed and not be read as markup.
    card.SetData(&Player().GetCars().GetCurrentCar(), "<b>Vargas");
    EXPECT_THAT(TextOf("powerPerToneText"), EndsWith(" HP/T"));

    // Without a car the points turn into a question mark, but the name from the previous call
    // stays, as the check for Vargas shows.
    card.SetData(nullptr, "Nobody");
    EXPECT_EQ(TextOf("carPointsText"), "?");
    EXPECT_EQ(TextOf("racerNameText"), "<b>Vargas");
    card.SetData(cars::LoadCarDefinition(kModel));
    EXPECT_THAT(TextOf("powerPerToneText"), Not(EndsWith(" HP/T")));
    // Showing a bare model does not end the silhouette; the form with name, model and rank below
    // does.
    EXPECT_EQ(picture.GetColor(), base::kBlack);

    card.SetData("Vargas", kModel, 0);
    EXPECT_EQ(picture.GetColor(), base::kWhite);
    // Ranks count from 0 and their pictures from 1, so rank 0 uses picture 1.
    EXPECT_EQ(root.Find("rankImage").As<ui::Image>().GetSprite(), "RankIcons/1");
}

TEST_F(Cards, TheClassPulsesOnlyWhenItChanges)
{
    Build("CarCard { id: card }");
    auto& card = Get<CarInfoHolder>("card");
    card.SetPlayerData(false);
    // Nothing about the car has changed, so only the points may pulse.
    card.UpdateCarInfo(false);
    EXPECT_TRUE(Pulses("pointsTextFeel"));
    EXPECT_FALSE(Pulses("carClassTextFeel") || Pulses("powerPerToneTextFeel"));

    // 5000 more points lift the car past 2973, where class X has begun, so the class has to
    // change.
    Player().GetCars().GetCurrentCar().points += 5000;
    card.UpdateCarInfo(true);
    EXPECT_TRUE(Pulses("carClassTextFeel") && Pulses("powerPerToneTextFeel"));
    EXPECT_EQ(TextOf("classBackgroundImage"), "X");
}

TEST_F(Cards, TheDataSheetListsEachCategoryAndReopensOnTheFirst)
{
    Build(R"(Item { Script.type: "ShownCar" } AllInfo {})");
    Views().Show(core::views::All_Info);
    RunSeconds(0.3f);
    // The unit goes into the label and the number is written with a decimal comma, so 12.5 appears
    // as 12,5.
    EXPECT_THAT(support::TextsOnScreen(),
                testing::IsSupersetOf({"Power (u)", "12,5", "VIN", "WV1.23"}));

    for (const char* category :
         {"Engine", "Drivetrain", "Suspension", "Tires", "Chassis", "Gearbox"}) {
        Tap(category);
    }
    // Counts the last category tapped, Gearbox. Rows of the five before it must be gone, or the
    // number would be higher.
    EXPECT_EQ(support::FindItems("AllInfoHolder").size(), 18u);
    EXPECT_TRUE(Shows("Final_Drive") && Shows("D1:"));
    Tap("Performance");
    EXPECT_EQ(support::FindItems("AllInfoHolder").size(), 5u);

    // Closed while on Performance. Seeing the VIN after the next Show proves that the sheet went
    // back to its first category.
    Views().Hide(core::views::All_Info);
    Views().Show(core::views::All_Info);
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows("WV1.23"));
}

}  // namespace
}  // namespace core
