#pragma once

#include <string>

#include "vorn/core/completion.h"
#include "vorn/core/records/friends/results.h"
#include "vorn/core/records/profile/results.h"

/// What every card of another player does alike, the package's and the game's: which player it
/// may load, and which friend action it offers.
namespace vorn::UserInfo {

/// Loads another player's profile with the parts that `constraints` ask for. Gives false, and
/// asks nothing, for an empty id or the signed-in player's own.
bool Load(const std::string& profileID, const VornProfileConstraints& constraints,
          Completion<VornGetProfileResult> done);

/// The friend buttons of a card, by the friendship with the player shown.
struct FriendButtons {
    bool Add = false;      ///< Neither friends nor asked either way.
    bool Remove = false;   ///< Friends.
    bool Decline = false;  ///< They asked the player.
};
FriendButtons ButtonsFor(const VornCheckFriendshipResult& friendship);

}  // namespace vorn::UserInfo
