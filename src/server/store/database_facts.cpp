/*
 * Keeps named text values about the database itself, one per name, and clears the data that
 * depends on the hash key.
 */
#include "server/store/database_facts.h"

#include "server/sql/sql.h"
#include "server/store/credentials.h"

namespace server::store {

std::optional<std::string> FindFact(Sql& sql, std::string_view name)
{
    return sql.First<std::string>("SELECT value FROM database_facts WHERE name = $1", name);
}

void SaveFact(Sql& sql, std::string_view name, std::string_view value)
{
    sql.Run(
        "INSERT INTO database_facts VALUES ($1, $2) ON CONFLICT (name) DO UPDATE SET value = $2",
        name, value);
}

void ForgetKeyedData(Sql& sql)
{
    sql.Run("DELETE FROM proven_networks");
    // Only this purpose is cleared; Session and Recovery tokens stay valid.
    RemoveAllTokens(sql, TokenPurpose::DeviceProof);
    sql.Run("DELETE FROM attempts");
}

}  // namespace server::store
