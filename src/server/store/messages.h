#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorn/core/records/chat/chat_message.h"

namespace server {
class Sql;
}

namespace server::store {

struct NewMessage {
    std::string chatID;
    vorn::ChatAccess visibility = vorn::ChatAccess::GROUP;
    std::optional<std::string> senderID;  ///< None for the system.
    std::optional<std::string> taggedID;
    /// The clan, or the other player of a private chat. The message is deleted with it.
    std::optional<std::string> audienceID;
    vorn::MessageContent contentType = vorn::MessageContent::MESSAGE;
    std::string content;
    std::string customData;
};

/// One player's side of a private chat.
struct Dialog {
    std::string otherID;
    int unread = 0;

    RECORD_FIELDS(otherID, unread)
};

/// Returns its id, which is greater than that of every earlier message.
std::int64_t AddMessage(Sql& sql, const NewMessage& message, base::DateTime now);
std::optional<vorn::ChatMessage> FindMessage(Sql& sql, std::int64_t id);
/// Oldest first.
std::vector<vorn::ChatMessage> LatestMessages(Sql& sql, std::string_view chatID, int count);
void ChangeMessage(Sql& sql, std::int64_t id, vorn::MessageState state, std::string_view content,
                   std::string_view customData);
/// Removes what was sent before the given time, but for the newest `kept` of each chat.
void RemoveOldMessages(Sql& sql, vorn::ChatAccess visibility, base::DateTime before, int kept);

/// Brings the dialog to the top of the account's list and adds to its unread messages.
void TouchDialog(Sql& sql, std::string_view accountID, std::string_view otherID,
                 std::int64_t messageID, int unread);
/// The most recent first.
std::vector<Dialog> DialogsOf(Sql& sql, std::string_view accountID, int count);
int CountUnread(Sql& sql, std::string_view accountID);
void ClearUnread(Sql& sql, std::string_view accountID, std::string_view otherID);

}  // namespace server::store
