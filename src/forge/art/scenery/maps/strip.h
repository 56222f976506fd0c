#pragma once

#include "forge/art/scenery/designs.h"
#include "forge/art/scenery/props.h"

namespace forge {

/// A map's scenery covers the roll-in, the mile and the run-off of the fastest car (m).
inline constexpr float kMapStart = -150;
inline constexpr float kMapEnd = 2400;
inline constexpr float kFinishLines[] = {201.168f, 402.336f, 804.672f, 1609.344f};
inline constexpr float kRoadHalfWidth = 6;
/// Nothing but the start lights stands nearer the centre line than this, so cameras are free there.
inline constexpr float kClearHalfWidth = 7.5f;

/// What every map has: lane marks, rubber, the start lights and arch, and the distance boards.
void BuildStrip(Scenery& s, uint32_t centreLine);
/// Spectators and flags around the start and each finish line.
void BuildCrowds(Scenery& s, float floorHeight = 0);

/// A painted line along the strip.
void RoadLine(Scenery& s, float x, float width, vec2 fromTo, uint32_t rgb);
/// Concrete blocks along both sides, every `stripe`th one in the second colour.
void Barriers(Scenery& s, vec2 fromTo, uint32_t rgb, uint32_t stripeRgb, int stripe);
/// A lamp on a pole, with its arm toward +z.
void StreetLamp(Scenery& s, uint32_t rgb, float power);

}  // namespace forge
