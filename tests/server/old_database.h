#pragma once

#include <map>
#include <string>

#include "base/date_time.h"
#include "base/record.h"
#include "server/sql/sql_connection.h"
#include "support/server/api_player.h"

namespace server {

/// What an older server was given and told while it wrote a database of tests/server/upgrade/,
/// which tests/server/upgrade/remake makes anew from the old versions.
struct OldDatabaseFacts {
    base::DateTime madeAt;
    std::string hashKey;  ///< In hexadecimal, as its key file holds it.
    std::string staffID;  ///< An operator, signed in by custom id "staff".
    std::string staffSession;
    std::string riderID;  ///< Signed in by password, with a save, an item, a clan and a message.
    std::string riderSession;
    std::string riderProof;
    std::string bannedID;  ///< Banned for good, by password and proof before.
    std::string bannedProof;
    std::string resetID;  ///< Set a new password by a recovery link, and kept its proof.
    std::string resetProof;
    std::string spacedClanID;    ///< Named "\u2003\u2003", when the database was begun before.
    std::string spacedPlayerID;  ///< Named "\u3000", likewise.
    /// Replies of the calls of ReadBack as that server gave them, by call.
    std::map<std::string, std::string> reads;

    RECORD_FIELDS(madeAt, hashKey, staffID, staffSession, riderID, riderSession, riderProof,
                  bannedID, bannedProof, resetID, resetProof, spacedClanID, spacedPlayerID, reads)
};

inline constexpr char kRiderMail[] = "rider@example.org";
inline constexpr char kBannedMail[] = "banned@example.org";
inline constexpr char kResetMail[] = "reset@example.org";
inline constexpr char kPassword[] = "correct horse";
inline constexpr char kNewPassword[] = "a new password";

services::SignInRequest ByPassword(const std::string& mail, const std::string& password,
                                   const std::string& proof = {});
/// Signed in before, by the session `token` of `id`.
support::ApiPlayer Resumed(const std::string& url, const std::string& id, const std::string& token);

/// The replies of the calls that read the rider's and the ban's values, in JSON.
std::map<std::string, std::string> ReadBack(support::ApiPlayer& rider, support::ApiPlayer& staff,
                                            const std::string& bannedID);

/// Fills a database at migration 8 with the rows of tests/server/upgrade/NAME.sql, and returns what
/// its server was told.
OldDatabaseFacts LoadOldDatabase(SqlConnection& sql, const std::string& name);

}  // namespace server
