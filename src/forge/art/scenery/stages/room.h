#pragma once

#include "forge/art/scenery/designs.h"
#include "forge/art/scenery/props.h"

namespace forge {

/// From the car to each wall (m). The orbit camera stays two metres short of it.
inline constexpr float kWallDistance = 10.5f;
inline constexpr float kCeilingHeight = 5.6f;

/// The walls, named from the car. The usual view shows the back and the right one.
enum class Wall { Back = 0, Right = 90, Front = 180, Left = 270 };
inline constexpr Wall kWalls[] = {Wall::Back, Wall::Right, Wall::Front, Wall::Left};

/// At the foot of a wall, `along` it from its middle, facing the room.
Scenery::Scope AtWall(Scenery& s, Wall wall, float along = 0);

void BuildRoom(Scenery& s, const Soil& floor, const Surface& walls, const Surface& ceiling);

/// A straight lamp on a wall, with its glow, its light and its image in the floor.
void Tube(Scenery& s, vec3 centre, vec2 size, uint32_t rgb, float power = 0.5f);
/// `reflection` is how strongly the floor mirrors it.
void NeonSign(Scenery& s, vec3 centre, float width, std::string_view text, uint32_t rgb,
              float reflection = 0.12f);
void FloorRing(Scenery& s, float radius, float width, const Surface& paint);
/// Painted lines around the car's place.
void FloorBay(Scenery& s, vec2 size, uint32_t rgb);

// Furniture, with its back to the wall.
void ToolChest(Scenery& s, float x, uint32_t rgb);
void Workbench(Scenery& s, float x);
/// Three shelves; `ware` draws one thing standing at the origin.
void Shelves(Scenery& s, float x, float spacing, const std::function<void()>& ware);
/// A wheel that faces +z.
void ShowWheel(Scenery& s, vec3 centre, uint32_t rgb, int spokes);

}  // namespace forge
