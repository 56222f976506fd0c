/*
 * Models a wheel about its hub, with the axle along x and the outer side towards +x, and the brake
 * calliper that goes with it. BuildWheel joins a turned tyre, barrel, disc and hub with lofted
 * spokes. The depths hang together: SpokeX follows from the tyre's width and the rim's dish, DiscX
 * follows from SpokeX, and the other rim parts are placed from these two. WheelSides picks a
 * number of sides for a given error, and fewer sides also make the tyre's outline simpler.
 */
#include "forge/art/cars/wheel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "forge/art/cars/modelling/solids.h"

namespace forge::car_art {
namespace {

// Angle 0 points up and a quarter turn points to +z, as in Lathe.
Vec3 Polar(float x, float radius, float angle)
{
    return {x, radius * std::cos(angle), radius * std::sin(angle)};
}

/// The x of the spokes' outer faces at the rim.
float SpokeX(const Axle& axle, const RimStyle& rim)
{
    return axle.tyreWidth / 2 - 0.008f - rim.dish * axle.rimRadius;
}

float DiscX(const Axle& axle, const RimStyle& rim)
{
    return SpokeX(axle, rim) - 0.065f;
}

Surface Tyre(const Axle& axle, int sides)
{
    const float face = axle.tyreWidth / 2;
    const float wall = axle.radius - axle.rimRadius;
    // The order of the points sets the outside: outwards along the outer wall, inwards along x
    // over the tread, then down to the axle to close the back. Only the back has a panel of its
    // own, so tread and walls shade smoothly into each other.
    std::vector<LathePoint> outline = {
        {axle.rimRadius, face - 0.01f},
        {axle.rimRadius + wall * 0.45f, face + 0.004f, {Finish::Rubber}},
        {axle.radius - 0.014f, face - 0.009f, {Finish::Rubber}},
        {axle.radius, face - 0.035f, {Finish::Rubber}},
        {axle.radius, 0.02f - face, {Finish::Tread}},
        {0, -face, {Finish::Rubber, 1}}};
    // From afar the roundness of the shoulder is under a pixel.
    if (sides < kWheelSides) outline.erase(outline.begin() + 2);
    return Lathe(outline, sides);
}

/// The lip, the barrel behind the spokes and the brake disc.
Surface Barrel(const Axle& axle, const RimStyle& rim, int sides)
{
    const float face = axle.tyreWidth / 2;
    const float radius = axle.rimRadius;
    const float inner = radius * (1 - rim.lip);
    const float discX = DiscX(axle, rim);
    const Finish lip = rim.polished > 0 ? Finish::Chrome : Finish::Paint;
    // Here x rises along with the radius, so the barrel faces the axle, as seen between the
    // spokes. The lip ends 3 mm beyond the rim radius and overlaps the tyre.
    Surface barrel = Lathe({{inner * 0.96f, discX - 0.02f},
                            {inner, SpokeX(axle, rim) - 0.012f, {Finish::Plastic, 0}},
                            {radius - 0.012f, face - 0.002f, {lip, 1}},
                            {radius + 0.003f, face - 0.005f, {lip, 2}}},
                           sides);
    barrel.Add(Lathe({{0, discX},
                      {radius * 0.42f, discX, {Finish::Void}},
                      {radius * 0.74f, discX, {Finish::Steel}},
                      {radius, discX - 0.02f, {Finish::Void, 1}}},
                     sides / 2));
    return barrel;
}

Surface Hub(const Axle& axle, const RimStyle& rim, int sides)
{
    // The hub sits 12 mm behind the spokes' reference depth, level with the roots of the spokes.
    const float x = SpokeX(axle, rim) - 0.012f;
    const float radius = rim.hub * axle.rimRadius;
    const bool capped = rim.polished > 0;
    const float cap = radius * (capped ? 0.7f : 0.42f);
    const Finish capFinish = capped ? Finish::Chrome : Finish::Black;
    return Lathe({{0, x + (capped ? 0.035f : 0.012f)},
                  {cap * 0.7f, x + (capped ? 0.026f : 0.012f), {capFinish}},
                  {cap, x + 0.006f, {capFinish}},
                  {radius, x + 0.004f, {Finish::Paint, 1}},
                  {radius * 1.05f, x - 0.025f, {Finish::Paint, 2}}},
                 std::max(6, (rim.hub > 0.4f ? 20 : 10) * sides / kWheelSides));
}

/// One spoke from the hub at `rootAngle` to the rim at `tipAngle`: a face between two flanks.
Surface Spoke(const Axle& axle, const RimStyle& rim, float rootAngle, float tipAngle)
{
    const float x = SpokeX(axle, rim);
    const float radius = axle.rimRadius;
    // The root starts inside the hub and the tip runs past the inner edge of the lip, which hides
    // both open ends.
    const Vec3 root = Polar(x - 0.012f, rim.hub * radius * 0.8f, rootAngle);
    const Vec3 tip = Polar(x - 0.002f, radius * (1 - rim.lip * 0.8f), tipAngle);
    const Vec3 across = glm::normalize(glm::cross(tip - root, Vec3(1, 0, 0)));
    Grid grid;
    for (const float share : {0.f, 0.6f, 1.f}) {
        const Vec3 middle = glm::mix(root, tip, share) + Vec3(share == 0.6f ? 0.008f : 0, 0, 0);
        // The widths are shares of the rim's radius: 0.2 on a radius of 0.25 m makes a spoke 5 cm
        // wide.
        const Vec3 half = across * glm::mix(rim.hubWidth, rim.tipWidth, share) * radius / 2.f;
        const Vec3 back(-0.028f, 0, 0);
        const Vec3 draft = across * 0.004f;
        grid.push_back({middle - half - draft + back, middle - half, middle + half,
                        middle + half + draft + back});
    }
    // The inside point lies 2 cm behind the face, between the flanks. Each column is its own
    // panel, which keeps the edges sharp.
    return Loft(grid, (root + tip) / 2.f - Vec3(0.02f, 0, 0), [](int, int column) {
        return Cell{column == 1 ? Finish::Paint : Finish::Crevice, column};
    });
}

}  // namespace

int WheelSides(const Axle& axle, float error)
{
    // A side of a polygon around a circle strays from it most at its middle, by r (1 - cos(a / 2)).
    const float most = std::acos(std::clamp(1 - error / axle.radius, -1.f, 1.f));
    // `most` is half the angle of a side. A radius of 0.32 and an error of 0.005 give 0.177, so
    // 17.7 sides, rounded up to 18; an odd count gains one. The lower bound on the angle avoids a
    // division by zero when the error is 0.
    const int sides = int(std::ceil(kPi / std::max(most, 1e-3f)));
    return std::clamp(sides + sides % 2, 8, kWheelSides);
}

Surface BuildWheel(const Axle& axle, const RimStyle& rim, int sides)
{
    Surface wheel = Tyre(axle, sides);
    wheel.Add(Barrel(axle, rim, sides));
    wheel.Add(Hub(axle, rim, sides));
    for (int spoke = 0; spoke < static_cast<int>(rim.spokes); ++spoke) {
        const float angle = 2 * kPi * static_cast<float>(spoke) / rim.spokes;
        // A fork makes two mirrored spokes: fork 0.2 and twist 0.1 run from 0.1 to 0.2 and from
        // -0.1 to -0.2, so they spread towards the rim.
        wheel.Add(Spoke(axle, rim, angle + rim.fork / 2, angle + rim.twist + rim.fork / 2));
        if (rim.fork == 0) continue;
        wheel.Add(Spoke(axle, rim, angle - rim.fork / 2, angle - rim.twist - rim.fork / 2));
    }
    return wheel;
}

Surface BuildCalliper(const Axle& axle, const RimStyle& rim)
{
    // It grips the side of the disc that faces the middle of the car.
    const float facing = axle.z > 0 ? -kPi / 2 : kPi / 2;
    std::vector<Vec2> points;
    for (const float angle : {-0.55f, -0.2f, 0.2f, 0.55f}) {
        for (const float share : {0.56f, 0.82f}) {
            const Vec3 point = Polar(0, axle.rimRadius * share, facing + angle);
            // Prism takes its outline as z, then y.
            points.emplace_back(point.z, point.y);
        }
    }
    const float x = DiscX(axle, rim);
    // The hull fills in the hollow inner curve, as Prism needs a convex outline to find its
    // outside. The depth range reaches to both sides of the disc.
    return Prism(ConvexHull(points), x - 0.01f, x + 0.026f, Finish::Paint);
}

}  // namespace forge::car_art
