#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "forge/art/cars/modelling/outline.h"

namespace forge::car_art {

/// The figures that shape a body. Lengths are metres unless they are said to be a share.
struct Proportions {
    float length, width, height, wheelbase;
    float frontShare;  ///< Share of the two overhangs that lies ahead of the front axle.
    float bodyWidth;   ///< Share of the width taken by the body; below 1 the wheels stand free.

    float wheel, rearWheel;  ///< Front tyre radius, and the rear one's ratio to it.
    float tyre, rearTyre;    ///< Front tyre width, and the rear one's ratio to it.
    float rimShare;          ///< Share of the front tyre's radius taken by the rim.
    float clearance, archGap, flare;

    /// Heights of the lower body as shares of the car's: at the nose, the foot of the windscreen,
    /// the foot of the rear window and the very end.
    float nose, belt, deck, tail;
    /// Where the cabin's four corners lie, as shares of the length from the nose.
    float cowl, roofFront, roofRear, cabinEnd;
    float roofDrop;    ///< How much lower the roof ends than it begins.
    float roofRound;   ///< 0 is folded from flat sheets, 1 is one sweeping arc.
    float tumble;      ///< Inward lean of the side windows (m per m).
    float ledge;       ///< Width of the shoulder beside the cabin.
    float cabinTaper;  ///< Share by which the cabin narrows towards its end.
    float glassEnd;    ///< Where the side windows end, as a share of the cabin's length.
    float doors;       ///< On each side.

    float noseSweep, tailSweep;    ///< How far the corners lie behind the middle, seen from above.
    float noseCorner, tailCorner;  ///< Corner radii, seen from above.
    float noseTaper, tailTaper;    ///< Shares by which the ends narrow.
    float noseRound, tailRound, shoulder;  ///< Radii of the upper edges.
    float noseRake;                        ///< How far the bonnet's edge lies behind the bumper.
    float waist;                           ///< How far the flanks draw in between the wheels.
    float sculpt;                          ///< Depth of the flanks' hollow and the bonnet's ridge.

    // Figures that a family may leave out, as kOptionalFigures in car_style.cpp lists them; a model
    // sets them among its tweaks.
    float glassRise = 0;   ///< How far the side windows' lower edge climbs towards their end.
    float screenWrap = 0;  ///< How far the windscreen's foot reaches forward at the middle.

    RECORD_FIELDS(length, width, height, wheelbase, frontShare, bodyWidth, wheel, rearWheel, tyre,
                  rearTyre, rimShare, clearance, archGap, flare, nose, belt, deck, tail, cowl,
                  roofFront, roofRear, cabinEnd, roofDrop, roofRound, tumble, ledge, cabinTaper,
                  glassEnd, doors, noseSweep, tailSweep, noseCorner, tailCorner, noseTaper,
                  tailTaper, noseRound, tailRound, shoulder, noseRake, waist, sculpt, glassRise,
                  screenWrap)
};

/// One stroke of a detail, such as the lens of a lamp. docs/car-art.md explains the coordinates.
struct Marking {
    enum class View { Front, Rear, Side, Nose, Bonnet, Stripe };
    enum class Shape { Patch, Disc, Line, Inset };

    View view;
    Shape shape;
    Finish finish;
    float relief;  ///< Out of the body, or into it when negative (m).
    float size;    ///< Corner radius, radius, line width or inset, by shape (m).
    std::vector<Vec2> points;
};

/// A wheel design. Widths and depths are shares of the rim's radius.
struct RimStyle {
    float spokes;
    float hubWidth, tipWidth;
    float fork;   ///< Angle between a spoke's two branches at the rim; 0 for plain spokes (rad).
    float twist;  ///< Of the tip against the root (rad).
    float dish;   ///< How deep the spokes lie behind the lip.
    float lip;
    float hub;
    float polished;  ///< 1 when lip and cap are chrome whatever the wheel's colour.

    RECORD_FIELDS(spokes, hubWidth, tipWidth, fork, twist, dish, lip, hub, polished)
};

/// Everything that makes one model look like itself.
struct CarStyle {
    std::string name;
    Proportions shape{};
    RimStyle rim{};
    std::vector<Marking> markings;
    std::vector<std::string> fittings;

    bool Has(std::string_view fitting) const;
};

/// Every model of content/data/car_art/, in the table's order. A wrong row throws ContentError.
const std::vector<CarStyle>& CarStyles();
const CarStyle* FindCarStyle(std::string_view name);

}  // namespace forge::car_art
