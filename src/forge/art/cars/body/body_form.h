#pragma once

#include "forge/art/cars/car_style.h"

namespace forge::car_art {

struct Axle {
    float z;
    float radius;
    float tyreWidth;
    float rimRadius;
    float archRadius;
    float hubX;  ///< Of the left wheel's middle.

    Vec3 Hub() const { return {hubX, radius, z}; }
};

/// A pickup's load bed, sunk into the deck behind the cabin.
struct LoadBed {
    float halfWidth;  ///< Of its floor.
    float frontZ, rearZ;
    float depth;  ///< Of its floor below the deck.
};

/// The measures of one body. Panels are laid out on a straight-sided block, which `Bend` then
/// tapers and sweeps into the car's plan. Only the left half (+x) is ever modelled.
class BodyForm {
public:
    explicit BodyForm(const Proportions& proportions);

    /// The z that lies the given share of the length behind the nose.
    float Along(float share) const { return noseZ - share * shape.length; }
    /// Height of bonnet and deck along the centre line.
    float SpineY(float z) const;
    /// Height of bonnet, wings and deck.
    float TopY(float x, float z) const;
    float SillY(float z) const;
    /// Half the width of the block's flat top.
    float TopHalfWidth(float z) const;
    Vec3 Bend(Vec3 point) const;
    /// Half the width of the finished body.
    float HalfWidthAt(float z) const { return Bend({halfWidth, 0, z}).x; }

    LoadBed Bed() const;

    bool HasFreeWheels() const { return shape.bodyWidth < 1; }

    Proportions shape;
    float halfWidth;
    float noseZ;
    float tailZ;
    float beltY;
    Axle front;
    Axle rear;
};

}  // namespace forge::car_art
