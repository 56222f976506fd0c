#pragma once

#include "server/rules/account_settings.h"
#include "server/sql/database.h"

namespace server {

/// Before a server serves: checks that the database was used with its hash key, and reads the
/// clans' names anew if their skeletons were made with other Unicode tables, all in one
/// transaction. Logs what it found and changed. Throws for another hash key, unless the settings
/// allow a new one, which forgets what was hashed with the old. Without a key, as for a process
/// that hashes nothing, the key is not checked.
void PrepareData(Database& database, const AccountSettings& accounts);

}  // namespace server
