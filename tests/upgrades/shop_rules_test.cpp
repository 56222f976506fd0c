/*
 * Checks the shop's rules on plain car records, with no scene: catalogue lookups, stage prices,
 * previews, orders and mechanics. Many tests start from a fresh Roadster, change it through
 * Workshop or the order functions and read the result from the car. Stages count from 0, and -1
 * stands for a part with no stage yet. A system passes through an order and its delivery before it
 * can be equipped.
 */
#include <gmock/gmock.h>

#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/engine_swap.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/owned/workshop.h"
#include "core/model/courier_type.h"
#include "core/model/team_names.h"
#include "upgrades/model/convert_upgrade_types.h"
#include "upgrades/model/mechanic.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"
#include "upgrades/model/stage_preview.h"
#include "upgrades/model/stage_price.h"

namespace upgrades {
namespace {

using cars::BoughtCar;
using cars::PartType;
using cars::Workshop;
using core::PlayerTeamNames;
using testing::ElementsAre;
using testing::Field;
using Group = cars::CarComponentType;
using State = UpgradeMainButtonStatsType;

BoughtCar Roadster()
{
    return cars::PrepareCar(cars::CarName::M_MX5o, {}, {});
}

TEST(ShopCatalogue, NamesPartsAndAnswersForUnknownGroups)
{
    EXPECT_EQ(ConvertUpgradeTypes::ConvertPartName(PartType::Anti_Roll_Bar), "Anti Roll Bar");
    // Shows that the displayed name cannot be made just by turning underscores into spaces.
    EXPECT_EQ(ConvertUpgradeTypes::ConvertPartName(PartType::Exhaust_Mnifold), "Exhaust Manifold");

    const PartComponentData& catalogue = PartComponentData::Get();
    // A group without an entry gets a neutral answer instead of a failure: type None, and an order
    // percent of 1.
    EXPECT_EQ(catalogue.ComponentData(Group::General).type, Group::None);
    EXPECT_EQ(catalogue.GetOrderData(Group::General).percent, 1);
    for (const Group type : base::EnumValues<Group>()) {
        if (IsOrdered(type)) {
            EXPECT_GT(catalogue.GetOrderData(type).timeToWait, 0);
        }
        EXPECT_TRUE(cars::IsEngineCode(catalogue.GetDataForWheel().type));
    }
}

TEST(StagePrices, TheMiddleStagesCostDuzirEridiAndOwnedOnesNothing)
{
    const std::vector<cars::PartStageData> stages{
        {.price = 1000}, {.price = 2000}, {.price = 4000}, {.price = 8000}, {.price = 9000.5f}};
    // The arguments are the stage owned and the stage wanted. From -1 to 3, stages 0 and 1 cost
    // 1000 + 2000 in the first currency, while stages 2 and 3 cost 20 and 35 in the second. From 2
    // to 4 only stages 3 and 4 are paid, giving 35 and 9000.5.
    EXPECT_EQ(PriceOfStage(stages, -1, 3), (StagePrice{3000, 20 + 35}));
    EXPECT_EQ(PriceOfStage(stages, 1, 2), (StagePrice{0, 20}));
    EXPECT_EQ(PriceOfStage(stages, 2, 4), (StagePrice{9000.5f, 35}));
    EXPECT_EQ(PriceOfStage(stages, 2, 1), StagePrice{});
    // A cheap middle stage still costs 1, never nothing.
    EXPECT_EQ(PriceOfStage({{}, {}, {.price = 150}}, 1, 2), (StagePrice{0, 1}));

    EXPECT_EQ(WithReductions({1000, 20}, PlayerTeamNames::None, false), (StagePrice{1000, 20}));
    EXPECT_EQ(WithReductions({1000, 0}, PlayerTeamNames::None, true), (StagePrice{950, 0}));
    // Two reductions of 5 percent are applied one after the other, not added: 1000 becomes 950 and
    // then 902.5, where a single 10 percent would give 900. The second currency goes from 20 to 19
    // to 18.05.
    EXPECT_EQ(WithReductions({1000, 20}, PlayerTeamNames::RedlineRebels, true),
              (StagePrice{902.5f, 18.05f}));
}

TEST(StagePreviews, ShowGainsLossesAndTheEquippedStage)
{
    BoughtCar car = Roadster();
    // Stage 2 leaves room on both sides, so 4 previews a gain, 0 a loss and 2 the stage already
    // fitted.
    Workshop(car).BuyStage(Group::TopEnd, PartType::Camshaft, 2);
    const auto rowsAt = [&](int stage) {
        return StagePreview::Of(car, Group::TopEnd, PartType::Camshaft, stage).rows;
    };

    const auto name = [](const char* text) { return Field(&PartaInfoData::valueName, text); };
    EXPECT_THAT(rowsAt(4),
                ElementsAre(name("Max RPM:"), name("Power (hp):"), name("Torque (Nm):")));
    EXPECT_TRUE(rowsAt(4)[1].isGoodUpgrade);
    // Row 1 is the power row, as the order checked above fixes. The texts are turned into numbers,
    // because as text 98 would rank above 101.
    EXPECT_GT(std::stof(rowsAt(4)[1].newValue), std::stof(rowsAt(4)[1].currentValue));
    EXPECT_FALSE(rowsAt(0)[1].isGoodUpgrade);
    EXPECT_LT(std::stof(rowsAt(0)[1].newValue), std::stof(rowsAt(0)[1].currentValue));
    EXPECT_THAT(rowsAt(2), testing::Each(Field(&PartaInfoData::newValue, "")));
}

TEST(StagePreviews, StartFromTheCarAsItIsWhateverWasPreviewedBefore)
{
    BoughtCar car = Roadster();
    // The result is dropped on purpose: only what this preview might leave behind matters. The
    // next one must still start from the stock engine speed, and the car must equal a new one.
    StagePreview::Of(car, Group::TopEnd, PartType::Spring_Retainers, 4);
    EXPECT_EQ(StagePreview::Of(car, Group::TopEnd, PartType::Valves, 0).output.rpm,
              Roadster().GetEngine().rpm);
    EXPECT_EQ(car, Roadster());
}

TEST(StagePreviews, AStepDownNamesTheChosenStage)
{
    BoughtCar car = Roadster();
    const std::pair<Group, PartType> choices[] = {{Group::Gearbox, PartType::Gearbox_Swap},
                                                  {Group::Drivetrain, PartType::Differential},
                                                  {Group::Drivetrain, PartType::Layout}};
    for (const auto& [group, part] : choices) {
        // Buying stage 2 and previewing 1 makes the step go down. The first row then shows the
        // name of stage 1, and only the gearbox swap goes without an arrow.
        Workshop(car).BuyStage(group, part, 2);
        const StagePreview preview = StagePreview::Of(car, group, part, 1);
        EXPECT_EQ(preview.rows.front().newValue, preview.stageName);
        EXPECT_EQ(preview.rows.front().noArrowUpgrade, part == PartType::Gearbox_Swap);
    }
}

TEST(Orders, CouriersAndTeamsSetTheTerms)
{
    // The first courier halves the 90 minutes to 45, and the second leaves no wait at all.
    EXPECT_EQ(DeliveryTimeText(DeliveryMinutes(90, core::CourierType::CourierOne)), "00h:45m:00s");
    EXPECT_EQ(DeliveryTimeText(DeliveryMinutes(90, core::CourierType::CourierTwo)), "Instant");
    EXPECT_EQ(DeliveryTimeText(1440), "24h:00m:00s");
    // Hours are not folded into days, so 1500 minutes read as 25 hours.
    EXPECT_EQ(DeliveryTimeText(1500), "25h:00m:00s");
    EXPECT_EQ(OrderPriceForTeam(10000, PlayerTeamNames::PlatinumPanthers), 9500);
    // This team lowers stage prices but not the price of an order.
    EXPECT_EQ(OrderPriceForTeam(10000, PlayerTeamNames::RedlineRebels), 10000);
}

// Follows two systems that compete for one place. Each can be ordered once, and a repeat is
// refused both while the order is pending and after delivery. The turbo arrives first and is
// installed by the delivery itself, while the Procharger finds the place taken and waits in the
// state Install.
TEST(Orders, ASystemIsOrderedOnceAndEquippedOnlyIntoAFreePlace)
{
    BoughtCar car = Roadster();
    EXPECT_FALSE(PlaceOrder(car, Group::Overcharge, 60));
    EXPECT_FALSE(PlaceOrder(car, Group::TopEnd, 60));
    EXPECT_FALSE(EquipSystem(car, Group::Turbo));

    for (const Group system : {Group::Turbo, Group::Procharger}) {
        EXPECT_TRUE(PlaceOrder(car, system, 300));
        EXPECT_FALSE(PlaceOrder(car, system, 300));
        SkipOrderTime(car, system);
        // One skip takes three hours off, from 300 minutes to 120. The tolerance allows for the
        // clock running on during the test.
        EXPECT_NEAR(MinutesToDelivery(car, system), 120, 1);
        DeliverOrder(car, system);
        EXPECT_FALSE(PlaceOrder(car, system, 300));
    }
    EXPECT_EQ(StateOf(car, Group::Turbo), State::Installed);
    EXPECT_EQ(StateOf(car, Group::Procharger), State::Install);
}

TEST(Orders, ASwapEngineBringsTheSystemsThatItsCarLacks)
{
    const cars::CarDefinition model{.engineSystems = {{.powerGain = 2, .type = Group::Turbo}}};
    const cars::EngineSwap swap{.engineSystems = {{.powerGain = 3, .type = Group::Turbo}},
                                .engineNitros = {{.charge = 4, .type = Group::Nos}}};
    // Both the car and the swap offer a turbo, and the car's own, with gain 2, wins over the
    // swap's 3. The swap only fills gaps, as with Nos, and a system that neither has gives an
    // empty parcel.
    EXPECT_EQ(Parcel::For(model, &swap, Group::Turbo).system.value().powerGain, 2);
    EXPECT_EQ(Parcel::For(model, &swap, Group::Nos).nitro.value().charge, 4);
    EXPECT_TRUE(Parcel::For(model, nullptr, Group::Nos).IsEmpty());
    EXPECT_TRUE(Parcel::For(model, &swap, Group::Meth).IsEmpty());
}

// Each row names a part and the stage it should have after the visit. A 3 marks a part that the
// mechanic works on, and -1 one that he leaves alone.
TEST(Mechanics, EachKeepsToHisOwnPartsAndStopsShortOfTheLastStage)
{
    struct Case {
        Mechanic mechanic;
        Group group;
        PartType part;
        int stage;
    };
    const Case cases[] = {{Mechanic::TurboTom, Group::Tires, PartType::Compound, 3},
                          {Mechanic::TurboTom, Group::Tires, PartType::Rims, -1},
                          {Mechanic::TurboTom, Group::Chassis, PartType::Wing, 3},
                          {Mechanic::NitroNick, Group::Gearbox, PartType::Shifter, 3},
                          {Mechanic::NitroNick, Group::Gearbox, PartType::Gearbox_Swap, 0},
                          {Mechanic::PistonPete, Group::Exahust, PartType::Muffler, 3},
                          {Mechanic::PistonPete, Group::Turbo, PartType::Wastegate, 3},
                          {Mechanic::PistonPete, Group::Supercharger, PartType::Pulley, -1},
                          {Mechanic::PistonPete, Group::Nos, PartType::Bottle, -1},
                          {Mechanic::PistonPete, Group::BottomEnd, PartType::Pistons, -1}};
    for (const auto& [mechanic, group, part, stage] : cases) {
        BoughtCar car = Roadster();
        // The turbo is installed after the supercharger, and the rows for PistonPete expect work
        // on the turbo's parts only.
        for (const Group system : {Group::Supercharger, Group::Turbo, Group::Nos}) {
            Workshop(car).InstallSystem(system);
        }
        // The budget is large enough that the mechanic's own limits decide the stages, not the
        // money.
        HireMechanic(mechanic, car, 1e6f);
        EXPECT_EQ(car.GetPartStageData(group, part).equippedStage, stage) << base::EnumName(part);
    }
}

TEST(Mechanics, ChargeTheFeeAndTheStagesBoughtOrElseNothing)
{
    BoughtCar car = Roadster();
    const cars::PartTable& parts = Workshop(car).GetParts(Group::Gearbox);
    const float firstLevel =
        parts.at(PartType::Clutch)[0].price + parts.at(PartType::Shifter)[0].price;
    // The fee takes 5 percent of the budget, so 95 percent is left for parts. If the two first
    // stages cost 1000, the budget is 1053.68 and 1001 remains after the fee. Both stages are
    // bought, 1 is left over, and the bill is the budget less 1.
    const float budget = (firstLevel + 1) / 0.95f;

    const MechanicBill bill = HireMechanic(Mechanic::NitroNick, car, budget);
    EXPECT_EQ(bill.stagesBought, 2);
    EXPECT_NEAR(bill.spent, budget - 1, 0.01);
    EXPECT_EQ(car.points, Roadster().points + 2);
    EXPECT_LT(car.gearbox.shiftDuration, Roadster().gearbox.shiftDuration);

    // A budget that buys no stage costs nothing, not even the fee.
    EXPECT_EQ(HireMechanic(Mechanic::NitroNick, car, 1).spent, 0);
}

}  // namespace
}  // namespace upgrades
