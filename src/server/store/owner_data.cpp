#include "server/store/owner_data.h"

#include "server/sql/sql.h"

namespace server::store {

std::optional<DataEntry> FindData(Sql& sql, std::string_view ownerID, std::string_view key)
{
    return sql.First<DataEntry>(
        "SELECT name, value, updated FROM owner_data WHERE owner_id = $1 AND name = $2", ownerID,
        key);
}

std::vector<DataEntry> AllData(Sql& sql, std::string_view ownerID)
{
    return sql.All<DataEntry>(
        "SELECT name, value, updated FROM owner_data WHERE owner_id = $1 ORDER BY name", ownerID);
}

void SaveData(Sql& sql, std::string_view ownerID, std::string_view key, std::string_view value,
              base::DateTime now)
{
    sql.Run(
        "INSERT INTO owner_data VALUES ($1, $2, $3, $4, $5) ON CONFLICT (owner_id, name) "
        "DO UPDATE SET bytes = $3, updated = $4, value = excluded.value",
        ownerID, key, std::ssize(value), now, value);
}

DataUsage DataUsageOf(Sql& sql, std::string_view ownerID)
{
    return *sql.First<DataUsage>("SELECT COUNT(*), SUM(bytes) FROM owner_data WHERE owner_id = $1",
                                 ownerID);
}

}  // namespace server::store
