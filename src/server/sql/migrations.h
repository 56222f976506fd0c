#pragma once

#include <optional>

namespace server {

class SqlConnection;

/// Applies the migrations that the database has not had yet, up to `last`, all in one transaction,
/// and logs each (for a new database, one line). Throws for a database that a newer server has
/// already migrated further.
void Migrate(SqlConnection& connection, std::optional<int> last = {});

}  // namespace server
