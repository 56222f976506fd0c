/*
 * Keeps one row per account with its latest day and spin count, so saving a new day replaces the
 * old one, whose spins can no longer be found.
 */
#include "server/store/roulette_spins.h"

#include "server/sql/sql.h"

namespace server::store {

int SpinsOn(Sql& sql, std::string_view accountID, int day)
{
    return sql.Count("SELECT spins FROM roulette_spins WHERE account_id = $1 AND day = $2",
                     accountID, day);
}

void SaveSpins(Sql& sql, std::string_view accountID, int day, int spins)
{
    sql.Run(
        "INSERT INTO roulette_spins VALUES ($1, $2, $3) "
        "ON CONFLICT (account_id) DO UPDATE SET day = $2, spins = $3",
        accountID, day, spins);
}

}  // namespace server::store
