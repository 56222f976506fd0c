#pragma once

namespace menu {

// The loot box that an advert pays once a day. The store and the hub's banner offer it, and share
// one wait.

/// Zero or less once it is due.
double SecondsUntilFreeLootBox();
/// Starts the wait for the next; saving is left to the caller.
void RestartFreeLootBoxWait();

}  // namespace menu
