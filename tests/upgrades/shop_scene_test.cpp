/*
 * Loads the UpgradeCar scene, taps its items by name and checks both what is on screen and the car
 * that the shop holds. The tests share one fixture: a test first sets any profile values and
 * counters it needs, then EnterShop adds a car and loads the scene, and from then on Car() refers
 * to the shop's own car. Two tests go round the taps and walk the part groups through
 * OpenEveryGroup and ExpectPreview, one by car model and one by swap engine.
 */
#include "cars/model/owned/prepared_car.h"
#include "cars/model/owned/workshop.h"
#include "core/ads/ads_manager.h"
#include "core/model/cars.h"
#include "core/model/courier_type.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/screen_reader.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/model/stage_preview.h"
#include "upgrades/model/upgrade_sub_category.h"
#include "upgrades/model/views.h"
#include "upgrades/orders/component_screens.h"
#include "upgrades/parts/image_stages.h"
#include "upgrades/shop/upgrade_manager.h"

namespace upgrades {
namespace {

using cars::CarName;
using core::Player;
using Group = cars::CarComponentType;

class ShopScene : public support::GameTest {
protected:
    // The tutorial flag and the car go in before the scene loads, so that the scene can depend on
    // them as it starts. A test that needs other player or advert state sets it before this call
    // too.
    void EnterShop(const cars::BoughtCar& car = cars::PrepareCar(CarName::M_MX5o, {}, {}),
                   bool tutorialComplete = true)
    {
        Player().GetProfile().tutorialComplete = tutorialComplete;
        Player().AdNewCar(car, "VIN", true);
        LoadScene("UpgradeCar");
    }

    // The layout name completes the path, so "ComponentScreen" loads
    // upgrades/orders/ComponentScreen. Nothing here ties Screen to the layout, so the caller has
    // to pass a matching pair.
    template <class Screen>
    Screen& Add(std::string_view layout)
    {
        return *engine::Template::Load(fmt::format("upgrades/orders/{}", layout))
                    .template Instantiate<Screen>(core::Views().Self());
    }

    // Gives the shop's car by reference, so assigning to it or changing its tune alters what the
    // shop works on.
    static cars::BoughtCar& Car() { return UpgradeManager::OwnedCar(); }

    /// Opens each group as the shop lists it, and previews the last stage of each of its parts.
    void OpenEveryGroup(const cars::BoughtCar& car, bool engineOnly)
    {
        // The scene is not loaded again between cars, so the shop's car is overwritten first; the
        // engine, category and screen then follow from the new one.
        Car() = car;
        Shop().InstallNewEngine(car.equippedEngine);
        Shop().selectedCategory = ShownEngineType(car.GetEngine());
        EXPECT_NE(PartComponentData::Get().ComponentData(Shop().selectedCategory).description, "");
        Shop().ChangeScreen(upgrades::views::Select_Upgrade_Sub_Category);

        std::vector<Group> groups = Shop().GetSelectedCategory();
        EXPECT_EQ(groups.size(), car.GetEngine().engineParts.size());
        // With engineOnly set, the walk stops at the engine's own groups. Otherwise kCarComponents
        // adds the rest, after the size check so that they don't upset its count.
        if (!engineOnly) {
            groups.insert(groups.end(), cars::kCarComponents.begin(), cars::kCarComponents.end());
        }
        for (const Group group : groups) {
            cars::Workshop(Car()).InstallSystem(group);
            Shop().selectSubCategory = group;
            // ASSERT leaves only this helper, so an empty group ends the walk for the current car
            // while the test's loop goes on to the next one.
            ASSERT_FALSE(Shop().GetParts().empty()) << base::EnumName(group);
            Shop().ChangeScreen(upgrades::views::Parts_Screen);
            for (const auto& [part, stages] : Shop().GetParts())
                ExpectPreview(group, part, stages);
        }
    }

