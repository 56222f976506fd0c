/*
 * Decides whether another player's profile may be loaded and which friend buttons fit.
 */
#include "vorn/ui/profile/user_info.h"

#include "vorn/modules/profile/profile_module.h"

namespace vorn::UserInfo {

bool Load(const std::string& profileID, const VornProfileConstraints& constraints,
          Completion<VornGetProfileResult> done)
{
    auto& profile = VornModule::Get<VornProfileModule>();
    // On false, `done` is never called, so the caller must not wait for an answer.
    if (profileID.empty() || profileID == profile.ProfileID()) return false;
    VornGetProfileRequest request;
    request.ProfileID = profileID;
    request.Constraints = constraints;
    profile.GetProfileDetail(request, std::move(done));
    return true;
}

// When only WaitForProfileAccept is set, all three are false: the player's request is pending and
// no button is offered.
FriendButtons ButtonsFor(const VornCheckFriendshipResult& friendship)
{
    return {.Add = !friendship.ExistAsAcceptedFriend && !friendship.ExistAsRequestedFriend &&
                   !friendship.WaitForProfileAccept,
            .Remove = friendship.ExistAsAcceptedFriend,
            .Decline = friendship.ExistAsRequestedFriend};
}

}  // namespace vorn::UserInfo
