/*
 * Stores chat messages and each account's list of private dialogs through SQL statements. Both
 * message reads use one shared SELECT that joins the sender's and the tagged player's accounts,
 * take its columns into a flat MessageRow, and let ToMessage build the public record from that.
 * Names and avatars therefore come from the accounts as they are at reading time, not from when
 * the message was sent. Dialog rows are separate from the messages: a caller passes the id that
 * AddMessage returned on to TouchDialog, once for each side whose list should change.
 */
#include "server/store/messages.h"

#include <algorithm>

#include "server/sql/sql.h"

namespace server::store {
namespace {

// The part of a row that describes one joined account. The joins are outer ones, so a message
// without a sender or tagged player still yields a row, and its empty id here marks the absence.
struct MemberColumns {
    std::string id;
    std::string name;
    vorn::AvatarInfo avatar;

    RECORD_FIELDS(id, name, avatar)
};

// The fields stand in the order of the columns in SELECT_MESSAGES, where each member takes four:
// id, name and two for the avatar. A change to one list needs the same change in the other.
struct MessageRow {
    std::string id;
    std::string chatID;
    vorn::MessageContent contentType{};
    vorn::ChatAccess visibility{};
    vorn::MessageState state{};
    base::DateTime created;
    std::string content;
    std::string customData;
    MemberColumns sender;
    MemberColumns tagged;

    RECORD_FIELDS(id, chatID, contentType, visibility, state, created, content, customData, sender,
                  tagged)
};

// A macro, because a statement has to be one literal.
#define SELECT_MESSAGES                                                                        \
    "SELECT m.id, chat_id, content_type, visibility, state, m.created, content, custom_data, " \
    "s.id, s.display_name, s.avatar_url, s.avatar_id, "                                        \
    "t.id, t.display_name, t.avatar_url, t.avatar_id FROM messages m "                         \
    "LEFT JOIN accounts s ON s.id = sender_id LEFT JOIN accounts t ON t.id = tagged_id "

std::optional<vorn::ChatMember> ToMember(MemberColumns columns)
{
    if (columns.id.empty()) return std::nullopt;
    return vorn::ChatMember{std::move(columns.id), std::move(columns.name),
                            std::move(columns.avatar)};
}

vorn::ChatMessage ToMessage(MessageRow row)
{
    // Designated initializers are evaluated in order, so Target can test the sender's id before
    // the Sender line moves it away. Swapping the two would make that test read a moved-from
    // string.
    return {.MessageID = std::move(row.id),
            .ChatID = std::move(row.chatID),
            .ContentType = row.contentType,
            .Target = row.sender.id.empty() ? vorn::ChatTarget::SYSTEM : vorn::ChatTarget::DEFAULT,
            .Visibility = row.visibility,
            .State = row.state,
            .Sender = ToMember(std::move(row.sender)),
            .TaggedProfile = ToMember(std::move(row.tagged)),
            .CreationDateUTC = row.created,
            .ContentRawData = std::move(row.content),
            .CustomData = std::move(row.customData)};
}

}  // namespace

std::int64_t AddMessage(Sql& sql, const NewMessage& message, base::DateTime now)
{
    // Every message starts in the ORIGIN state; ChangeMessage is what sets another. An insert of
    // one row with RETURNING yields that row, so the result is dereferenced without a test.
    return *sql.First<std::int64_t>(
        "INSERT INTO messages (chat_id, visibility, sender_id, tagged_id, audience_id, "
        "content_type, state, content, custom_data, created) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING id",
        message.chatID, message.visibility, message.senderID, message.taggedID, message.audienceID,
        message.contentType, vorn::MessageState::ORIGIN, message.content, message.customData, now);
}

std::optional<vorn::ChatMessage> FindMessage(Sql& sql, std::int64_t id)
{
    auto row = sql.First<MessageRow>(SELECT_MESSAGES "WHERE m.id = $1", id);
    if (!row) return std::nullopt;
    return ToMessage(std::move(*row));
}

std::vector<vorn::ChatMessage> LatestMessages(Sql& sql, std::string_view chatID, int count)
{
    // Put as a range, so that PostgreSQL cannot choose to walk back through every chat's messages.
    auto rows = sql.All<MessageRow>(SELECT_MESSAGES
                                    "WHERE chat_id BETWEEN $1 AND $1 "
                                    "ORDER BY chat_id DESC, m.id DESC LIMIT $2",
                                    chatID, count);
    std::vector<vorn::ChatMessage> messages;
    messages.reserve(rows.size());
    // The query has to sort newest first for LIMIT to keep the latest, so the rows are walked
    // backwards. With ids 1 to 5 and a count of 3 it finds 5, 4, 3 and the result holds 3, 4, 5.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        messages.push_back(ToMessage(std::move(*row)));
    }
    return messages;
}

void ChangeMessage(Sql& sql, std::int64_t id, vorn::MessageState state, std::string_view content,
                   std::string_view customData)
{
    // An id that matches no message changes nothing, and the caller isn't told.
    sql.Run("UPDATE messages SET state = $2, content = $3, custom_data = $4 WHERE id = $1", id,
            state, content, customData);
}

void RemoveOldMessages(Sql& sql, vorn::ChatAccess visibility, base::DateTime before, int kept)
{
    const auto chats = sql.All<std::string>(
        "SELECT DISTINCT chat_id FROM messages WHERE visibility = $1 AND created < $2", visibility,
        before);
    for (const std::string& chatID : chats) {
        // The subquery skips the newest `kept` ids and gives the next one. With ids 1 to 5 and 2
        // kept it gives 3, so 1 to 3 go if they are also old enough. In a chat with no more than
        // `kept` messages it gives NULL, the comparison is never true and nothing is deleted.
        sql.Run(
            "DELETE FROM messages WHERE chat_id = $1 AND created < $2 AND id <= "
            "(SELECT id FROM messages WHERE chat_id = $1 ORDER BY id DESC LIMIT 1 OFFSET $3)",
            chatID, before, kept);
    }
}

void TouchDialog(Sql& sql, std::string_view accountID, std::string_view otherID,
                 std::int64_t messageID, int unread)
{
    // The values follow the table's column order, so unread comes before the message id. A dialog
    // with 2 unread that gets 1 more ends at 3; passing 0 only moves it up, since DialogsOf sorts
    // by last_message.
    sql.Run(
        "INSERT INTO dialogs VALUES ($1, $2, $3, $4) ON CONFLICT (account_id, other_id) "
        "DO UPDATE SET unread = dialogs.unread + excluded.unread, last_message = $4",
        accountID, otherID, unread, messageID);
}

std::vector<Dialog> DialogsOf(Sql& sql, std::string_view accountID, int count)
{
    return sql.All<Dialog>(
        "SELECT other_id, unread FROM dialogs WHERE account_id = $1 "
        "ORDER BY last_message DESC LIMIT $2",
        accountID, count);
}

int CountUnread(Sql& sql, std::string_view accountID)
{
    return sql.Count("SELECT SUM(unread) FROM dialogs WHERE account_id = $1", accountID);
}

void ClearUnread(Sql& sql, std::string_view accountID, std::string_view otherID)
{
    // The test for unread > 0 spares a write when the dialog is already read.
    sql.Run("UPDATE dialogs SET unread = 0 WHERE account_id = $1 AND other_id = $2 AND unread > 0",
            accountID, otherID);
}

}  // namespace server::store
