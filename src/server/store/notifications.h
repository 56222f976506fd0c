#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "vorn/core/records/notifications/notification.h"

namespace server {
class Sql;
}

namespace server::store {

/// Adds the notification or changes it, by its InstanceID. A new one from another player names
/// its sender; what the system and the operators send names none.
void SaveNotification(Sql& sql, std::string_view accountID,
                      const vorn::VornNotification& notification,
                      std::optional<std::string_view> senderID = std::nullopt);
std::optional<vorn::VornNotification> FindNotification(Sql& sql, std::string_view accountID,
                                                       std::string_view id);
/// Newest first; the empty category stands for all.
std::vector<vorn::VornNotification> NotificationsOf(Sql& sql, std::string_view accountID,
                                                    vorn::NotificationTarget target,
                                                    std::string_view category, int count);
/// Those that are unread or have a reward to claim.
int CountOpenNotifications(Sql& sql, std::string_view accountID);
/// Those in the account's inbox, read or not, that came from other players.
int CountNotificationsFromPlayers(Sql& sql, std::string_view accountID);
int CountNotificationsFrom(Sql& sql, std::string_view accountID, std::string_view senderID);
void RemoveNotification(Sql& sql, std::string_view id);
/// Spares those with a reward to claim.
void RemoveNotificationsBefore(Sql& sql, base::DateTime time);
/// False when the account has received this announcement before.
bool NoteAnnouncement(Sql& sql, std::string_view accountID, std::string_view announcementID);

}  // namespace server::store
