#pragma once

#include <optional>
#include <string_view>

namespace online {

/// The rank title of another player, from the avatar id in which the game keeps their rank,
/// counted from 1. No id means the first title; an id that names no rank gives none.
std::optional<std::string_view> RankTitleOfAvatar(std::string_view avatarID);

}  // namespace online
