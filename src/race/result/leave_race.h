#pragma once

namespace race {

/// Returns to where the raced mode is played from. For a championship that is its own screen, which
/// takes over in the race's scene.
void LeaveRace(bool win);

}  // namespace race
