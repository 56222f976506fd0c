/*
 * Names the interface colours as compile-time constants, so that code refers to a role instead of
 * repeating a number.
 */
#pragma once

#include "base/color.h"

namespace core {

/// The interface colours that code applies; the layouts take theirs from the theme.
struct BraskColors {
    // The numbers are packed as 0xRRGGBB: 0xCD0006, used for sliderDamageRed, is red 205, green 0
    // and blue 6.
    static constexpr base::Color whiteColor = base::Color::Rgb(0xFFFFFF);
    static constexpr base::Color coinsColor = base::Color::Rgb(0xFEF2A0);
    static constexpr base::Color braskCoinsColor = base::Color::Rgb(0xC3FE75);
    static constexpr base::Color toggleActiveColor = base::Color::Rgb(0xEBBC00);
    static constexpr base::Color toggleInactiveColor = base::Color::Rgb(0x636363);
    // Equal to whiteColor but a constant of its own, so the look of a selected button can change
    // without touching other white elements.
    static constexpr base::Color buttonSelectedColor = base::Color::Rgb(0xFFFFFF);
    static constexpr base::Color buttonUnSelectedColor = base::Color::Rgb(0x868686);
    static constexpr base::Color sliderDamageRed = base::Color::Rgb(0xCD0006);
    static constexpr base::Color sliderDamageBlue = base::Color::Rgb(0x0060CD);
    static constexpr base::Color MOTION_TITLE_DISCORD = base::Color::Rgb(0x5865F2);
    static constexpr base::Color MOTION_TITLE_LOOTBOX = base::Color::Rgb(0xFF325A);
    static constexpr base::Color MOTION_TITLE_LUCKY_WHEEL = base::Color::Rgb(0x7D5AF3);
    static constexpr base::Color DAILY_REWARD_NORMAL = base::Color::Rgb(0x3A3A3A);
};

}  // namespace core
