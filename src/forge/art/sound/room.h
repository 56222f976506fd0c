#pragma once

#include "forge/art/sound/instrument.h"

/// The space around the instruments. Each adds its answer to `input` to a `mix` of the same length.
namespace forge {

/// Repeats that cross from side to side and grow duller.
void AddEcho(const Stereo& input, double delaySeconds, Stereo& mix);

/// A hall that rings for about a second and a half.
void AddReverb(const Stereo& input, Stereo& mix);

}  // namespace forge
