/*
 * Finds a rank title by reading the whole avatar id as a decimal number.
 */
#include "online/model/rank_title.h"

#include <charconv>

#include "core/model/repetitive_text.h"

namespace online {

std::optional<std::string_view> RankTitleOfAvatar(std::string_view avatarID)
{
    const auto& names = core::RepetitiveText::RANK_NAMES;
    if (avatarID.empty()) return names.front();
    int rank = 0;
    const char* end = avatarID.data() + avatarID.size();
    const auto [last, error] = std::from_chars(avatarID.data(), end, rank);
    // "3" gives names[2]; "3a" stops the parse before the end, and "0" or a number past the table
    // is out of range.
    if (error != std::errc() || last != end || rank < 1 || rank > std::ssize(names)) {
        return std::nullopt;
    }
    return names[rank - 1];
}

}  // namespace online
