#pragma once

namespace server {

class SqlConnection;

/// Applies the migrations that the database has not had yet, all in one transaction. Throws for a
/// database that a newer server has already migrated further.
void Migrate(SqlConnection& connection);

}  // namespace server
