/*
 * Builds a player's avatar state from a configured avatar, leaving each state flag false.
 */
#include "vorn/core/records/profile/avatar.h"

namespace vorn {

VornAvatarState VornSpriteAvatar::ToState() const
{
    return {*this};
}

}  // namespace vorn
