#pragma once

namespace menu {

/// The first time, asks for a review inside the game; after that, opens the game's store page.
void RateTheGame();

}  // namespace menu
