/*
 * Derives a body's measures from its proportions and answers questions of height and width along
 * it. z runs forwards from 0 midway between the axles, x to the left, and y up from the ground.
 * Heights and the flat top are worked out on the straight-sided block; `Bend` carries its points
 * over to the finished shape, and finished widths are found by bending the block's edge.
 */
#include "forge/art/cars/body/body_form.h"

#include <algorithm>
#include <cmath>

namespace forge::car_art {
namespace {

constexpr float kCrownMetres = 0.04f;
constexpr float kWingOverArchMetres = 0.085f;

/// How far `value` has come from `from` to `to`, between 0 and 1.
float Share(float value, float from, float to)
{
    // `from` may be the larger one, as it is wherever a stretch is measured towards the tail:
    // Share(-1, 0, -2) is 0.5. The two must differ.
    return std::clamp((value - from) / (to - from), 0.f, 1.f);
}

float Square(float value)
{
    return value * value;
}

Axle MakeAxle(const Proportions& shape, float z, float radius, float tyreWidth)
{
    // Taller rear tyres get most of their extra height as sidewall.
    const float rimRadius = shape.rimShare * glm::mix(shape.wheel, radius, 0.25f);
    // Leaves the tyre's outer face 8 mm inside the car's full width.
    const float hubX = shape.width / 2 - tyreWidth / 2 - 0.008f;
    return {z, radius, tyreWidth, rimRadius, radius + shape.archGap, hubX};
}

}  // namespace

// `tailZ` is computed from `noseZ`, so their order in the class matters. With a wheelbase of 2.6,
// a length of 4.4 and a `frontShare` of 0.5, the nose is at 1.3 + 0.9 = 2.2 and the tail at -2.2.
BodyForm::BodyForm(const Proportions& proportions)
    : shape(proportions),
      halfWidth(shape.width / 2 * shape.bodyWidth - shape.flare),
      noseZ(shape.wheelbase / 2 + (shape.length - shape.wheelbase) * shape.frontShare),
      tailZ(noseZ - shape.length),
      beltY(shape.belt * shape.height),
      front(MakeAxle(shape, shape.wheelbase / 2, shape.wheel, shape.tyre)),
      rear(MakeAxle(shape, -shape.wheelbase / 2, shape.wheel * shape.rearWheel,
                    shape.tyre * shape.rearTyre))
{
}

float BodyForm::SpineY(float z) const
{
    const float cowlZ = Along(shape.cowl);
    const float deckZ = Along(shape.cabinEnd);
    const float bonnet = Share(z, cowlZ, noseZ);
    const float boot = Share(z, deckZ, tailZ);
    // Each term is 0 before its stretch and keeps its full value beyond it, so the sum telescopes:
    // at the tail, belt + (deck - belt) + (tail - deck) leaves just `tail`.
    return shape.height *
           (shape.belt +
            (shape.nose - shape.belt) * (0.3f * bonnet + 0.7f * std::pow(bonnet, 2.6f)) +
            (shape.deck - shape.belt) * Share(z, cowlZ, deckZ) +
            (shape.tail - shape.deck) * (0.5f * boot + 0.5f * Square(boot)));
}

float BodyForm::TopY(float x, float z) const
{
    const float across = x / halfWidth;
    const float crowned = SpineY(z) - kCrownMetres * Square(across);
    if (HasFreeWheels()) return crowned;

    // Where the wheels are taller than the bonnet or the deck, the wings rise over them.
    float lift = 0;
    for (const Axle& axle : {front, rear}) {
        const bool towardsNose = z > front.z;
        const float wing = axle.radius + axle.archRadius + kWingOverArchMetres -
                           (towardsNose ? 0.3f : 0.16f) * Square(z - axle.z);
        const float excess = wing - (SpineY(z) - kCrownMetres);
        // A soft maximum of `excess` and 0, without a crease where the wing sets in: an excess of
        // 0 gives 0.015, one of 0.1 about 0.102.
        lift = std::max(lift, (excess + std::hypot(excess, 0.03f)) / 2);
    }
    return crowned + lift * glm::smoothstep(0.3f, 0.82f, across);
}

float BodyForm::SillY(float z) const
{
    return shape.clearance + 0.25f * shape.clearance * Share(z, front.z, noseZ) +
           (0.3f * rear.radius + 0.2f * shape.clearance + rear.radius - front.radius) *
               Share(z, rear.z + 0.2f, tailZ);
}

float BodyForm::TopHalfWidth(float z) const
{
    // Follows a quarter circle, so the whole `tailCorner` is gone 5 cm before the tail.
    const float intoCorner = Share(z, tailZ + shape.tailCorner + 0.1f, tailZ + 0.05f);
    return halfWidth - 0.04f - shape.shoulder * 0.8f -
           shape.tailCorner * (1 - std::sqrt(1 - Square(intoCorner)));
}

LoadBed BodyForm::Bed() const
{
    const float overWheels = SpineY(rear.z) - rear.radius - rear.archRadius;
    // The floor stays 6 cm above the top of the rear arches, unless the bed would then be less
    // than 5 cm deep.
    return {HalfWidthAt(tailZ + 0.3f) - 0.15f, Along(shape.cabinEnd) - 0.08f, tailZ + 0.2f,
            std::max(overWheels - 0.06f, 0.05f)};
}

Vec3 BodyForm::Bend(Vec3 point) const
{
    const float across = Square(point.x / halfWidth);
    const float intoNose = HasFreeWheels() ? Share(point.z, Along(shape.cowl) - 0.3f, noseZ)
                                           : Square(Share(point.z, front.z, noseZ));
    const float intoTail = Square(Share(point.z, rear.z + (HasFreeWheels() ? 0.8f : 0), tailZ));
    const float between = Share(point.z, rear.z + 0.15f, front.z - 0.15f);
    const float waist = shape.waist / halfWidth * glm::smoothstep(0.f, 0.4f, between) *
                        glm::smoothstep(0.f, 0.4f, 1 - between);
    // Weighted by `across`, which is 0 on the centre line and 1 at the block's edge: there the
    // nose moves back by `noseSweep` and the tail forward by `tailSweep`.
    const float sweep = shape.tailSweep * Square(Share(point.z, tailZ + 1.2f, tailZ)) -
                        shape.noseSweep * Square(Share(point.z, noseZ - 1.3f, noseZ));
    return {point.x * (1 - shape.noseTaper * intoNose - shape.tailTaper * intoTail - waist),
            point.y, point.z + sweep * across};
}

}  // namespace forge::car_art
