/*
 * Holds the table that gives each finish its material slot, colour and shading values, and looks
 * rows up by finish or by name. Both lookups treat a row's position as the value of its `Finish`,
 * so the table and the enum must keep the same order.
 */
#include "forge/art/cars/modelling/finish.h"

#include <algorithm>
#include <array>

namespace forge::car_art {
namespace {

using enum Pattern;

// A row inserted here without its enumerator in the same place shifts the looks of all later
// finishes, and nothing fails to compile. The three numbers after the colour are metalness,
// roughness and glow. White leaves the slot's own colour as it is, while the 0.35 of `crevice`
// darkens the chosen paint to 35%.
const std::array kLooks = {
    Look{"paint", Slot::Paint, {1, 1, 1}, 0, 0, 0, None},
    Look{"crevice", Slot::Paint, {0.35f, 0.35f, 0.35f}, 0, 0, 0, None},
    Look{"trimOne", Slot::TrimOne, {1, 1, 1}, 0, 0, 0, None},
    Look{"trimTwo", Slot::TrimTwo, {1, 1, 1}, 0, 0, 0, None},
    Look{"glass", Slot::Glass, {1, 1, 1}, 0, 0, 0, None},
    Look{"void", Slot::Fixed, {0.002f, 0.002f, 0.002f}, 0, 1, 0, None},
    Look{"plastic", Slot::Fixed, {0.016f, 0.016f, 0.018f}, 0, 0.6f, 0, None},
    Look{"black", Slot::Fixed, {0.004f, 0.004f, 0.005f}, 0, 0.2f, 0, None},
    Look{"chrome", Slot::Fixed, {0.85f, 0.87f, 0.9f}, 1, 0.15f, 0, None},
    Look{"steel", Slot::Fixed, {0.2f, 0.2f, 0.21f}, 0.7f, 0.5f, 0, None},
    Look{"mesh", Slot::Fixed, {0.05f, 0.05f, 0.055f}, 0, 0.9f, 0, Mesh},
    Look{"slats", Slot::Fixed, {0.05f, 0.05f, 0.055f}, 0, 0.9f, 0, Slats},
    Look{"bars", Slot::Fixed, {0.06f, 0.06f, 0.065f}, 0, 0.9f, 0, Bars},
    Look{"chromeSlats", Slot::Fixed, {0.6f, 0.62f, 0.65f}, 0.2f, 0.9f, 0, Slats},
    Look{"chromeBars", Slot::Fixed, {0.6f, 0.62f, 0.65f}, 0.2f, 0.9f, 0, Bars},
    Look{"lens", Slot::Fixed, {0.012f, 0.016f, 0.022f}, 0, 0.1f, 0, None},
    Look{"reflector", Slot::Fixed, {0.5f, 0.56f, 0.64f}, 0.8f, 0.2f, 0.15f, None},
    Look{"lamp", Slot::Fixed, {0.85f, 0.93f, 1}, 0, 0.2f, 1.3f, None},
    Look{"amber", Slot::Fixed, {1, 0.3f, 0.01f}, 0, 0.2f, 0.45f, None},
    Look{"redLens", Slot::Fixed, {0.09f, 0.001f, 0.002f}, 0, 0.15f, 0.3f, BrakeLight},
    Look{"redLamp", Slot::Fixed, {1, 0.012f, 0.008f}, 0, 0.3f, 0.75f, BrakeLight},
    Look{"blue", Slot::Fixed, {0.01f, 0.1f, 1}, 0, 0.2f, 1, None},
    Look{"white", Slot::Fixed, {0.8f, 0.8f, 0.8f}, 0, 0.3f, 0, None},
    Look{"rubber", Slot::Fixed, {0.011f, 0.011f, 0.012f}, 0, 0.62f, 0, None},
    Look{"tread", Slot::Fixed, {0.014f, 0.014f, 0.015f}, 0, 0.85f, 0, Tread},
    Look{"cabin", Slot::Fixed, {0.016f, 0.016f, 0.018f}, 0, 1, 0, None},
    Look{"leather", Slot::Fixed, {0.075f, 0.06f, 0.055f}, 0, 0.8f, 0, None},
};

}  // namespace

const Look& LookOf(Finish finish)
{
    // A value beyond the table throws `std::out_of_range`.
    return kLooks.at(static_cast<size_t>(finish));
}

std::optional<Finish> FinishNamed(std::string_view name)
{
    // The match is exact, including case: "black" is found at index 7 and gives `Finish::Black`,
    // while "Black" gives nothing.
    const auto found = std::ranges::find(kLooks, name, &Look::name);
    if (found == kLooks.end()) return std::nullopt;
    return static_cast<Finish>(found - kLooks.begin());
}

}  // namespace forge::car_art
