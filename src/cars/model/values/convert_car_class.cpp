/*
 * Turns classes into texts, colours and points, and points back into classes. Everything rests on
 * Rank, the position of a class in kCarClasses, which also indexes the table of bands, so both
 * must keep the same order. Types without a rank are categories and take separate paths.
 */
#include "cars/model/values/convert_car_class.h"

#include <algorithm>

#include "base/random.h"

namespace cars {
namespace {

// A band runs up to the next one's firstPoints, and the last has no upper end. The binary search
// over the bands needs firstPoints to ascend.
struct ClassBand {
    std::string_view letter;
    int firstPoints;
    base::Color color;
};

/// In the order of kCarClasses.
constexpr std::array<ClassBand, kCarClasses.size()> kBands{{
    {"I", 1, ConvertCarClass::CLASS_I_COLOR},
    {"H", 331, ConvertCarClass::CLASS_H_COLOR},
    {"G", 661, ConvertCarClass::CLASS_G_COLOR},
    {"F", 991, ConvertCarClass::CLASS_F_COLOR},
    {"E", 1321, ConvertCarClass::CLASS_E_COLOR},
    {"D", 1651, ConvertCarClass::CLASS_D_COLOR},
    {"C", 1981, ConvertCarClass::CLASS_C_COLOR},
    {"B", 2311, ConvertCarClass::CLASS_B_COLOR},
    {"A", 2641, ConvertCarClass::CLASS_A_COLOR},
    {"X", 2973, ConvertCarClass::CLASS_X_COLOR},
}};

/// Random points come from even bands, so those of class X start just inside class A.
constexpr int kRandomBandWidth = 330;
constexpr int kMostRandomPoints = 3500;
constexpr int kPointsWithoutClass = 80;
constexpr int kLadderRungsInClass = 10;

std::string CategoryText(CarType type)
{
    if (type == CarType::SuperCar) return "Super Car";
    const bool named = type == CarType::Diesel || type == CarType::Jdm || type == CarType::Electric;
    return named ? std::string(base::EnumName(type)) : "";
}

}  // namespace

int ConvertCarClass::Rank(CarType type)
{
    const auto found = std::ranges::find(kCarClasses, type);
    return found == kCarClasses.end() ? -1 : static_cast<int>(found - kCarClasses.begin());
}

std::string ConvertCarClass::Convert(CarType type)
{
    return Rank(type) < 0 ? CategoryText(type) : "Class " + ConvertWithoutClass(type);
}

std::string ConvertCarClass::ConvertWithoutClass(CarType type)
{
    const int rank = Rank(type);
    return rank < 0 ? CategoryText(type) : std::string(kBands[rank].letter);
}

CarType ConvertCarClass::ConvertPointsInClass(int points)
{
    const auto above = std::ranges::upper_bound(kBands, points, {}, &ClassBand::firstPoints);
    return above == kBands.begin() ? kCarClasses.front() : kCarClasses[above - kBands.begin() - 1];
}

int ConvertCarClass::GetRandomClassPoints(CarType type)
{
    const int rank = Rank(type);
    if (rank < 0) return kPointsWithoutClass;
    // The even width would end class X at 3300, so it has a higher limit of its own.
    const int most = type == CarType::Class_X ? kMostRandomPoints : (rank + 1) * kRandomBandWidth;
    return base::RandomInt(rank * kRandomBandWidth + 1, most + 1);
}

CarType ConvertCarClass::GetLadderClass(int opponentNumber)
{
    if (opponentNumber <= 0) return CarType::Class_X;
    return kCarClasses[std::min((opponentNumber - 1) / kLadderRungsInClass,
                                Rank(CarType::Class_A))];
}

base::Color ConvertCarClass::GetClassColor(std::string_view letter)
{
    const auto band = std::ranges::find(kBands, letter, &ClassBand::letter);
    return band == kBands.end() ? CLASS_F_COLOR : band->color;
}

}  // namespace cars
