#pragma once

#include "forge/art/scenery/scenery.h"

namespace forge {

// Race maps. The strip runs along +z with the start line at 0; +x is on the driver's left.
void BuildCity(Scenery& s);
void BuildDesert(Scenery& s);
void BuildAirport(Scenery& s);
void BuildPort(Scenery& s);

// Props that a map moves or switches.
void BuildFinishGantry(Scenery& s);
void BuildStartLamps(Scenery& s);
/// A freight train on the desert's railway, its nose at the origin, facing +z.
void BuildDesertTrain(Scenery& s);

// Stages. A car stands at the origin and faces +z.
void BuildDealer(Scenery& s);
void BuildGarage(Scenery& s);
void BuildUpgradeShop(Scenery& s);
void BuildPaintShop(Scenery& s);

}  // namespace forge
