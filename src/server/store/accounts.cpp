#include "server/store/accounts.h"

#include "base/unicode.h"
#include "server/sql/sql.h"

namespace server::store {
namespace {

struct NamedAccount {
    std::string id;
    std::string name;

    RECORD_FIELDS(id, name)
};

}  // namespace

void AddAccount(Sql& sql, std::string_view id, base::DateTime now, std::string_view origin)
{
    sql.Run("INSERT INTO owners VALUES ($1)", id);
    sql.Run("INSERT INTO accounts (id, created, origin) VALUES ($1, $2, $3)", id, now, origin);
}

std::string OriginOf(Sql& sql, std::string_view accountID)
{
    return sql
        .First<std::string>("SELECT COALESCE(origin, '') FROM accounts WHERE id = $1", accountID)
        .value_or("");
}

std::optional<Account> FindAccount(Sql& sql, std::string_view id)
{
    return sql.First<Account>(
        "SELECT id, display_name, avatar_id, avatar_url, is_operator, is_moderator, created "
        "FROM accounts WHERE id = $1",
        id);
}

std::optional<std::string> OldestAccountNamed(Sql& sql, std::string_view displayName)
{
    return sql.First<std::string>(
        "SELECT id FROM accounts WHERE display_name = $1 ORDER BY created, id LIMIT 1",
        displayName);
}

void SaveAccount(Sql& sql, const Account& account)
{
    sql.Run(
        "UPDATE accounts SET display_name = $2, avatar_id = $3, avatar_url = $4, "
        "is_operator = $5, is_moderator = $6 WHERE id = $1",
        account.id, account.displayName, account.avatarID, account.avatarURL, account.isOperator,
        account.isModerator);
}

bool HasAccounts(Sql& sql)
{
    return sql.Count("SELECT COUNT(*) FROM (SELECT 1 FROM accounts LIMIT 1) AS one") > 0;
}

int SingleSpaceDisplayNames(Sql& sql)
{
    int changed = 0;
    for (const auto& [id, name] :
         sql.All<NamedAccount>("SELECT id, display_name FROM accounts WHERE display_name <> ''")) {
        const std::string spaced = base::SingleSpaced(name);
        if (!spaced.empty() && spaced != name)
            changed += sql.Run("UPDATE accounts SET display_name = $2 WHERE id = $1", id, spaced);
    }
    return changed;
}

void DeleteOwner(Sql& sql, std::string_view id)
{
    sql.Run("DELETE FROM owners WHERE id = $1", id);
}

std::optional<Presence> FindPresence(Sql& sql, std::string_view accountID)
{
    return sql.First<Presence>("SELECT last_seen, online_until FROM presence WHERE account_id = $1",
                               accountID);
}

void SavePresence(Sql& sql, std::string_view accountID, const Presence& presence)
{
    sql.Run(
        "INSERT INTO presence VALUES ($1, $2, $3) ON CONFLICT (account_id) "
        "DO UPDATE SET last_seen = $2, online_until = $3",
        accountID, presence.lastSeen, presence.onlineUntil);
}

std::vector<std::string> OwnedAvatars(Sql& sql, std::string_view accountID)
{
    return sql.All<std::string>("SELECT avatar_id FROM owned_avatars WHERE account_id = $1",
                                accountID);
}

bool AddOwnedAvatar(Sql& sql, std::string_view accountID, std::string_view avatarID)
{
    return sql.Run("INSERT INTO owned_avatars VALUES ($1, $2) ON CONFLICT DO NOTHING", accountID,
                   avatarID) > 0;
}

}  // namespace server::store
