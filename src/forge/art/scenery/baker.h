#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forge/art/scenery/scenery.h"

namespace forge {

/// The part of the ground that a light map covers. `Atmosphere.qml` is given the same figures.
struct GroundArea {
    vec2 low;  ///< Least x and z (m).
    vec2 size;
    glm::ivec2 pixels;
};

/// A light map holds display light divided by this, leaving room for bright pools.
inline constexpr float kGroundLightRange = 2;

/// Where the cameras can be, as a box: least and greatest corner (m).
struct Viewpoints {
    vec3 low;
    vec3 high;
};

/// The file of one layer, with the light baked into its corners; empty if the layer has no faces.
/// With `seenFrom`, a one-sided face that turns its back on the whole box is left out.
std::string BakeLayer(const Scenery& scenery, Layer layer,
                      const std::optional<Viewpoints>& seenFrom = std::nullopt);

/// The linear light on the ground, with sun shadows, contact shadows and pools of lamplight, in
/// rows from the least z.
std::vector<vec3> BakeGroundLight(const Scenery& scenery, const GroundArea& area);

}  // namespace forge
