/*
 * Judges from pixels and dpi whether the screen is a tablet's, and lets two components adjust
 * their layout when they are enabled on one. On other devices both leave everything as it is.
 */
#include "core/screens/tablet_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/host/display.h"

namespace core {

REGISTER_COMPONENT(ChangeLayoutProperties);
REGISTER_COMPONENT(ScaleComponent);

namespace {

constexpr float kLargestPhoneInches = 6.5f;
constexpr float kStandardTabletWidth = 600;

float DiagonalInches(glm::ivec2 pixels, float dpi)
{
    return std::hypot(pixels.x / dpi, pixels.y / dpi);
}

}  // namespace

float CheckDeviceDiagonal::DeviceDiagonalSizeInInches()
{
    return DiagonalInches(engine::display::PixelSize(), engine::display::Dpi());
}

bool CheckDeviceDiagonal::IsTablet()
{
    return IsTablet(engine::display::PixelSize(), engine::display::Dpi());
}

bool CheckDeviceDiagonal::IsTablet(glm::ivec2 pixels, float dpi)
{
    // Sorted, so that turning the device does not change the answer.
    const auto [shorter, longer] = std::minmax(pixels.x, pixels.y);
    // Shape and size must both fit. 2048 x 1536 at 264 dpi passes: 2048 < 3072, and the diagonal
    // is 2560 / 264, about 9.7 inches. 2400 x 1080 fails at any dpi, since 2400 is not below 2160.
    return longer < 2 * shorter && DiagonalInches(pixels, dpi) > kLargestPhoneInches;
}

void ChangeLayoutProperties::OnEnable()
{
    if (!CheckDeviceDiagonal::IsTablet()) return;
    layoutGroup.SetSpacing(spacing);
    if (leftPadding != 0) layoutGroup.SetLeftPadding(leftPadding);
}

void ScaleComponent::OnEnable()
{
    if (!CheckDeviceDiagonal::IsTablet()) return;
    Self().Set("width", scaleX != 0 ? scaleX : kStandardTabletWidth);
    if (scaleY != 0) Self().Set("height", scaleY);
}

}  // namespace core
