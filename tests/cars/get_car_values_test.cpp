/*
 * Checks how stored car values turn into the number, label and unit shown to the player. GetValue
 * takes the unit setting from the player and not as an argument, so a test sets it first; the
 * ValueType then decides the conversion, the rounding and the label.
 */
#include "cars/model/values/get_car_values.h"

#include "core/model/player_settings.h"
#include "core/player/player_manager.h"
#include "support/game_test.h"

namespace cars {
namespace {

using CarValues = support::GameTest;

TEST_F(CarValues, AreShownInThePlayersUnits)
{
    struct Case {
        ValueType type;
        float stored;
        std::pair<float, std::string> metric;
        std::pair<float, std::string> imperial;
    };
    // The factors are round: 1200 * 2.2 is 2640 lbs and 200 / 1.6 is 125 mph. Where two decimals
    // are kept, a half goes to the even digit, so 0.125 gives 0.12 and 0.375 gives 0.38, but a
    // shift time keeps all three decimals.
    const Case cases[] = {
        {ValueType::Power, 100, {134, "hp"}, {134, "hp"}},
        {ValueType::Power_Gain, 0.125f, {0.12f, ""}, {0.12f, ""}},
        {ValueType::Downforce, 0.375f, {0.38f, ""}, {0.38f, ""}},
        {ValueType::Shift_Duration, 0.125f, {0.125f, "ms"}, {0.125f, "ms"}},
        {ValueType::Slip_Torque, 500, {500, "Nm"}, {368.73f, "ft-lb"}},
        {ValueType::Mass, 1200, {1200, "kg"}, {2640, "lbs"}},
        {ValueType::Length, 10, {10, "cm"}, {3.9f, "in"}},
        {ValueType::Speed, 200, {200, "kmh"}, {125, "mph"}},
        {ValueType::Capacity, 10, {10, "l"}, {2.64f, "gal"}},
        {ValueType::Year, 1999, {-1, ""}, {-1, ""}},
    };
    for (const core::Unit unit : {core::Unit::Metric, core::Unit::Imperial}) {
        core::Player().GetUnit() = unit;
        for (const Case& each : cases) {
            const DisplayedValue shown = GetCarValues::GetValue(each.stored, "", each.type);
            EXPECT_EQ(std::pair(shown.value, shown.unit),
                      unit == core::Unit::Metric ? each.metric : each.imperial)
                << base::EnumName(each.type);
        }
    }
}

TEST_F(CarValues, KeepWordsAndTheQuirksOfThePairForm)
{
    EXPECT_EQ(GetCarValues::GetValue({-1, "AWD"}, ValueType::Drivetrain_Swap),
              (DisplayedValue{-1, "AWD", "Layout", ""}));
    EXPECT_EQ(GetCarValues::GetValue(7000, "", ValueType::RPM).label, "Max RPM");
    EXPECT_EQ(GetCarValues::GetValue({7000, ""}, ValueType::RPM).label, "Max RMP");
    // Camber gets an empty result in this form, which takes number and word as a pair.
    EXPECT_EQ(GetCarValues::GetValue({2, ""}, ValueType::Camber), DisplayedValue{});
}

TEST_F(CarValues, DragResultsUseADecimalComma)
{
    EXPECT_EQ(
        GetCarValues::GetCarPerformance(11.5f, 190.25f, "kmh", ValueType::Performance_Quarter_Mile),
        "1/4 Miles: 11,5s @190,25kmh");
    // A type that is no performance result gives an empty string.
    EXPECT_EQ(GetCarValues::GetCarPerformance(11.5f, 190.25f, "kmh", ValueType::Power), "");
    EXPECT_EQ(GetCarValues::GetCarPerformance(3, CarPerformanceType::RaceLoose),
              (LabelledText{"Race Loose", "3"}));
    // 300 * 1.34 is 402 hp, and over 1.5 tonnes that makes 268.
    EXPECT_EQ(GetCarValues::CaluclatePowerPerTone(300, 1500), 268);
}

}  // namespace
}  // namespace cars
