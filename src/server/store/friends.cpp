/*
 * Stores how two players stand to each other as a pair of mirrored rows, one read from each side.
 * Lookups therefore need only the account's own rows, while each change has to write or delete
 * both.
 */
#include "server/store/friends.h"

#include "server/sql/sql.h"

namespace server::store {
namespace {

// Writes one side only, so callers make a second call with the IDs swapped. An existing row gets
// the new state and a new `since`.
void SaveRelation(Sql& sql, std::string_view accountID, std::string_view otherID, Relation relation,
                  base::DateTime now)
{
    sql.Run(
        "INSERT INTO friends VALUES ($1, $2, $3, $4) ON CONFLICT (account_id, other_id) "
        "DO UPDATE SET state = $3, since = $4",
        accountID, otherID, relation, now);
}

}  // namespace

std::optional<Relation> FindRelation(Sql& sql, std::string_view accountID, std::string_view otherID)
{
    return sql.First<Relation>("SELECT state FROM friends WHERE account_id = $1 AND other_id = $2",
                               accountID, otherID);
}

std::vector<std::string> Related(Sql& sql, std::string_view accountID, Relation relation)
{
    return sql.All<std::string>(
        "SELECT other_id FROM friends WHERE account_id = $1 AND state = $2 "
        "ORDER BY since, other_id",
        accountID, relation);
}

int CountRelated(Sql& sql, std::string_view accountID, Relation relation)
{
    return sql.Count("SELECT COUNT(*) FROM friends WHERE account_id = $1 AND state = $2", accountID,
                     relation);
}

void AddFriendRequest(Sql& sql, std::string_view fromID, std::string_view toID, base::DateTime now)
{
    // The state tells what the other player is to the row's account: the sender's row says Asked
    // of the receiver, and the receiver's says Asking of the sender.
    SaveRelation(sql, fromID, toID, Relation::Asked, now);
    SaveRelation(sql, toID, fromID, Relation::Asking, now);
}

void AddFriendship(Sql& sql, std::string_view accountID, std::string_view otherID,
                   base::DateTime now)
{
    // Both rows of a pending request are overwritten, so `since` then dates from the friendship.
    SaveRelation(sql, accountID, otherID, Relation::Friend, now);
    SaveRelation(sql, otherID, accountID, Relation::Friend, now);
}

void RemoveRelation(Sql& sql, std::string_view accountID, std::string_view otherID)
{
    sql.Run(
        "DELETE FROM friends WHERE (account_id = $1 AND other_id = $2) "
        "OR (account_id = $2 AND other_id = $1)",
        accountID, otherID);
}

}  // namespace server::store
