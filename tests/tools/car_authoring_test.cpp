/*
 * Tests the tools that fill and check the authoring records of the cars. A record holds lists of
 * tables, the tables hold rows, and each row has a stock value and five stage values.
 * PutStockValues copies the stock column from a car's template, ShowPower totals the power rows,
 * and CheckValues looks at the steps between the stages. The same work is then done on a JSON
 * file, and at last on the shipped records. ShowPower belongs after PutStockValues, as it sums the
 * values that the other has put.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "base/content.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "support/temporary_folder.h"
#include "tools/authoring/authoring_file.h"

namespace tools {
namespace {

using cars::CarComponentType;
using cars::ValueType;
using testing::HasSubstr;

// Columns that are not given become 0: {-1, 5} is a stock value of -1, a first stage of 5 and
// zeros for the rest. With no parts given, the row is one that CheckValues passes over.
ComponentStageData Row(ValueType type, std::array<float, 6> columns = {}, int parts = 0)
{
    return {.valueType = type,
            .numberOfParts = parts,
            .valueFloatStock = columns[0],
            .valueFloatStage1 = columns[1],
            .valueFloatStage2 = columns[2],
            .valueFloatStage3 = columns[3],
            .valueFloatStage4 = columns[4],
            .valueFloatStage5 = columns[5]};
}

CarComponentHelper Table(CarComponentType type, std::vector<ComponentStageData> rows)
{
    return {.type = type, .componentStageData = std::move(rows)};
}

std::array<float, 6> Powers(const CarCreatorData& car)
{
    return {car.stockPower,  car.stage1Power, car.stage2Power,
            car.stage3Power, car.stage4Power, car.stage5Power};
}

TEST(CarAuthoring, ShowPowerSumsThePowerRowsOfTheEngineTablesInHorsepower)
{
    CarCreatorData car;
    car.component = {
        Table(CarComponentType::TopEnd, {Row(ValueType::Power, {100, 110, 120, 130, 140, 150}),
                                         Row(ValueType::RPM, {7000, 7100})}),
        Table(CarComponentType::BottomEnd, {Row(ValueType::Power, {50, 50, 55, 60, 65, 70})})};
    // Only the engine's tables count.
    car.chassis = {Table(CarComponentType::Chassis, {Row(ValueType::Power, {999, 999})})};
    car.ShowPower();
    EXPECT_THAT(Powers(car), testing::Pointwise(testing::FloatEq(),
                                                std::array<float, 6>{201, 214.4f, 234.5f, 254.6f,
                                                                     274.7f, 294.8f}));

    // The same record is used again, so totals left from the first call would show: without a
    // power row each of them must go back to 0.
    car.component = {Table(CarComponentType::TopEnd, {Row(ValueType::RPM, {7000, 7100})})};
    car.ShowPower();
    EXPECT_THAT(Powers(car), testing::Each(0.f));
}

/// A template whose every value differs, so that a value read into the wrong row shows.
vehicle::Settings DistinctTemplate()
{
    vehicle::Settings car;
    // Not a multiple of five, so that the cut to a whole number shows when five rows share it.
    car.engine.maxPower = 212;
    car.engine.inertia = 0.21f;
    car.engine.revLimiterRpm = 7400;
    car.engine.induction = {.enabled = true, .powerGain = 1.45f, .spoolUpTime = 0.62f};
    car.transmission.shiftDuration = 0.18f;
    car.clutch.slipTorque = 910;
    car.brakeTorque = 4300;
    car.suspension = {.springForce = 31000,
                      .springLength = 0.17f,
                      .bumpRate = 3600,
                      .reboundRate = 4100,
                      .antiRollBarForce = 2500};
    car.wheels.forward = {.stiffness = 0.8f, .grip = 1.1f};
    car.wheels.side = {.stiffness = 0.7f, .grip = 1.05f};
    car.wheels.width = 0.245f;
    car.wheels.mass = 21;
    car.aerodynamics.frontalDrag = 0.31f;
    car.aerodynamics.sideDrag = 0.95f;
    car.body.baseMass = 1480;
    return car;
}

/// Every row that the template fills, in the list that holds it, with a stock value to overwrite.
CarCreatorData EveryReadRow()
{
    // No value in the template is -1, so a row that still has it was not filled. The 5 must
    // survive, as only the stock column may be written.
    const auto row = [](ValueType type) { return Row(type, {-1, 5}); };
    CarCreatorData car;
    // Five sections with a power row each make the share of one row a fifth of the engine's power.
    // The turbo's table, added later, has no such row and does not change that.
    for (const CarComponentType section :
         {CarComponentType::TopEnd, CarComponentType::BottomEnd, CarComponentType::Electrical,
          CarComponentType::Fuelling, CarComponentType::Exahust}) {
        car.component.push_back(Table(section, {row(ValueType::Power)}));
    }
    car.component[0].componentStageData.push_back(row(ValueType::Inertia));
    car.component[0].componentStageData.push_back(row(ValueType::RPM));
    car.component.push_back(Table(CarComponentType::Turbo,
                                  {row(ValueType::Power_Gain), row(ValueType::Spool_Up_Time)}));
    car.gearbox = {Table(CarComponentType::Gearbox,
                         {row(ValueType::Shift_Duration), row(ValueType::Slip_Torque)})};
    car.brakes = {Table(CarComponentType::Brakes, {row(ValueType::Braking_Torque)})};
    car.suspension = {
        Table(CarComponentType::Suspension,
              {row(ValueType::Anti_Roll_Bar_Force), row(ValueType::Spring_Force),
               row(ValueType::Length), row(ValueType::Bump_Force), row(ValueType::Rebound_Force)})};
    car.tires = {
        Table(CarComponentType::Tires,
              {row(ValueType::Slip_Coefficient_Long), row(ValueType::Force_Coefficient_Long),
               row(ValueType::Slip_Coefficient_Lateral), row(ValueType::Force_Coefficient_Lateral),
               row(ValueType::Tires_Width)})};
    car.chassis = {Table(CarComponentType::Chassis,
                         {row(ValueType::Mass), row(ValueType::Tires_Mass),
                          row(ValueType::Aero_Drag_Front_Cd), row(ValueType::Aero_Drag_Side_Cd)})};
    return car;
}

/// The stock values by list and value, as "list value=stock".
std::vector<std::string> StockColumn(const CarCreatorData& car)
{
    // The lists are added in a fixed order and a row keeps its place in its table, so the result
    // can be compared as one sequence. The list's name is part of the text because a value such as
    // Mass can occur in more than one list.
    std::vector<std::string> column;
    const auto add = [&](std::string_view list, const std::vector<CarComponentHelper>& tables) {
        for (const CarComponentHelper& table : tables) {
            for (const ComponentStageData& row : table.componentStageData) {
                column.push_back(fmt::format("{} {}={}", list, row.valueType, row.valueFloatStock));
            }
        }
    };
    add("component", car.component);
    add("gearbox", car.gearbox);
    add("brakes", car.brakes);
    add("suspension", car.suspension);
    add("differential", car.differential);
    add("tires", car.tires);
    add("chassis", car.chassis);
    return column;
}

TEST(CarAuthoring, PutStockValuesReadsEachRowFromItsPlaceInTheTemplate)
{
    CarCreatorData car = EveryReadRow();
    const vehicle::Settings stock = DistinctTemplate();
    // The call returns how many rows it filled: 9 under component, 2 gearbox, 1 brakes, 5
    // suspension, 5 tires and 4 chassis make 26.
    EXPECT_EQ(car.PutStockValues(stock, &stock.aerodynamics), 26);
    // 212 kW over five sections is 42.4 each, cut to 42; seconds and metres become ms and cm.
    EXPECT_THAT(
        StockColumn(car),
        testing::ElementsAre(
            "component Power=42", "component Inertia=0.21", "component RPM=7400",
            "component Power=42", "component Power=42", "component Power=42", "component Power=42",
            "component Power_Gain=1.45", "component Spool_Up_Time=620",
            "gearbox Shift_Duration=0.18", "gearbox Slip_Torque=910", "brakes Braking_Torque=4300",
            "suspension Anti_Roll_Bar_Force=2500", "suspension Spring_Force=31000",
            "suspension Length=17", "suspension Bump_Force=3600", "suspension Rebound_Force=4100",
            "tires Slip_Coefficient_Long=0.8", "tires Force_Coefficient_Long=1.1",
            "tires Slip_Coefficient_Lateral=0.7", "tires Force_Coefficient_Lateral=1.05",
            "tires Tires_Width=0.245", "chassis Mass=1480", "chassis Tires_Mass=21",
            "chassis Aero_Drag_Front_Cd=0.31", "chassis Aero_Drag_Side_Cd=0.95"));
    EXPECT_EQ(car.component[0].componentStageData[0].valueFloatStage1, 5) << "stages are kept";
}

TEST(CarAuthoring, PutStockValuesLeavesWhatTheTemplateHasNoValueFor)
{
    CarCreatorData car = EveryReadRow();
    // A value of a list that does not read it, a value that no template gives, and the
    // differential, which is never read.
    car.gearbox[0].componentStageData.push_back(Row(ValueType::Braking_Torque, {-1}));
    car.chassis[0].componentStageData.push_back(Row(ValueType::Downforce, {-1}));
    car.differential = {Table(CarComponentType::Drivetrain, {Row(ValueType::Mass, {-1})})};
    vehicle::Settings stock = DistinctTemplate();
    stock.engine.induction.enabled = false;
    // Of the 26 rows, the turbo's two fall away with the induction off and the two for drag
    // without aerodynamics, which leaves 22. The three rows added above are not counted.
    EXPECT_EQ(car.PutStockValues(stock, nullptr), 22);

    const std::vector<std::string> column = StockColumn(car);
    for (const char* kept :
         {"component Power_Gain=-1", "component Spool_Up_Time=-1", "gearbox Braking_Torque=-1",
          "chassis Downforce=-1", "differential Mass=-1", "chassis Aero_Drag_Front_Cd=-1",
          "chassis Aero_Drag_Side_Cd=-1"}) {
        EXPECT_THAT(column, testing::Contains(kept));
    }
    EXPECT_THAT(column, testing::Contains("chassis Mass=1480")) << "the other rows are filled";
}

TEST(CarAuthoring, PutStockValuesSharesTheEnginesPowerAmongItsPowerRows)
{
    // A motor's parts are all in one section, which then holds all of its power.
    CarCreatorData car;
    // The only power row gets 212 / 1 and not a fifth, so the divisor is the number of power rows
    // and not a fixed 5.
    car.component = {Table(CarComponentType::ElectricEngine, {Row(ValueType::Power)})};
    const vehicle::Settings stock = DistinctTemplate();
    car.PutStockValues(stock, &stock.aerodynamics);
    car.ShowPower();
    EXPECT_FLOAT_EQ(car.stockPower, 212 * 1.34f);
}

TEST(CarAuthoring, PutStockValuesFromTheRealTemplateGivesTheDefinitionsStockValues)
{
    CarCreatorData car = EveryReadRow();
    car.carName = cars::CarName::A_RS5;
    // Without arguments the template is found by the car's name, so the name has to be set first.
    car.PutStockValues();
    const cars::CarDefinition& model = cars::LoadCarDefinition(car.carName);
    // Gives the first row of that type, or -1 if there is none. An unfilled row holds -1 too, so a
    // missing row and a skipped one fail alike.
    const auto stockOf = [&](const std::vector<CarComponentHelper>& tables, ValueType type) {
        for (const CarComponentHelper& table : tables) {
            for (const ComponentStageData& row : table.componentStageData) {
                if (row.valueType == type) return row.valueFloatStock;
            }
        }
        return -1.f;
    };
    // The five power rows share the figure, and the fraction is cut off, not rounded.
    EXPECT_EQ(stockOf(car.component, ValueType::Power), std::trunc(model.power / 5));
    EXPECT_FLOAT_EQ(stockOf(car.component, ValueType::RPM), model.RPM);
    const auto turbo = model.GetEngineSystem(CarComponentType::Turbo);
    ASSERT_TRUE(turbo);
    EXPECT_FLOAT_EQ(stockOf(car.component, ValueType::Spool_Up_Time), turbo->spoolUpTime);
    EXPECT_FLOAT_EQ(stockOf(car.suspension, ValueType::Length), model.length);
    EXPECT_FLOAT_EQ(stockOf(car.brakes, ValueType::Braking_Torque), model.brakeTorque);
    EXPECT_FLOAT_EQ(stockOf(car.chassis, ValueType::Mass), model.GetWeight());
    EXPECT_FLOAT_EQ(stockOf(car.chassis, ValueType::Aero_Drag_Front_Cd), model.aeroDragFrontCd);
}

struct CheckCase {
    const char* what;
    std::array<float, 6> columns;
    int parts;
    const char* report;
};

TEST(CarAuthoring, CheckValuesNamesTheStagesWhoseStepDoesNotDivideIntoTheParts)
{
    // A stage is named when its step from the column before is not a whole multiple of the parts.
    // With 3 parts, 22 to 24 is a step of 2 and is named; 19 to 19 is 0 and passes, and so does a
    // drop of 3. With 1 part, 2.5 to 3 is only half a part. A step that starts or ends at 0 is
    // passed over.
    const CheckCase cases[] = {
        {"whole steps", {10, 13, 19, 19, 22, 31}, 3, ""},
        {"negative steps", {30, 27, 21, 18, 15, 12}, 3, ""},
        {"the last without a break", {10, 13, 16, 19, 22, 24}, 3, "Stage 5"},
        {"every stage", {10, 11, 12, 13, 14, 15}, 3, "Stage 1\nStage 2\nStage 3\nStage 4\nStage 5"},
        {"fractions", {1.5f, 2.5f, 3, 4, 5, 6}, 1, "Stage 2\n"},
        {"zero stock never reported for stage 1", {0, 7, 10, 11, 14, 17}, 3, "Stage 3\n"},
        {"no step from or to zero", {10, 11, 0, 0, 14, 0}, 3, "Stage 1\n"},
        {"no parts", {10, 11, 12, 13, 14, 15}, 0, ""},
    };
    for (const CheckCase& each : cases) {
        EXPECT_EQ(Row(ValueType::Power, each.columns, each.parts).CheckValues(), each.report)
            << each.what;
    }
}

TEST(CarAuthoring, TheFileKeepsEveryFieldAndNamesTheRowsThatFailTheCheck)
{
    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "cars.json";
    CarCreatorData car = EveryReadRow();
    car.carName = cars::CarName::H_CivicTR;
    car.carTypes = {cars::CarType::Class_G, cars::CarType::JDM};
    // Steps of 1, 3, 3, 3 and 2 over 3 parts: the first and the last do not divide. The other rows
    // have no parts and so stay out of the report.
    car.component[1].componentStageData[0] = Row(ValueType::Power, {40, 41, 44, 47, 50, 52}, 3);
    car.component[1].componentStageData[0].stage2Name = "Race";
    ASSERT_TRUE(WriteAuthoringFile(file, {{car}}));
    EXPECT_THAT(*base::ReadFile(file), HasSubstr("\"carName\": \"H_CivicTR\""));

    const auto powered = ShowPowerInFile(file);
    ASSERT_TRUE(powered) << powered.Error();
    EXPECT_THAT(*powered, HasSubstr("H_CivicTR:"));
    const auto read = ReadAuthoringFile(file);
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->carCreatorDatas.size(), 1u);
    // ShowPowerInFile has written the totals back into the file, so the record as first written
    // needs them too before the two can be compared.
    CarCreatorData expected = car;
    expected.ShowPower();
    EXPECT_TRUE(read->carCreatorDatas[0] == expected);

    EXPECT_EQ(CheckRecords(*read),
              "H_CivicTR component BottomEnd Power, over 3 parts:\n    Stage 1\n    Stage 5\n");
    car.component[1].componentStageData[0].numberOfParts = 0;
    EXPECT_EQ(CheckRecords({{car}}), "");
}

TEST(CarAuthoring, AFileThatCannotBeReadIsNamedAndLeftAlone)
{
    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "cars.json";
    EXPECT_THAT(ShowPowerInFile(file).Error(), HasSubstr("cars.json"));
    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // tool reads it.
    std::ofstream(file) << R"({"carCreatorDatas": [{"carName": "NoSuchCar"}]})";
    EXPECT_THAT(PutStockValuesInFile(file).Error(), HasSubstr("cars.json"));
    EXPECT_EQ(*base::ReadFile(file), R"({"carCreatorDatas": [{"carName": "NoSuchCar"}]})");
}

TEST(CarAuthoring, TheShippedRecordsHoldTheStockValuesAndPowersOfTheTemplates)
{
    const auto path = base::FindContent("data/authoring/car_creator_data.json");
    ASSERT_TRUE(path);
    const auto shipped = ReadAuthoringFile(*path);
    ASSERT_TRUE(shipped) << shipped.Error();
    ASSERT_FALSE(shipped->carCreatorDatas.empty());
    for (const CarCreatorData& car : shipped->carCreatorDatas) {
        // The copy leaves the stored record to compare with. Both steps must change nothing, as
        // the shipped file already holds their results; a template changed without running them
        // again fails here.
        CarCreatorData remade = car;
        // A call that filled no row would leave the copy as it was and could pass the comparison,
        // so the count is checked too.
        EXPECT_GT(remade.PutStockValues(), 0);
        remade.ShowPower();
        EXPECT_TRUE(remade == car) << fmt::format("{}: run put-stock-values and show-power on {}",
                                                  car.carName, path->string());
    }
}

}  // namespace
}  // namespace tools
