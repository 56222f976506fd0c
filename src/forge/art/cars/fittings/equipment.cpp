/*
 * Builds the optional equipment of a car, from mirrors to a parachute, as simple solids placed on
 * the finished body. Each builder asks the workshop where the body lies, adds fixed offsets to
 * that point and appends its solids to `shop.parts`; the body itself is only read. The half being
 * built is the one with positive x and the nose points to positive z, so a bar that ends at x = 0
 * is completed by its mirror image. The table at the end pairs each builder with the name by which
 * `FindFitting` finds it.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "forge/art/cars/fittings/fittings.h"
#include "forge/art/cars/modelling/projector.h"
#include "forge/art/cars/modelling/solids.h"

namespace forge::car_art {
namespace {

void Mirror(Workshop& shop, Vec3 size, float squareness, Finish finish)
{
    const float z = shop.cabin.pillarFoot.z - 0.26f;
    const float x = shop.cabin.pillarFoot.x + 0.02f;
    // The foot is sunk 0.02 into the body, so that no gap shows under the stalk where the surface
    // slopes.
    const Vec3 foot(x, shop.form.TopY(x, z) - 0.02f, z);
    // Half the size is added so that a bigger housing grows outwards and upwards, not into the
    // car. A size of 0.17 by 0.1 puts the centre 0.12 out from the foot and 0.095 above it.
    const Vec3 centre = foot + Vec3(0.035f + size.x / 2, 0.045f + size.y / 2, -0.02f);
    Surface housing = Blob(centre, size, squareness, finish, 10);
    const Vec2 middle(centre.x, centre.y);
    const Vec2 reach = Vec2(size) * 0.38f;
    // The limit at the housing's centre confines the glass to the faces of its rear half. A reach
    // of 0.38 either way covers 76% of the width and height, which leaves a rim.
    housing.Add(Projector::Rear(centre.z).Overlay(
        housing, Rectangle(middle - reach, middle + reach), 0.002f, Finish::Chrome));
    shop.parts.Add(housing);
    // The stalk ends short of the centre but inside the housing, which hides its open end.
    shop.parts.Add(Tube({foot, centre - Vec3(0.03f, 0.02f, 0)}, 0.017f, Finish::Black, 5));
}

/// A chrome blade that follows the nose or the tail and wraps round its corner.
void Bumper(Workshop& shop, Vec3 (Workshop::*onEnd)(Vec2) const, float forward)
{
    Grid grid;
    const auto addRib = [&](Vec3 root, Vec3 out) {
        const Vec3 up(0, 0.04f, 0);
        grid.push_back({root + up - out * 0.5f, root + up * 0.9f + out * 0.7f, root + out,
                        root - up * 0.9f + out * 0.6f, root - up - out * 0.5f});
    };
    Vec3 root;
    // The stations crowd towards the corner, because that is where the blade turns most.
    for (const float share : {0.f, 0.3f, 0.6f, 0.78f, 0.89f, 0.96f}) {
        root = (shop.*onEnd)({share, 0.36f});
        // The sixth power keeps the blade facing straight ahead over the middle and turns it late.
        // At share 0.6 the sideways part is 0.07 against 1 forward; at 0.96 it is 1.17, about 50
        // degrees round.
        addRib(root, glm::normalize(Vec3(std::pow(share, 6.f) * 1.5f, 0, forward)) * 0.065f);
    }
    // `root` still holds the outermost station here. The last rib sits 0.14 further in along the
    // car and points straight out to the side, which finishes the wrap.
    const float z = root.z - forward * 0.14f;
    addRib({shop.form.HalfWidthAt(z) - 0.012f, root.y, z}, {0.02f, 0, 0});
    shop.parts.Add(Loft(grid, {0, root.y, 0}, [](int, int) { return Cell{Finish::Chrome}; }));
}

void ChromeBumpers(Workshop& shop)
{
    Bumper(shop, &Workshop::OnNose, 1);
    Bumper(shop, &Workshop::OnTail, -1);
}

/// A bowl-shaped lamp facing +x.
Surface RoundLamp(float radius, Finish housing)
{
    // The profile starts on the axis at the front, widens to the chrome rim at the full radius and
    // returns to the axis 2.2 radii behind it. The bulge of the lens is fixed and does not grow
    // with the radius.
    return Lathe({{0, 0.025f},
                  {radius * 0.5f, 0.018f, {Finish::Lamp}},
                  {radius * 0.85f, 0, {Finish::Reflector}},
                  {radius, 0.005f, {Finish::Chrome, 1}},
                  {radius * 0.92f, -radius * 0.8f, {housing, 2}},
                  {0, -radius * 2.2f, {housing, 2}}},
                 12);
}

void LampPods(Workshop& shop)
{
    const Axle& axle = shop.form.front;
    const Vec3 at(axle.hubX - 0.17f, axle.radius * 2 + 0.07f, axle.z + axle.radius * 0.95f);
    shop.parts.Add(Aimed(RoundLamp(0.1f, Finish::Paint), at, {0, 0, 1}));
    // The stay begins 0.08 behind the rim and 0.03 below the axis, a point within the housing, so
    // it does not pierce the lens.
    shop.parts.Add(Tube({at - Vec3(0, 0.03f, 0.08f), {0.1f, at.y - 0.25f, at.z - 0.2f}}, 0.016f,
                        Finish::Chrome));
}

/// A rounded mudguard over one wheel, from the angle `from` ahead of it to `to` behind.
Surface Mudguard(const BodyForm& form, const Axle& axle, float from, float to, float tailStretch)
{
    constexpr int kSteps = 12;
    const float outer = axle.hubX + axle.tyreWidth / 2 + 0.035f;
    // The body's width is taken 0.4 from the axle, on the side away from the middle of the car,
    // and the edge is then set 0.14 inside it so that the guard runs into the bodywork.
    const float inner = form.HalfWidthAt(axle.z + std::copysign(0.4f, axle.z)) - 0.14f;
    Grid grid;
    for (int step = 0; step <= kSteps; ++step) {
        // Angles start at the front at hub height: a quarter turn is the top of the wheel and
        // `kPi` is directly behind it.
        const float angle = glm::mix(from, to, static_cast<float>(step) / kSteps);
        // The clamp leaves the front half at a stretch of 1; without it the squaring would
        // lengthen the front as well.
        const float stretch = 1 + tailStretch * std::pow(std::max(0.f, -std::cos(angle)), 2.f);
        const auto at = [&](float x, float above) {
            // The stretch acts on z alone, so the tail is drawn out backwards without rising. With
            // a tail stretch of 0.35, a point 0.125 above the arch ends up 0.125 * 1.35^3, or
            // about 0.31, behind it.
            const float z =
                (axle.archRadius + above * stretch * stretch * stretch) * std::cos(angle);
            return Vec3(x, axle.radius + (axle.archRadius + above) * std::sin(angle), axle.z + z);
        };
        grid.push_back({at(outer, -0.015f), at(outer - 0.008f, 0.04f), at(outer - 0.06f, 0.095f),
                        at(axle.hubX - 0.04f, 0.125f), at(glm::mix(axle.hubX, inner, 0.6f), 0.11f),
                        at(inner, 0.05f)});
    }
    return Loft(grid, {inner, axle.radius, axle.z}, [](int, int) { return Cell{}; });
}

void Mudguards(Workshop& shop)
{
    const BodyForm& form = shop.form;
    shop.parts.Add(Mudguard(form, form.front, -0.05f, kPi + 0.22f, 0.35f));
    shop.parts.Add(Mudguard(form, form.rear, -0.22f, kPi + 0.1f, 0.25f));
    // The running board fills what the two arches leave of the wheelbase: 2.6 with arches of 0.35
    // gives 1.9. It is placed at z = 0, so it fits between axles that stand equally far from
    // there.
    const float length = form.shape.wheelbase - form.front.archRadius - form.rear.archRadius;
    shop.parts.Add(Box({form.front.hubX - 0.08f, form.shape.clearance + 0.02f, 0},
                       {0.3f, 0.04f, length}, Finish::Plastic));
}

void Wishbones(Workshop& shop)
{
    for (const Axle& axle : {shop.form.front, shop.form.rear}) {
        // Each pair holds how far along the car the inner end moves, then the height of the whole
        // link. Two upper links spread fore and aft, and a single lower one runs slightly back.
        for (const Vec2 spread : {Vec2(0.22f, 0.07f), Vec2(-0.28f, 0.07f), Vec2(-0.1f, -0.1f)}) {
            const Vec3 hub = axle.Hub() + Vec3(-axle.tyreWidth / 3, spread.y, 0);
            shop.parts.Add(
                Tube({hub, {0.05f, hub.y, axle.z + spread.x}}, 0.016f, Finish::Black, 4));
        }
    }
}

void RoofRails(Workshop& shop)
{
    std::vector<Vec3> rail;
    for (const float share : {0.f, 0.06f, 0.35f, 0.65f, 0.94f, 1.f}) {
        const Vec3 along = glm::mix(shop.cabin.roofFront, shop.cabin.roofRear, share);
        // The two end points dip below the roof, so the rail appears to grow out of it; the points
        // just beside them already have the full height. The exact comparison works because the
        // shares are literals.
        const float lift = share == 0 || share == 1 ? -0.01f : 0.035f;
        rail.push_back(shop.OnTop(along.x - 0.02f, along.z) + Vec3(0, lift, 0));
    }
    shop.parts.Add(Tube(rail, 0.018f, Finish::TrimOne, 5));
}

/// Tubes along the tops of the load bed's sides, on a post at each end.
void BedRails(Workshop& shop)
{
    const LoadBed bed = shop.form.Bed();
    const float x = bed.halfWidth + 0.05f;
    std::vector<Vec3> rail;
    for (const float share : {0.f, 0.03f, 0.5f, 0.97f, 1.f}) {
        // As with the roof rails, the ends sink into the body and act as the posts.
        const float lift = share == 0 || share == 1 ? -0.01f : 0.045f;
        rail.push_back(shop.OnTop(x, glm::mix(bed.frontZ - 0.03f, bed.rearZ + 0.1f, share)) +
                       Vec3(0, lift, 0));
    }
    shop.parts.Add(Tube(rail, 0.018f, Finish::Black, 5));
}

/// A sport bar that stands on the bed's sides behind the cabin, braced back along them.
void RollBar(Workshop& shop)
{
    const LoadBed bed = shop.form.Bed();
    const float x = bed.halfWidth + 0.07f;
    const float z = bed.frontZ - 0.16f;
    const Vec3 foot = shop.OnTop(x, z) - Vec3(0, 0.02f, 0);
    // The lower limit wins. With the foot at 1.2, a body 1.8 high gives min(1.66, 1.62) = 1.62,
    // and one 1.6 high gives 1.46, which keeps the bar below the roofline.
    const float topY = std::min(shop.form.shape.height - 0.14f, foot.y + 0.42f);
    shop.parts.Add(Tube({foot, {x, topY - 0.1f, z}, {x - 0.1f, topY, z}, {0, topY, z}}, 0.038f,
                        Finish::Black, 8));
    shop.parts.Add(Tube({{x, topY - 0.14f, z}, shop.OnTop(x, z - 0.45f) - Vec3(0, 0.02f, 0)},
                        0.028f, Finish::Black, 6));
}

void SpareWheel(Workshop& shop)
{
    // Unlike the lamp's profile, this one stops at the outer radius without returning to the axis;
    // that side faces the tail.
    const Surface cover = Lathe({{0, 0.22f},
                                 {0.2f, 0.22f, {Finish::Paint}},
                                 {0.27f, 0.2f, {Finish::Paint}},
                                 {0.35f, 0.19f, {Finish::Rubber, 1}},
                                 {0.37f, 0.14f, {Finish::Rubber, 1}},
                                 {0.37f, -0.1f, {Finish::Rubber, 1}}},
                                20);
    shop.parts.Add(Aimed(cover, shop.OnTail({0, 0.9f}) + Vec3(0, 0.06f, 0), {0, 0, -1}));
}

void RoofLamps(Workshop& shop)
{
    // The height is taken once, on the centre line, so the bar and its lamps stay level while the
    // roof falls away. The bar's last point drops 0.1 to come down to the roof's edge.
    const Vec3 roof = shop.OnTop(0, shop.cabin.roofFront.z - 0.05f);
    const float span = shop.cabin.roofFront.x;
    shop.parts.Add(Tube({roof + Vec3(0, 0.02f, 0), roof + Vec3(span - 0.04f, 0.02f, 0),
                         roof + Vec3(span, -0.08f, 0)},
                        0.018f, Finish::Black));
    for (const float share : {0.25f, 0.72f}) {
        shop.parts.Add(Aimed(RoundLamp(0.07f, Finish::Black),
                             roof + Vec3(span * share, 0.09f, 0.06f), {0, 0, 1}));
    }
}

void Beacons(Workshop& shop)
{
    // The base and both lenses take their height from this one point. The red lens begins at the
    // centre line and meets the blue one at about x = 0.235, so red lies in the middle once
    // mirrored.
    const Vec3 roof = shop.OnTop(0, glm::mix(shop.cabin.roofFront.z, shop.cabin.roofRear.z, 0.4f));
    shop.parts.Add(Box(roof + Vec3(0.25f, -0.01f, 0), {0.5f, 0.06f, 0.2f}, Finish::Black));
    shop.parts.Add(
        Blob(roof + Vec3(0.38f, 0.055f, 0), {0.3f, 0.09f, 0.22f}, 0.8f, Finish::Blue, 8));
    shop.parts.Add(
        Blob(roof + Vec3(0.12f, 0.055f, 0), {0.24f, 0.09f, 0.22f}, 0.8f, Finish::RedLamp, 8));
}

void PushBar(Workshop& shop)
{
    const float z = shop.form.noseZ + 0.09f;
    // The bar starts on the bodywork here and then steps forward to a plane 0.09 ahead of the
    // nose. Of the upper point only the height is used, so the uprights stay vertical.
    const Vec3 low = shop.OnNose({0.4f, 0.12f});
    const float topY = shop.OnNose({0.4f, 0.86f}).y;
    shop.parts.Add(Tube({low,
                         {low.x, low.y + 0.04f, z},
                         {low.x, topY - 0.06f, z},
                         {low.x - 0.06f, topY, z},
                         {0, topY, z}},
                        0.026f, Finish::Black));
    const float middleY = (low.y + topY) / 2;
    shop.parts.Add(Tube({{low.x, middleY, z}, {0, middleY, z}}, 0.02f, Finish::Black));
}

void RollHoops(Workshop& shop)
{
    // The hoop stands behind the driver's head and is complete in itself, with points on both
    // sides of the head, so mirroring gives a second hoop and does not close this one.
    const Vec3 head = shop.cabin.driverHead + Vec3(0, 0, -0.36f);
    std::vector<Vec3> hoop;
    for (const Vec2 point : {Vec2(-0.19f, -0.4f), Vec2(-0.14f, 0), Vec2(-0.07f, 0.08f),
                             Vec2(0.07f, 0.08f), Vec2(0.14f, 0), Vec2(0.19f, -0.4f)}) {
        hoop.push_back(head + Vec3(point, 0));
    }
    shop.parts.Add(Tube(hoop, 0.026f, Finish::TrimOne));
}

/// Wheelie bar and parachute.
void DragGear(Workshop& shop)
{
    // Both struts of a side, the cross tube and the wheel meet at this point. The struts start 0.2
    // forward of the tail's surface, so their ends are buried in the body.
    const Vec3 castor(0.28f, 0.11f, shop.form.tailZ - 0.75f);
    for (const float height : {0.02f, 0.3f}) {
        shop.parts.Add(Tube({shop.OnTail({0.36f, height}) + Vec3(0, 0, 0.2f), castor}, 0.016f,
                            Finish::Chrome));
    }
    shop.parts.Add(Tube({castor, {0, castor.y, castor.z}}, 0.014f, Finish::Chrome));
    shop.parts.Add(Blob(castor, {0.05f, 0.13f, 0.13f}, 0.1f, Finish::Rubber, 8));
    // A packed parachute: a square black bag strapped to the tail.
    shop.parts.Add(Blob(shop.OnTail({0.5f, 0.5f}) - Vec3(0, 0, 0.07f), {0.21f, 0.22f, 0.18f}, 0.85f,
                        Finish::Black, 8));
}

// The names are the keys of the lookup, which stops at the first match, so they must differ from
// those in the other tables too. The lambdas capture nothing, as they must to become plain
// function pointers.
constexpr std::array kFittings = {
    Fitting{"mirrors",
            [](Workshop& shop) {
                Mirror(shop, {0.17f, 0.1f, 0.09f}, 0.4f, Finish::TrimOne);
            }},
    Fitting{"tallMirrors",
            [](Workshop& shop) {
                Mirror(shop, {0.2f, 0.17f, 0.1f}, 0.7f, Finish::TrimOne);
            }},
    Fitting{"roundMirrors",
            [](Workshop& shop) {
                Mirror(shop, {0.11f, 0.085f, 0.06f}, 0.1f, Finish::Chrome);
            }},
    Fitting{"chromeBumpers", ChromeBumpers},
    Fitting{"lampPods", LampPods},
    Fitting{"mudguards", Mudguards},
    Fitting{"wishbones", Wishbones},
    Fitting{"roofRails", RoofRails},
    Fitting{"bedRails", BedRails},
    Fitting{"rollBar", RollBar},
    Fitting{"spareWheel", SpareWheel},
    Fitting{"roofLamps", RoofLamps},
    Fitting{"beacons", Beacons},
    Fitting{"pushBar", PushBar},
    Fitting{"rollHoops", RollHoops},
    Fitting{"dragGear", DragGear},
};

}  // namespace

// The array has static storage, so the span and pointers to its entries stay valid as long as the
// program runs.
std::span<const Fitting> EquipmentFittings()
{
    return kFittings;
}

}  // namespace forge::car_art
