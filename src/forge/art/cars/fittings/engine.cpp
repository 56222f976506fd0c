/*
 * Builds exhaust pipes, a supercharger and air scoops as surfaces added to the workshop's parts.
 * Positions are taken from the body's form and surface, so a fitting follows the shape of the car,
 * and form and cabin must be complete before a fitting runs. The tail lies towards negative z.
 * Tailpipes and Headers also record pipe mouths in shop.exhausts, and a table at the end ties each
 * fitting's name to its function.
 */
#include <array>

#include "forge/art/cars/fittings/fittings.h"
#include "forge/art/cars/modelling/solids.h"

namespace forge::car_art {
namespace {

/// An open pipe whose mouth is at the origin, facing +x.
Surface PipeEnd(float radius, float length)
{
    // Each point is a radius and a position along the pipe: a dark hollow from 3 cm inside the
    // mouth out to 80% of the radius, then the chrome rim, then the outer wall.
    return Lathe({{0, -0.03f},
                  {radius * 0.8f, 0, {Finish::Void, 0}},
                  {radius, 0, {Finish::Chrome, 1}},
                  {radius, -length, {Finish::Chrome, 2}}},
                 10);
}

// The places in the table below all lie on one side of the car: twinPipes lists one and quadPipes
// two.
void Tailpipes(Workshop& shop, std::initializer_list<Vec2> places, float radius)
{
    for (const Vec2& place : places) {
        // The mouth stands 6.5 cm behind the tail's surface, and the 25 cm pipe reaches forward
        // through it, so its rear end is buried in the body.
        const Vec3 mouth = shop.OnTail(place) - Vec3(0, 0, 0.065f);
        shop.parts.Add(Aimed(PipeEnd(radius, 0.25f), mouth, {0, 0, -1}));
        shop.exhausts.push_back(mouth);
    }
}

/// Four short pipes that leave the flank behind the front wheel, swept back and up.
void Headers(Workshop& shop)
{
    const BodyForm& form = shop.form;
    for (int pipe = 0; pipe < 4; ++pipe) {
        const float z =
            form.front.z - form.front.archRadius - 0.1f - 0.1f * static_cast<float>(pipe);
        const Vec3 root(form.HalfWidthAt(z) - 0.1f, form.shape.clearance + 0.1f, z);
        const Vec3 bend = root + Vec3(0.14f, -0.02f, -0.04f);
        const Vec3 mouth = bend + Vec3(0.08f, 0.1f, -0.14f);
        // Bend to mouth is about 19 cm, so the tube stops some 7.6 cm short, inside the slightly
        // wider pipe end, which is 12 cm long. Run on to the mouth, it would fill the opening.
        shop.parts.Add(Tube({root, bend, glm::mix(bend, mouth, 0.6f)}, 0.03f, Finish::Chrome));
        shop.parts.Add(Aimed(PipeEnd(0.034f, 0.12f), mouth, mouth - bend));
        // The four pipes share one exhaust point, at the rearmost mouth.
        if (pipe == 3) shop.exhausts.push_back(mouth);
    }
}

void SidePipes(Workshop& shop)
{
    const BodyForm& form = shop.form;
    const float x = form.HalfWidthAt(0) + 0.025f;
    const float y = form.shape.clearance + 0.04f;
    const float frontZ = form.front.z - form.front.archRadius - 0.1f;
    const Vec3 mouth(x + 0.03f, y, form.rear.z + form.rear.archRadius + 0.12f);
    // The tube starts inboard, comes out to x within 15 cm and ends 10 cm ahead of the mouth,
    // where the 15 cm pipe end overlaps it.
    shop.parts.Add(Tube(
        {{x - 0.14f, y + 0.03f, frontZ}, {x, y, frontZ - 0.15f}, mouth + Vec3(-0.02f, 0, 0.1f)},
        0.043f, Finish::Chrome, 8));
    shop.parts.Add(Aimed(PipeEnd(0.046f, 0.15f), mouth, {0.2f, 0, -1}));
}

/// A supercharger through the bonnet, with its belt and a three-throat scoop.
void Blower(Workshop& shop)
{
    const Vec3 base = shop.OnTop(0, shop.form.Along(shop.form.shape.cowl * 0.58f));
    shop.parts.Add(Box(base + Vec3(0.11f, -0.02f, 0), {0.22f, 0.07f, 0.6f}, Finish::Void));
    shop.parts.Add(Blob(base + Vec3(0, 0.06f, 0), {0.3f, 0.2f, 0.46f}, 0.8f, Finish::Steel));
    shop.parts.Add(Box(base + Vec3(0.03f, 0.04f, 0.26f), {0.06f, 0.2f, 0.06f}, Finish::Rubber));
    shop.parts.Add(Blob(base + Vec3(0, 0.22f, 0.02f), {0.34f, 0.13f, 0.42f}, 0.7f, Finish::Chrome));
    const Surface throat = Lathe({{0, -0.01f},
                                  {0.042f, -0.01f, {Finish::RedLens, 0}},
                                  {0.052f, 0, {Finish::Chrome, 1}},
                                  {0.052f, -0.1f, {Finish::Chrome, 2}}},
                                 10);
    // The middle throat and one side throat; at 0.105 apart, radii of 0.052 leave 1 mm between
    // them.
    for (const float x : {0.f, 0.105f}) {
        shop.parts.Add(Aimed(throat, base + Vec3(x, 0.22f, 0.27f), {0, 0, 1}));
    }
}

/// An air intake that opens forwards at `mouth`, on bonnet or roof.
void Scoop(Workshop& shop, float mouthZ, Vec3 size, Finish finish)
{
    // One cross-section from the centre line outwards. Heights are measured from the panel at each
    // point, so the scoop follows its curve, and the outer edge sinks 5 mm to leave no gap.
    const auto rib = [&](float z, float scale, float rise) {
        const auto at = [&](float x, float above) {
            return shop.OnTop(x * scale, z) + Vec3(0, above, 0);
        };
        return std::vector{at(0, rise), at(size.x * 0.75f, rise), at(size.x * 0.92f, rise * 0.7f),
                           at(size.x, -0.005f)};
    };
    // Ribs run from the tail end to the mouth, then turn inwards. For a height of 0.065 the middle
    // goes from -0.005 through 0.0455 to 0.065, drops to 0.051 for the lip's thickness and ends at
    // -0.01, 2 cm inside, as the dark back of the opening.
    const Grid grid = {rib(mouthZ - size.z, 0.8f, -0.005f),
                       rib(mouthZ - size.z / 2, 0.97f, size.y * 0.7f), rib(mouthZ, 1, size.y),
                       rib(mouthZ, 0.92f, size.y - 0.014f), rib(mouthZ - 0.02f, 0.9f, -0.01f)};
    const Vec3 inside = shop.OnTop(0, mouthZ - size.z / 2) - Vec3(0, 0.2f, 0);
    shop.parts.Add(Loft(grid, inside, [finish](int row, int) {
        return Cell{row < 3 ? finish : Finish::Void, row < 2 ? 0 : row};
    }));
}

constexpr std::array kFittings = {
    Fitting{"thinPipes",
            [](Workshop& shop) {
                Tailpipes(shop, {{0.55f, 0.03f}}, 0.03f);
            }},
    Fitting{"twinPipes",
            [](Workshop& shop) {
                Tailpipes(shop, {{0.66f, 0.11f}}, 0.052f);
            }},
    Fitting{"quadPipes",
            [](Workshop& shop) {
                Tailpipes(shop, {{0.59f, 0.11f}, {0.71f, 0.11f}}, 0.044f);
            }},
    Fitting{"centrePipes",
            [](Workshop& shop) {
                Tailpipes(shop, {{0.075f, 0.14f}}, 0.052f);
            }},
    Fitting{"highPipes",
            [](Workshop& shop) {
                Tailpipes(shop, {{0.36f, 0.48f}}, 0.056f);
            }},
    Fitting{"headers", Headers},
    Fitting{"sidePipes", SidePipes},
    Fitting{"blower", Blower},
    Fitting{"scoop",
            [](Workshop& shop) {
                Scoop(shop, shop.form.Along(shop.form.shape.cowl * 0.45f), {0.27f, 0.065f, 0.6f},
                      Finish::Paint);
            }},
    Fitting{"roofScoop",
            [](Workshop& shop) {
                Scoop(shop, shop.cabin.roofFront.z - 0.15f, {0.14f, 0.06f, 0.6f}, Finish::TrimOne);
            }},
};

}  // namespace

std::span<const Fitting> EngineFittings()
{
    // The table has static storage, so the span stays valid for the whole program.
    return kFittings;
}

}  // namespace forge::car_art
