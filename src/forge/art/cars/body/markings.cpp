/*
 * Puts grilles, lamps, stripes and door lines onto the body. A marking's points are first turned
 * from shares of the body into metres, then into outlines in the plane of its projector. Sunken
 * and flush markings are carved into the shell before any raised one is laid, so the raised ones
 * follow the carved surface. Door lines are drawn by a separate call that leaves the shell as it
 * is.
 */
#include "forge/art/cars/body/markings.h"

#include <algorithm>

#include "forge/art/cars/modelling/projector.h"

namespace forge::car_art {
namespace {

using View = Marking::View;
using Shape = Marking::Shape;

/// From this relief on, a marking is a block with sides and no longer a film.
constexpr float kEmbossMetres = 0.01f;
constexpr float kShutLineMetres = 0.009f;
constexpr float kFilmMetres = 0.002f;
/// Where less of a face's normal points up than this, the face belongs to the upright front, tail
/// or flank, where the grilles and lamps are; a stripe from nose to tail ends before it.
constexpr float kStripeRise = 0.3f;

Projector ProjectorFor(const BodyForm& form, View view)
{
    switch (view) {
        case View::Front:
            // Bending moves the nose's outer edge back by `noseSweep`, so the depth is counted
            // from there and not from the tip.
            return Projector::Front(form.noseZ - form.shape.noseSweep - 0.5f);
        case View::Rear:
            return Projector::Rear(form.tailZ + form.shape.tailSweep + 0.4f);
        case View::Side:
            return Projector::Side(form.halfWidth * 0.5f);
        // Nose, bonnet and stripe markings are all seen from above and share one plane.
        default:
            return Projector::Top(form.shape.nose * form.shape.height * 0.62f);
    }
}

/// The outlines of a marking; `previous` are those of the marking before it.
std::vector<Outline> OutlinesOf(const Marking& marking, const BodyForm& form,
                                const std::vector<Outline>& previous)
{
    std::vector<Vec2> points;
    for (const Vec2& point : marking.points) {
        points.push_back(Locate(form, marking.view, point));
    }
    std::vector<Outline> outlines;
    switch (marking.shape) {
        case Shape::Patch:
            // A patch that touches the centre line goes on into the other half without a corner.
            if (marking.view != View::Side &&
                std::ranges::any_of(points, [](Vec2 point) { return point.x == 0; })) {
                // Walks over a copy, since appending to `points` may move its elements.
                for (const Vec2& point : std::vector(points)) {
                    points.emplace_back(-point.x, point.y);
                }
            }
            outlines.push_back(Rounded(ConvexHull(points), marking.size));
            break;
        case Shape::Disc:
            for (const Vec2& centre : points) {
                outlines.push_back(Circle(centre, marking.size, marking.size < 0.04f ? 8 : 14));
            }
            break;
        case Shape::Line:
            // Each pair of neighbouring points gives an outline of its own; a single point gives
            // none.
            for (size_t i = 1; i < points.size(); ++i) {
                outlines.push_back(Stroke(points[i - 1], points[i], marking.size));
            }
            break;
        case Shape::Inset:
            // An inset ignores its own points, but its view still picks the projector, so it must
            // share the plane of the marking before it. Outlines too small for the inset shrink to
            // nothing and are dropped; as the first marking it has none to start from.
            for (const Outline& outline : previous) {
                if (auto inset = Inset(outline, marking.size); inset.size() >= 3) {
                    outlines.push_back(std::move(inset));
                }
            }
            break;
    }
    return outlines;
}

/// Bodywork that a stripe or a shut line may be drawn on.
Surface Paintwork(Surface surface)
{
    std::erase_if(surface.faces, [](const Face& face) { return face.finish != Finish::Paint; });
    return surface;
}

/// The faces that look upwards: bonnet, roof and deck, and the upper part of the edges round them.
Surface TopSide(Surface surface)
{
    std::erase_if(surface.faces, [](const Face& face) {
        // The normal is brought to length 1 first, so the limit means a slope of up to about 72
        // degrees whatever the size of the face.
        return glm::normalize(face.AreaNormal()).y < kStripeRise;
    });
    return surface;
}

Surface Lay(const Surface& ground, const Projector& projector, const Outline& outline,
            const Marking& marking)
{
    if (marking.relief >= kEmbossMetres) {
        return projector.Emboss(ground, outline, marking.relief, marking.finish);
    }
    return projector.Overlay(ground, outline, marking.relief, marking.finish);
}

}  // namespace

// Turns a marking's point into metres in the plane of its view. Upright views run from the sill at
// 0 to the body's top or belt at 1, and the side view from the rear axle to the front one. On the
// bonnet, y is a share of the way to the windscreen: with a `cowl` of 0.3, 0.5 lies 15% of the
// length behind the nose.
Vec2 Locate(const BodyForm& form, View view, Vec2 point)
{
    const Proportions& shape = form.shape;
    const float noseHalfWidth = form.HalfWidthAt(form.noseZ - shape.noseCorner);
    const float tailHalfWidth = form.HalfWidthAt(form.tailZ + shape.tailCorner);
    switch (view) {
        case View::Front:
            return {point.x * noseHalfWidth,
                    glm::mix(form.SillY(form.noseZ), form.SpineY(form.noseZ - 0.15f), point.y)};
        case View::Rear:
            return {point.x * tailHalfWidth,
                    glm::mix(form.SillY(form.tailZ), form.SpineY(form.tailZ), point.y)};
        case View::Side:
            return {glm::mix(form.rear.z, form.front.z, point.x),
                    glm::mix(shape.clearance, form.beltY, point.y)};
        case View::Nose:
            // Here y is in metres back from the nose's edge, not a share.
            return {point.x * noseHalfWidth,
                    form.noseZ - shape.noseSweep * 0.6f - shape.noseRake - point.y};
        case View::Bonnet:
            return {point.x * form.halfWidth, form.Along(point.y * shape.cowl)};

        case View::Stripe:
            return {point.x * form.halfWidth, form.Along(point.y)};
    }
    return point;
}

Surface ApplyMarkings(Surface& shell, const Cabin& cabin, const Surface& fitted,
                      const BodyForm& form, const std::vector<Marking>& markings, float stripesEndZ)
{
    std::vector<std::vector<Outline>> outlines;
    for (const Marking& marking : markings) {
        // One entry is added for every marking, even if it is empty, so that the second pass can
        // use the same index and an inset finds its predecessor.
        outlines.push_back(
            OutlinesOf(marking, form, outlines.empty() ? std::vector<Outline>() : outlines.back()));
        // A relief of 0 is handled here too, as a recess without depth that only changes the
        // finish.
        if (marking.relief > 0) continue;
        // Chrome goes on down the walls. Otherwise a relief of -0.05 gets `Crevice` walls and one
        // of -0.02 `Void` ones.
        const Finish walls = marking.finish == Finish::Chrome ? Finish::Chrome
                             : marking.relief < -0.04f        ? Finish::Crevice
                                                              : Finish::Void;
        for (const Outline& outline : outlines.back()) {
            ProjectorFor(form, marking.view)
                .Recess(shell, outline, -marking.relief, marking.finish, walls);
        }
    }

    // Collected only after the carving, so that areas which have just lost their paint finish take
    // no stripe or line.
    Surface paintwork = Paintwork(shell);
    paintwork.Add(Paintwork(cabin.surface));
    paintwork.Add(Paintwork(fitted));
    const Surface paintedTop = TopSide(paintwork);
    Surface layers;
    for (size_t i = 0; i < markings.size(); ++i) {
        const Marking& marking = markings[i];
        if (marking.relief <= 0) continue;
        const bool paintOnly = marking.finish == Finish::TrimTwo || marking.finish == Finish::Void;
        const bool stripe = marking.view == View::Stripe;
        // Stripes and the two paint-only finishes also reach the cabin and the fitted parts; other
        // raised markings go on the shell alone.
        const Surface& ground = stripe ? paintedTop : paintOnly ? paintwork : shell;
        for (const Outline& outline : outlines[i]) {
            layers.Add(Lay(ground, ProjectorFor(form, marking.view),
                           stripe ? Clipped(outline, {{0, 1}, stripesEndZ}) : outline, marking));
        }
    }
    return layers;
}

// Draws a front shut line, one line and a handle for each door, and a line along the sill.
// `doorEnds` must run from front to rear, because the last door sets where the sill line stops.
Surface DrawDoors(const Surface& shell, const Cabin& cabin, const BodyForm& form, Finish handle)
{
    const Surface paintwork = Paintwork(shell);
    const Projector side = Projector::Side(form.halfWidth * 0.7f);
    Surface doors;
    const auto draw = [&](const std::vector<Vec2>& line) {
        for (size_t i = 1; i < line.size(); ++i) {
            doors.Add(side.Overlay(paintwork, Stroke(line[i - 1], line[i], kShutLineMetres),
                                   kFilmMetres, Finish::Void));
        }
    };
    const float low = form.shape.clearance + 0.1f;
    const float middle = glm::mix(low, form.beltY, 0.6f);
    const float high = form.beltY + 0.15f;
    const float archZ = form.rear.z + form.rear.archRadius + 0.12f;
    // The smaller z wins, so the door starts behind the windscreen pillar's foot and at least 13
    // cm clear of the front arch.
    const float startZ =
        std::min(cabin.pillarFoot.z + 0.05f, form.front.z - form.front.archRadius - 0.13f);
    draw({{startZ - 0.06f, high}, {startZ, middle}, {startZ, low + 0.06f}, {startZ - 0.06f, low}});

    float lastFootZ = startZ;
    for (const float z : cabin.doorEnds) {
        // Keeps the foot of the line ahead of the rear arch even where the door itself reaches
        // over the wheel.
        lastFootZ = std::max(z + 0.1f, archZ);
        if (z < archZ) {
            const float archTop = form.rear.radius + form.rear.archRadius + 0.1f;
            // The door ends above the wheel, so its line drops to the top of the arch and then
            // runs forwards and down around it.
            draw({{z, high}, {z + 0.03f, archTop}, {archZ - 0.12f, archTop - 0.2f}, {archZ, low}});
        } else {
            draw({{z - 0.02f, high}, {z, middle}, {z + 0.03f, low + 0.1f}, {lastFootZ, low}});
        }
        const Vec2 grip(z + 0.1f, form.SpineY(z) - 0.17f);
        // A dark film 2 cm high just below the grip, as the hollow behind the handle.
        doors.Add(side.Overlay(paintwork,
                               Rectangle(grip + Vec2(0.02f, -0.02f), grip + Vec2(0.14f, 0)),
                               kFilmMetres, Finish::Crevice));
        doors.Add(
            side.Emboss(paintwork, Rectangle(grip, grip + Vec2(0.17f, 0.026f)), 0.02f, handle));
    }
    draw({{startZ - 0.06f, low}, {lastFootZ, low}});
    return doors;
}

}  // namespace forge::car_art
