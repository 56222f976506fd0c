#pragma once

#include "forge/art/cars/modelling/outline.h"

namespace forge::car_art {

/// Throws flat outlines onto a curved surface, to cut openings into it or lay details over it.
struct Projector {
    Vec3 right;
    Vec3 up;
    Vec3 outward;  ///< From the surface towards the projector.
    float limit;   ///< Faces lying deeper than this along `outward` are left alone.

    /// Outlines are (x, y), and reach back as far as `z`.
    static Projector Front(float z) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, z}; }
    /// Outlines are (x, y), and reach forward as far as `z`.
    static Projector Rear(float z) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, -z}; }
    /// Outlines are (z, y), and reach in as far as `x`.
    static Projector Side(float x) { return {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, x}; }
    /// Outlines are (x, z), and reach down as far as `y`.
    static Projector Top(float y) { return {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, y}; }

    Vec2 Flatten(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, up)}; }

    /// Takes the part inside the outline out of the surface and returns it.
    Surface Cut(Surface& surface, const Outline& outline) const;
    /// Sinks the part inside the outline by `depth`, and lines the opening with walls.
    void Recess(Surface& surface, const Outline& outline, float depth, Finish floor,
                Finish walls) const;
    /// A layer that follows the surface inside the outline, `lift` above it.
    Surface Overlay(const Surface& surface, const Outline& outline, float lift,
                    Finish finish) const;
    /// A block that stands out of the surface by `height`.
    Surface Emboss(const Surface& surface, const Outline& outline, float height,
                   Finish finish) const;
};

}  // namespace forge::car_art
