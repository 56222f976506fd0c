#pragma once

#include <string_view>

#include "forge/art/scenery/scenery.h"

namespace forge {

inline constexpr uint32_t kAccent = 0xFF4A1C;
inline constexpr uint32_t kWhite = 0xF2F5FA;
inline constexpr uint32_t kSteel = 0x8A94A6;
inline constexpr uint32_t kCharcoal = 0x20242E;

/// Lettering that faces +z, a quarter as high as it is wide.
void Lettering(Scenery& s, vec3 centre, float width, std::string_view text, const Surface& ink,
               bool large = false);
/// Lettering on a board that faces +z.
void Sign(Scenery& s, vec3 centre, float width, std::string_view text, const Surface& ink,
          const Surface& board);
/// A panel that shows from both sides.
void Sheet(Scenery& s, vec3 from, vec3 to, float height, const Surface& surface);
/// An open steel girder of square section.
void Truss(Scenery& s, vec3 from, vec3 to, float width, const Surface& steel);
/// Two crossed cut-outs of a plant.
void Plant(Scenery& s, vec3 base, vec2 size, Picture picture, uint32_t tint = 0xFFFFFF);
void Cylinder(Scenery& s, vec3 base, float radius, float height, const Surface& surface,
              int sides = 10);
void TyreStack(Scenery& s, vec3 base, int tyres);
void Drum(Scenery& s, vec3 base, uint32_t rgb);
void TrafficCone(Scenery& s, vec3 base);
/// A shipping container, 12 m long along z.
void Container(Scenery& s, vec3 base, uint32_t rgb);
/// An articulated lorry that faces +z.
void Lorry(Scenery& s, uint32_t rgb, std::string_view name);

}  // namespace forge
