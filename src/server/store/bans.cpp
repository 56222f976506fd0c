#include "server/store/bans.h"

#include "server/sql/sql.h"

namespace server::store {

void AddBan(Sql& sql, const vorn::BanDetail& ban)
{
    sql.Run(
        "INSERT INTO bans (id, account_id, reason, created, expires) VALUES ($1, $2, $3, $4, $5)",
        ban.BanId, ban.ProfileID, ban.Reason, ban.Created, ban.Expires);
}

std::vector<vorn::BanDetail> BansOf(Sql& sql, std::string_view accountID, base::DateTime now)
{
    return sql.All<vorn::BanDetail>(
        "SELECT account_id, CASE WHEN is_revoked = 0 AND (expires IS NULL OR expires > $2) "
        "THEN 1 ELSE 0 END, id, created, expires, reason "
        "FROM bans WHERE account_id = $1 ORDER BY created",
        accountID, now);
}

bool RevokeBan(Sql& sql, std::string_view banID)
{
    return sql.Run("UPDATE bans SET is_revoked = 1 WHERE id = $1", banID) > 0;
}

void RevokeBansOf(Sql& sql, std::string_view accountID)
{
    sql.Run("UPDATE bans SET is_revoked = 1 WHERE account_id = $1", accountID);
}

void SaveChatBan(Sql& sql, std::string_view accountID, const vorn::ChatBanDetail& ban)
{
    sql.Run(
        "INSERT INTO chat_bans VALUES ($1, $2, $3, $4, $5) ON CONFLICT (account_id, chat_id) "
        "DO UPDATE SET expires = $3, moderator_id = $4, reason = $5",
        accountID, ban.ChatID, ban.BannedUntil, ban.BannedByModeratorID, ban.Reason);
}

std::vector<vorn::ChatBanDetail> ActiveChatBans(Sql& sql, std::string_view accountID,
                                                base::DateTime now)
{
    return sql.All<vorn::ChatBanDetail>(
        "SELECT chat_id, expires, moderator_id, reason FROM chat_bans "
        "WHERE account_id = $1 AND expires > $2",
        accountID, now);
}

}  // namespace server::store
