/*
 * Stores key/value entries by owner, together with a running total of entries and bytes for each
 * owner. SaveData updates both tables, so the usage queries read the totals instead of measuring
 * the values again.
 */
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
    // The old size must be read before the upsert overwrites it, as the totals grow by the
    // difference. Replacing 10 bytes with 4 adds 0 entries and -6 bytes; a new value of 4 bytes
    // adds 1 and 4. Keys don't count towards the bytes.
    const std::optional<std::int64_t> before = sql.First<std::int64_t>(
        "SELECT bytes FROM owner_data WHERE owner_id = $1 AND name = $2", ownerID, key);
    sql.Run(
        "INSERT INTO owner_data VALUES ($1, $2, $3, $4, $5) ON CONFLICT (owner_id, name) "
        "DO UPDATE SET bytes = $3, updated = $4, value = excluded.value",
        ownerID, key, std::ssize(value), now, value);
    sql.Run(
        "INSERT INTO data_usage VALUES ($1, $2, $3) ON CONFLICT (owner_id) DO UPDATE SET "
        "entries = data_usage.entries + excluded.entries, bytes = data_usage.bytes + "
        "excluded.bytes",
        ownerID, before ? 0 : 1, std::ssize(value) - before.value_or(0));
}

std::int64_t DataBytesByOrigin(Sql& sql, std::string_view origin, std::string_view exceptID)
{
    // SUM over no rows is NULL, which COALESCE turns into 0.
    return sql
        .First<std::int64_t>(
            "SELECT COALESCE(SUM(u.bytes), 0) FROM accounts a "
            "JOIN data_usage u ON u.owner_id = a.id WHERE a.origin = $1 AND a.id <> $2",
            origin, exceptID)
        .value_or(0);
}

DataUsage DataUsageOf(Sql& sql, std::string_view ownerID)
{
    // An owner that has saved nothing has no row and gets zeros.
    return sql
        .First<DataUsage>("SELECT entries, bytes FROM data_usage WHERE owner_id = $1", ownerID)
        .value_or(DataUsage{});
}

}  // namespace server::store