    static void ExpectPreview(Group group, cars::PartType part,
                              const std::vector<cars::PartStageData>& stages)
    {
        constexpr std::size_t kRowsOnScreen = 5;
        // Stages are numbered from 0, so a part with four stages is previewed at 3.
        const int last = static_cast<int>(stages.size()) - 1;
        const auto rows = StagePreview::Of(Car(), group, part, last).rows;
        EXPECT_TRUE(!rows.empty() && rows.size() <= kRowsOnScreen) << base::EnumName(part);
        for (const PartaInfoData& row : rows)
            EXPECT_NE(row.newValue, "") << row.valueName;
        EXPECT_NE(ImageStages::GetSprite(part, last), "");
    }
};

TEST_F(ShopScene, EveryGroupOpensForEveryModel)
{
    EnterShop();
    for (const CarName model : base::EnumValues<CarName>()) {
        SCOPED_TRACE(base::EnumName(model));
        OpenEveryGroup(cars::PrepareCar(model, {}, {}), false);
    }
}

TEST_F(ShopScene, EveryGroupOpensForEverySwapEngine)
{
    EnterShop();
    for (const Group code : base::EnumValues<Group>()) {
        // Group holds part groups as well as engine codes, and just the codes name an engine to
        // swap in.
        if (!cars::IsEngineCode(code)) continue;
        SCOPED_TRACE(base::EnumName(code));
        OpenEveryGroup(cars::PrepareCar(CarName::M_MX5o, {.engine = code}, {}), true);
    }
}

TEST_F(ShopScene, OnlyASuspensionPartResetsTheSuspensionTune)
{
    EnterShop(cars::PrepareCar(CarName::M_MX5o, {.stages = 5}, {}));
    // Moves the tune off its starting value and keeps the moved value. The brake part must leave
    // exactly this number in place, and the suspension parts must change it.
    const float length = Car().suspension.suspensionTune.length += 3;
    Tap("Brakes");
    Tap("Stage 1");
    Tap("equipButton");
    EXPECT_EQ(Car().suspension.suspensionTune.length, length);

    TapKey("Escape");
    Tap("Suspension");
    // Two different stages are equipped, so at least one of them is a change whichever stage the
    // car starts with.
    for (const char* stage : {"Stage 1", "Stage 4"}) {
        Tap(stage);
        Tap("equipButton");
    }
    EXPECT_NE(Car().suspension.suspensionTune.length, length);
}

TEST_F(ShopScene, TheFifthPurchaseIsFollowedByABreak)
{
    // Starts from three counted purchases, so the first buy makes four and brings no break, and
    // the second makes five and does. The count returns to 0 after the advert is closed.
    core::Ads().counterBuyUpgrades = 3;
    EnterShop();
    Tap("Brakes");
    Tap("buyButton");
    // Gives a break time to appear, since a check straight after the tap could pass merely by
    // being too early.
    RunSeconds(1);
    EXPECT_TRUE(support::FindItems("AdBrake").empty());
    Tap("Stage 2");
    Tap("buyButton");
    Tap("CloseAd");
    RunUntil("the count to start again", [] { return core::Ads().counterBuyUpgrades == 0; });
}

TEST_F(ShopScene, TheInstantCourierDeliversWithTheOrder)
{
    Player().GetProfile().courier = core::CourierType::CourierTwo;
    EnterShop();
    Tap("Gasoline Engine");
    Tap("Nos > placeOrderButton");
    EXPECT_TRUE(Shows("Instant"));
    EXPECT_TRUE(support::FindItems("upgradeCourierButton").empty());
    Tap("orderButton");
    // No delivery wait is run between the tap and this check, so placing the order has to fit the
    // part as well.
    EXPECT_EQ(Car().GetEquipedEngineNitro(), Group::Nos);
}

TEST_F(ShopScene, TheCourierIsPromotedOnceToARegularWhoOrders)
{
    cars::BoughtCar car = cars::PrepareCar(CarName::M_MX5o, {}, {});
    // The pending order and the count of earlier visits are both in place before the scene loads.
    PlaceOrder(car, Group::Turbo, 60);
    Player().countUpgradeEnter = 4;
    EnterShop(car);
    Tap("Gasoline Engine");
    Tap("See couriers");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Express courier"));
    EXPECT_FALSE(Shows("Watch ad"));

    // Leaving the couriers and passing through another group gives the promotion a second chance
    // to open, and it must stay shut.
    Tap("Top_Bar > backItem");
    Tap("TopEnd");
    Tap("Top_Bar > backItem");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Bottom End"));
    EXPECT_TRUE(support::FindItems("CourierPromotionalPopup").empty());
}

TEST_F(ShopScene, TheTutorialLeadsToTheTopEndAndAfterOnePurchaseToTheHub)
{
    EnterShop(cars::PrepareCar(CarName::M_MX5o, {}, {}), false);
    EXPECT_TRUE(Shows("Ready to experience a whole new level of power"));
    EXPECT_TRUE(support::FindItems("Top_Bar > backItem").empty());
    Tap("InfoPopup > closeItem");
    Tap("buyButton");
    // Stages count from 0, so 0 here means that the first one has been bought.
    EXPECT_EQ(
        Car().GetPartStageData(Group::TopEnd, cars::PartType::Ported_Cilinderhead).stageBought, 0);
    RunUntil("the way out", engine::scenes::IsLoading, 1.5f);
}

TEST_F(ShopScene, TheComponentScreensOrderForDuzirEridiAndEquip)
{
    EnterShop();
    auto& component = Add<ComponentScreen>("ComponentScreen");
    // The time is in minutes: 150 = 2 * 60 + 30, shown as 2h : 30m. Tapping buy only asks the
    // question, so no order may exist yet.
    component.SetData(Group::Turbo, "Components/Turbo", 150, 6);
    component.Show();
    Tap("ComponentScreen > buyItem");
    EXPECT_TRUE(Shows("Do you want to order Turbo? Delivery will take time: 2h : 30m"));
    EXPECT_FALSE(Car().HaveOrders());
    Tap("Cancel");

    auto& order = Add<OrderComponentScreen>("OrderComponentScreen");
    order.SetData(Group::Turbo, 45, 5);
    order.Show();
    // Both screens have a buyItem, so the path names the screen that is meant. This one places the
    // order at the first tap.
    Tap("OrderComponentScreen > buyItem");
    EXPECT_TRUE(Car().GetOrderComponent(Group::Turbo));
    EXPECT_EQ(Player().BraskCoinsAmonut(), 0);

    // Nos goes on last, so merely keeping the latest system would not give the Meth expected
    // below.
    for (const Group nitro : {Group::Meth, Group::Nos})
        cars::Workshop(Car()).InstallSystem(nitro);
    Add<EquipComponentScreen>("EquipComponentScreen").SetData(Group::Meth, "Meth", "N2O", {});
    Tap("EquipComponentScreen > equipItem");
    EXPECT_EQ(Car().GetEquipedEngineNitro(), Group::Meth);
}

}  // namespace
}  // namespace upgrades
