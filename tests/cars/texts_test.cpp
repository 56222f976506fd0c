// Classes, names, VINs and other texts that are worked out from a car.

#include <gmock/gmock.h>

#include "base/random.h"
#include "cars/model/owned/vin_generator.h"
#include "cars/model/types/car_name.h"
#include "cars/model/values/convert_car_class.h"
#include "cars/model/values/value_format.h"

namespace cars {
namespace {

TEST(CarClass, FollowsTheBandsOfPoints)
{
    const std::pair<int, std::string> limits[] = {{-5, "I"},   {330, "I"},  {331, "H"},
                                                  {990, "G"},  {991, "F"},  {2640, "B"},
                                                  {2972, "A"}, {2973, "X"}, {9000, "X"}};
    for (const auto& [points, letter] : limits) {
        const CarType carClass = ConvertCarClass::ConvertPointsInClass(points);
        EXPECT_EQ(ConvertCarClass::ConvertWithoutClass(carClass), letter) << points;
    }
    EXPECT_EQ(ConvertCarClass::Convert(CarType::Class_X), "Class X");
    EXPECT_EQ(ConvertCarClass::Convert(CarType::SuperCar), "Super Car");
    EXPECT_EQ(ConvertCarClass::Convert(CarType::JDM), "");
    EXPECT_EQ(ConvertCarClass::GetClassColor("a"), ConvertCarClass::CLASS_F_COLOR);
}

TEST(CarClass, RandomPointsAndLadderRungsStayInTheirBands)
{
    // The scripted draws lie far outside the bands and alternate between low and high, so the
    // order of the cases below matters: the low draw must end at 2641 and the high one at 2970 for
    // class A.
    const base::ScriptedRandom extremes{-1e6, 1e6, -1e6, 1e6};
    for (const auto& [carClass, points] : {std::pair{CarType::Class_A, 2641},
                                           {CarType::Class_A, 2970},
                                           {CarType::Class_X, 2971},
                                           {CarType::Class_X, 3500},
                                           {CarType::SuperCar, 80}}) {
        EXPECT_EQ(ConvertCarClass::GetRandomClassPoints(carClass), points);
    }
    // Rungs 10 and 11 lie on either side of a class limit, while rung 0 is a special case that
    // gives X.
    for (const auto& [rung, carClass] : {std::pair{0, CarType::Class_X},
                                         {10, CarType::Class_I},
                                         {11, CarType::Class_H},
                                         {100, CarType::Class_A}}) {
        EXPECT_EQ(ConvertCarClass::GetLadderClass(rung), carClass);
    }
}

// 170 is the highest number with a name here; 171 and -1 step just outside the range at both ends.
TEST(CarName, IsEmptyForANumberThatIsNoModel)
{
    EXPECT_EQ(ConvertCarName::Convert(CarName{170}), "Tron 70GV");
    EXPECT_EQ(ConvertCarName::Convert(CarName{171}), "");
    EXPECT_EQ(ConvertCarName::Convert(CarName{-1}), "");
}

// The ninth character is the check digit, and MakeValid rewrites it from the other sixteen. In the
// first example the weighted sum is 351, which leaves 10 when divided by 11, and 10 is written as
// X.
TEST(Vin, FollowsTheStandard)
{
    // The worked example of the standard, and a VIN that uses the last round of letters.
    EXPECT_EQ(VINGenerator::MakeValid("1M8GDM9A0KP042788"), "1M8GDM9AXKP042788");
    // The weighted sum is 408, one more than 37 times 11, so the 0 in the ninth place becomes 1.
    EXPECT_EQ(VINGenerator::MakeValid("5GZCZ43D03S812715"), "5GZCZ43D13S812715");

    for (int i = 0; i < 50; ++i) {
        const std::string vin = VINGenerator::GetVin(2024, "Tesla Inc.");
        // Seventeen characters without I, O and Q: the ninth is the check digit, and the R in the
        // tenth place stands for the year 2024.
        EXPECT_THAT(vin, testing::MatchesRegex(
                             "5YJ[A-HJ-NPR-Z]{2}[0-9]{2}[A-HJ-NPR-Z0-9][0-9X]RA[0-9]{6}"));
        // A generated VIN must already carry its right check digit, so correcting it changes
        // nothing.
        EXPECT_EQ(VINGenerator::MakeValid(vin), vin);
    }
    EXPECT_THROW(VINGenerator::GetVin(2009, ""), std::invalid_argument);
}

TEST(TimerFormat, GrowsHoursAndDaysWhenItNeedsThem)
{
    // Fractions are cut off, not rounded: 59.9 stays at 59 seconds.
    EXPECT_EQ(ValueFormat::ValueInTimerFormat(59.9), "00m:59s");
    EXPECT_EQ(ValueFormat::ValueInTimerFormat(3600), "01h:00m:00s");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(ValueFormat::ValueInTimerFormat(90061), "01d:01h:01m:01s");
}

}  // namespace
}  // namespace cars
