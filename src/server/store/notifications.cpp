/*
 * Keeps each notification as a JSON text next to a few columns copied out of it. Searches, counts
 * and clean-up filter by those columns, while what callers get back is parsed from the text alone.
 * SaveNotification writes both in one statement, which keeps them in agreement, so a change to a
 * notification has to go through it. A second table remembers which announcements an account has
 * had.
 */
#include "server/store/notifications.h"

#include "server/sql/sql.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server::store {
namespace {

vorn::VornNotification Parse(const std::string& content)
{
    // There is no fallback for a text that doesn't parse: the contents read here were written by
    // ToJson in SaveNotification.
    return vorn::JsonPlugin::FromJson<vorn::VornNotification>(content).value();
}

}  // namespace

void SaveNotification(Sql& sql, std::string_view accountID,
                      const vorn::VornNotification& notification,
                      std::optional<std::string_view> senderID)
{
    // On a repeated id only the read flag, the owed reward and the content change; account,
    // target, category, time and sender stay as first saved. A later save may thus leave out
    // senderID without losing it. owes_reward is 1 only while there is a reward not yet handed
    // out.
    sql.Run(
        "INSERT INTO notifications "
        "(id, account_id, target, category, is_read, owes_reward, created, content, sender_id) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) "
        "ON CONFLICT (id) DO UPDATE SET is_read = $5, owes_reward = $6, content = $8",
        notification.InstanceID, accountID, notification.Target, notification.Category,
        notification.Read, notification.HasReward && !notification.Rewarded,
        notification.CreatedDate, vorn::JsonPlugin::ToJson(notification), senderID);
}

std::optional<vorn::VornNotification> FindNotification(Sql& sql, std::string_view accountID,
                                                       std::string_view id)
{
    // The account is part of the condition, so the id of another account's notification finds
    // nothing.
    const auto content = sql.First<std::string>(
        "SELECT content FROM notifications WHERE id = $1 AND account_id = $2", id, accountID);
    if (!content) return std::nullopt;
    return Parse(*content);
}

std::vector<vorn::VornNotification> NotificationsOf(Sql& sql, std::string_view accountID,
                                                    vorn::NotificationTarget target,
                                                    std::string_view category, int count)
{
    // With an empty category the first half of the OR holds for every row, which switches that
    // filter off.
    const auto contents = sql.All<std::string>(
        "SELECT content FROM notifications WHERE account_id = $1 AND target = $2 "
        "AND ($3 = '' OR category = $3) ORDER BY number DESC LIMIT $4",
        accountID, target, category, count);
    std::vector<vorn::VornNotification> notifications;
    for (const std::string& content : contents) {
        notifications.push_back(Parse(content));
    }
    return notifications;
}

int CountOpenNotifications(Sql& sql, std::string_view accountID)
{
    return sql.Count(
        "SELECT COUNT(*) FROM notifications "
        "WHERE account_id = $1 AND (is_read = 0 OR owes_reward = 1)",
        accountID);
}

int CountNotificationsFromPlayers(Sql& sql, std::string_view accountID)
{
    return sql.Count(
        "SELECT COUNT(*) FROM notifications WHERE account_id = $1 AND sender_id IS NOT NULL",
        accountID);
}

int CountNotificationsFrom(Sql& sql, std::string_view accountID, std::string_view senderID)
{
    return sql.Count("SELECT COUNT(*) FROM notifications WHERE account_id = $1 AND sender_id = $2",
                     accountID, senderID);
}

void RemoveNotification(Sql& sql, std::string_view id)
{
    sql.Run("DELETE FROM notifications WHERE id = $1", id);
}

void RemoveNotificationsBefore(Sql& sql, base::DateTime time)
{
    sql.Run("DELETE FROM notifications WHERE created < $1 AND owes_reward = 0", time);
}

bool NoteAnnouncement(Sql& sql, std::string_view accountID, std::string_view announcementID)
{
    // A repeated pair conflicts and inserts no row, so the count of changed rows tells first
    // receipt from repetition in a single statement.
    return sql.Run("INSERT INTO announcements_received VALUES ($1, $2) ON CONFLICT DO NOTHING",
                   accountID, announcementID) > 0;
}

}  // namespace server::store
