/*
 * Cuts, sinks, covers and raises parts of a surface that lie inside a flat outline as seen along
 * the projector's direction. Every operation starts from `LitPart`, which rejects unsuitable faces
 * and clips the others to the outline's borders. `Cut` also keeps the remainder of each clipped
 * face, while `Overlay` and `Emboss` leave the given surface unchanged. `Recess` and `Emboss`
 * share `Displaced`, which moves the patch and builds its walls.
 */
#include "forge/art/cars/modelling/projector.h"

#include <algorithm>

namespace forge::car_art {
namespace {

// Corners this close to a border count as lying on it, which prevents needle-thin pieces caused by
// rounding.
constexpr float kOnBorderMetres = 2e-5f;

/// The part of a face on one side of a border: inside for `side` 1, outside for -1.
Face Part(const Face& face, const Projector& projector, const HalfPlane& border, float side)
{
    Face part{.corners = {}, .finish = face.finish};
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vertex& a = face.corners[i];
        const Vertex& b = face.corners[(i + 1) % face.corners.size()];
        const float depthA = side * border.Depth(projector.Flatten(a.position));
        const float depthB = side * border.Depth(projector.Flatten(b.position));
        // A corner on the border goes to both sides, so the two parts of a split face share it.
        if (depthA > -kOnBorderMetres) part.corners.push_back(a);
        if (std::min(depthA, depthB) > -kOnBorderMetres) continue;
        if (std::max(depthA, depthB) < kOnBorderMetres) continue;
        // The two checks above ensure that the depths have opposite signs and differ by at least
        // twice the tolerance, so the division is well behaved.
        const float share = depthA / (depthA - depthB);
        part.corners.push_back({glm::mix(a.position, b.position, share),
                                glm::normalize(glm::mix(a.normal, b.normal, share))});
    }
    return part;
}

bool HasArea(const Face& face)
{
    return face.corners.size() >= 3 && glm::length(face.AreaNormal()) > 1e-7f;
}

/// The part of a face that the projector lights through the outline, if any.
std::optional<Face> LitPart(const Face& face, const Projector& projector,
                            const std::vector<HalfPlane>& borders)
{
    const auto shutsOut = [&](const HalfPlane& border) {
        return std::ranges::all_of(face.corners, [&](const Vertex& corner) {
            return border.Depth(projector.Flatten(corner.position)) < kOnBorderMetres;
        });
    };
    // Fewer than three borders cannot enclose an area. A face wholly beyond any single border
    // cannot reach into a convex outline, so it is dismissed before any clipping.
    if (borders.size() < 3 || std::ranges::any_of(borders, shutsOut)) return std::nullopt;
    if (glm::dot(face.Centre(), projector.outward) < projector.limit) return std::nullopt;
    // This drops faces that look away from the projector or are within about one degree of
    // edge-on, where a flat outline would smear.
    if (glm::dot(glm::normalize(face.AreaNormal()), projector.outward) < 0.02f) return std::nullopt;

    Face part = face;
    for (const HalfPlane& border : borders) {
        part = Part(part, projector, border, 1);
        if (!HasArea(part)) return std::nullopt;
    }
    return part;
}

Surface LitParts(const Surface& surface, const Projector& projector, const Outline& outline)
{
    const auto borders = Borders(outline);
    Surface parts;
    for (const Face& face : surface.faces) {
        if (auto part = LitPart(face, projector, borders)) parts.faces.push_back(std::move(*part));
    }
    return parts;
}

bool LiesOn(const HalfPlane& border, const Projector& projector, Vec3 point)
{
    // The tolerance is wider than the one used for splitting, so that corners computed by
    // interpolation are still recognised as lying on the border.
    return std::abs(border.Depth(projector.Flatten(point))) < 4 * kOnBorderMetres;
}

/// A patch moved by `height` towards the projector, with walls back to where it was.
Surface Displaced(const Surface& patch, const Projector& projector, const Outline& outline,
                  float height, Finish cover, Finish walls)
{
    const Vec3 shift = projector.outward * height;
    Surface result = patch.Moved(shift);
    for (Face& face : result.faces) {
        face.finish = cover;
    }
    for (const HalfPlane& border : Borders(outline)) {
        const Vec3 inward = projector.right * border.inward.x + projector.up * border.inward.y;
        for (const Face& face : patch.faces) {
            for (size_t i = 0; i < face.corners.size(); ++i) {
                const Vec3 a = face.corners[i].position;
                const Vec3 b = face.corners[(i + 1) % face.corners.size()].position;
                // Only edges along the outline get a wall. Edges between neighbouring faces inside
                // the patch fail this test, as do those where the surface itself ends within the
                // outline.
                if (!LiesOn(border, projector, a) || !LiesOn(border, projector, b)) continue;
                // The walls of a sunken patch face into the opening, those of a raised one away
                // from it.
                result.AddFlat({a, b, b + shift, a + shift}, height < 0 ? inward : -inward, walls);
            }
        }
    }
    return result;
}

}  // namespace

Surface Projector::Cut(Surface& surface, const Outline& outline) const
{
    const auto borders = Borders(outline);
    Surface kept;
    Surface taken;
    // The inner part goes to `taken`, and the rest of the face is peeled off border by border: the
    // piece outside goes to `kept`, and only the piece inside meets the next border. The pieces
    // therefore do not overlap. A face that surrounds a rectangular opening leaves four of them.
    for (Face& face : surface.faces) {
        auto inside = LitPart(face, *this, borders);
        if (!inside) {
            kept.faces.push_back(std::move(face));
            continue;
        }
        for (const HalfPlane& border : borders) {
            // Splitting along a border that the opening does not touch here only adds slivers.
            const auto touches = [&](const Vertex& corner) {
                return LiesOn(border, *this, corner.position);
            };
            if (std::ranges::none_of(inside->corners, touches)) continue;
            if (Face outside = Part(face, *this, border, -1); HasArea(outside)) {
                kept.faces.push_back(std::move(outside));
            }
            face = Part(face, *this, border, 1);
        }
        taken.faces.push_back(std::move(*inside));
    }
    surface = std::move(kept);
    return taken;
}

void Projector::Recess(Surface& surface, const Outline& outline, float depth, Finish floor,
                       Finish walls) const
{
    // The patch has to leave the surface before the sunken copy is added, or the old skin would
    // still close the opening.
    const Surface patch = Cut(surface, outline);
    surface.Add(Displaced(patch, *this, outline, -depth, floor, walls));
}

Surface Projector::Overlay(const Surface& surface, const Outline& outline, float lift,
                           Finish finish) const
{
    Surface layer = LitParts(surface, *this, outline);
    for (Face& face : layer.faces) {
        face.finish = finish;
        for (Vertex& corner : face.corners) {
            // Moving along each corner's own normal keeps the gap even on a curved surface. The
            // surface stays whole beneath the layer, so a lift of 0 would leave the two
            // coinciding.
            corner.position += corner.normal * lift;
        }
    }
    return layer;
}

Surface Projector::Emboss(const Surface& surface, const Outline& outline, float height,
                          Finish finish) const
{
    // The block rises along the projector's direction, not along the normals, so its top keeps the
    // shape of the surface below.
    return Displaced(LitParts(surface, *this, outline), *this, outline, height, finish, finish);
}

}  // namespace forge::car_art
