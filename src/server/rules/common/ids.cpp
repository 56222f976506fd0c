/*
 * Makes and tells apart the ids of clans and private chats by their form alone, without asking the
 * store.
 */
#include "server/rules/common/ids.h"

#include <algorithm>

#include "server/security/secrets.h"
#include "vorn/core/records/common/constants.h"

namespace server {
namespace {

constexpr std::string_view kClanPrefix = "clan-";
constexpr std::size_t kAccountIDLength = 16;

}  // namespace

std::string NewClanID()
{
    return std::string(kClanPrefix) + NewID();
}

bool IsClanID(std::string_view id)
{
    return id.starts_with(kClanPrefix);
}

// The smaller id goes first, so both players arrive at the same chat: ids that end in 7 and 3,
// otherwise equal, give the one in 3 and then the one in 7, whoever asks.
std::string PrivateChatID(const std::string& accountID, const std::string& otherID)
{
    return std::min(accountID, otherID) + std::max(accountID, otherID);
}

std::optional<std::pair<std::string, std::string>> PrivateChatMembers(std::string_view chatID)
{
    // A clan's id fails here at any length, as its prefix has lower-case letters and a dash.
    if (chatID.size() != 2 * kAccountIDLength ||
        chatID.find_first_not_of("0123456789ABCDEF") != chatID.npos)
        return std::nullopt;
    return std::pair(std::string(chatID.substr(0, kAccountIDLength)),
                     std::string(chatID.substr(kAccountIDLength)));
}

services::EntityKey EntityOf(const std::string& accountID)
{
    return {accountID, vorn::VornConstants::EntityPlayerType};
}

}  // namespace server
