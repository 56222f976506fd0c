/*
 * Counts purchases in one row per account, store and item, which holds only the latest period
 * written.
 */
#include "server/store/store_purchases.h"

#include "server/sql/sql.h"

namespace server::store {

int CountBought(Sql& sql, std::string_view accountID, std::string_view storeID,
                std::string_view itemID, int period)
{
    return sql.Count(
        "SELECT bought FROM store_purchases "
        "WHERE account_id = $1 AND store_id = $2 AND item_id = $3 AND period = $4",
        accountID, storeID, itemID, period);
}

void AddBought(Sql& sql, std::string_view accountID, std::string_view storeID,
               std::string_view itemID, int period)
{
    // The CASE sees the period as it was before this update. A row with 3 bought in period 7
    // becomes 4 for another purchase in period 7, but 1 in period 8.
    sql.Run(
        "INSERT INTO store_purchases VALUES ($1, $2, $3, $4, 1) "
        "ON CONFLICT (account_id, store_id, item_id) DO UPDATE SET bought = CASE "
        "WHEN store_purchases.period = $4 THEN store_purchases.bought + 1 ELSE 1 END, period = $4",
        accountID, storeID, itemID, period);
}

bool ForgetBought(Sql& sql, std::string_view accountID, std::string_view storeID,
                  std::string_view itemID)
{
    // The number of deleted rows tells whether there was anything to forget.
    return sql.Run(
               "DELETE FROM store_purchases "
               "WHERE account_id = $1 AND store_id = $2 AND item_id = $3",
               accountID, storeID, itemID) > 0;
}

}  // namespace server::store
