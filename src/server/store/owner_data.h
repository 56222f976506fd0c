#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

/// One entry of an account's or a clan's key/value data.
struct DataEntry {
    std::string key;
    std::string value;
    base::DateTime updated;

    RECORD_FIELDS(key, value, updated)
};

struct DataUsage {
    int keys = 0;
    std::int64_t bytes = 0;

    RECORD_FIELDS(keys, bytes)
};

std::optional<DataEntry> FindData(Sql& sql, std::string_view ownerID, std::string_view key);
std::vector<DataEntry> AllData(Sql& sql, std::string_view ownerID);
/// Keeps the owner's DataUsage with it.
void SaveData(Sql& sql, std::string_view ownerID, std::string_view key, std::string_view value,
              base::DateTime now);
DataUsage DataUsageOf(Sql& sql, std::string_view ownerID);
/// Of all the accounts made from that origin together but the one named.
std::int64_t DataBytesByOrigin(Sql& sql, std::string_view origin, std::string_view exceptID);

}  // namespace server::store
