/*
 * Stores what an owner has: balances by currency, and items that may expire. The item reads share
 * SELECT_LIVE_ITEMS, which fixes $1 as the current time and ends inside its WHERE clause, so each
 * read appends further conditions with AND, numbered from $2, and passes `now` first.
 */
#include "server/store/holdings.h"

#include "server/sql/sql.h"

namespace server::store {
namespace {

// A macro, because a statement has to be one literal.
#define SELECT_LIVE_ITEMS                                                                        \
    "SELECT id, owner_id, catalog_id, item_id, uses, obtained, expires, price, currency, data, " \
    "offered_in FROM items WHERE (expires IS NULL OR expires > $1) "

}  // namespace

std::optional<Balance> FindBalance(Sql& sql, std::string_view ownerID, std::string_view currency)
{
    return sql.First<Balance>(
        "SELECT amount, recharged FROM balances WHERE owner_id = $1 AND currency = $2", ownerID,
        currency);
}

// Replaces the amount and does not add to it: to take 30 from 100, the caller saves 70.
void SaveBalance(Sql& sql, std::string_view ownerID, std::string_view currency,
                 const Balance& balance)
{
    sql.Run(
        "INSERT INTO balances VALUES ($1, $2, $3, $4) ON CONFLICT (owner_id, currency) "
        "DO UPDATE SET amount = $3, recharged = $4",
        ownerID, currency, balance.amount, balance.recharged);
}

std::vector<Item> ItemsOf(Sql& sql, std::string_view ownerID, base::DateTime now)
{
    return sql.All<Item>(SELECT_LIVE_ITEMS "AND owner_id = $2 ORDER BY number", now, ownerID);
}

std::vector<Item> CopiesOf(Sql& sql, std::string_view ownerID, std::string_view itemID,
                           base::DateTime now)
{
    return sql.All<Item>(SELECT_LIVE_ITEMS "AND owner_id = $2 AND item_id = $3 ORDER BY number",
                         now, ownerID, itemID);
}

// An expired item is not found, even while its row is still stored.
std::optional<Item> FindItem(Sql& sql, std::string_view id, base::DateTime now)
{
    return sql.First<Item>(SELECT_LIVE_ITEMS "AND id = $2", now, id);
}

std::optional<Item> FindItemOfferedIn(Sql& sql, std::int64_t messageID, base::DateTime now)
{
    return sql.First<Item>(SELECT_LIVE_ITEMS "AND offered_in = $2", now, messageID);
}

void SaveItem(Sql& sql, const Item& item)
{
    // For an id already stored, only the owner, uses, data and offered_in change. The catalog and
    // item IDs, times, price and currency stay as first saved, so a changed `expires` in `item`
    // has no effect then.
    sql.Run(
        "INSERT INTO items (id, owner_id, catalog_id, item_id, uses, obtained, expires, price, "
        "currency, data, offered_in) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) "
        "ON CONFLICT (id) DO UPDATE SET owner_id = $2, uses = $5, data = $10, offered_in = $11",
        item.id, item.ownerID, item.catalogID, item.itemID, item.uses, item.obtained, item.expires,
        item.price, item.currency, item.data, item.offeredIn);
}

void RemoveItem(Sql& sql, std::string_view id)
{
    sql.Run("DELETE FROM items WHERE id = $1", id);
}

void RemoveExpiredItems(Sql& sql, base::DateTime now)
{
    // Items without an expiry stay, since a comparison with NULL is never true in SQL.
    sql.Run("DELETE FROM items WHERE expires <= $1", now);
}

}  // namespace server::store
