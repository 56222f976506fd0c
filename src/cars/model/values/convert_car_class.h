#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "cars/model/types/car_type.h"

namespace cars {

/// The classes from I (weakest) to X: their texts, bands of points and colours.
struct ConvertCarClass {
    static constexpr base::Color CLASS_I_COLOR = base::Color::Bytes(255, 144, 0);
    static constexpr base::Color CLASS_H_COLOR = base::Color::Bytes(144, 0, 255);
    static constexpr base::Color CLASS_G_COLOR = base::Color::Bytes(255, 0, 139);
    static constexpr base::Color CLASS_F_COLOR = base::Color::Bytes(46, 152, 250);
    static constexpr base::Color CLASS_E_COLOR = base::Color::Bytes(98, 0, 255);
    static constexpr base::Color CLASS_D_COLOR = base::Color::Bytes(0, 25, 255);
    static constexpr base::Color CLASS_C_COLOR = base::Color::Bytes(1, 214, 72);
    static constexpr base::Color CLASS_B_COLOR = base::Color::Bytes(115, 115, 115);
    static constexpr base::Color CLASS_A_COLOR = base::Color::Bytes(15, 123, 149);
    static constexpr base::Color CLASS_X_COLOR = base::Color::Bytes(255, 0, 2);

    /// "Class B"; empty for most of the categories.
    static std::string Convert(CarType type);
    /// "B".
    static std::string ConvertWithoutClass(CarType type);
    static CarType ConvertPointsInClass(int points);
    static int GetRandomClassPoints(CarType type);
    static CarType GetLadderClass(int opponentNumber);
    /// Class F's colour for a text that is no class letter.
    static base::Color GetClassColor(std::string_view letter);

    /// 0 for class I up to 9 for class X; -1 for a category.
    static int Rank(CarType type);
};

}  // namespace cars
