#include "server/sql/migrations.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "base/log.h"
#include "server/sql/sql_connection.h"
#include "server/store/accounts.h"
#include "server/store/clans.h"
#include "server/store/credentials.h"

namespace server {
namespace {

// A migration's number is its place in kMigrations, from 1. Never change one that was released:
// add another. SERIAL_KEY stands for a key that counts up. Times are ticks (UTC).

// An owner is an account or a clan. Deleting one deletes everything that it has.
constexpr std::string_view kAccounts = R"(
CREATE TABLE owners (id TEXT PRIMARY KEY);

CREATE TABLE accounts (
    id TEXT PRIMARY KEY REFERENCES owners ON DELETE CASCADE,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_id TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    is_operator INTEGER NOT NULL DEFAULT 0,
    is_moderator INTEGER NOT NULL DEFAULT 0,
    created BIGINT NOT NULL);
CREATE INDEX accounts_by_name ON accounts (display_name, created);

CREATE TABLE credentials (
    kind TEXT NOT NULL,
    identity TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    password_hash TEXT NOT NULL,
    PRIMARY KEY (kind, identity),
    UNIQUE (account_id, kind));

CREATE TABLE tokens (
    hash TEXT PRIMARY KEY,
    purpose TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires BIGINT NOT NULL);
CREATE INDEX tokens_by_account ON tokens (account_id, purpose, expires);
CREATE INDEX tokens_by_expiry ON tokens (expires);

CREATE TABLE attempts (
    subject TEXT PRIMARY KEY,
    tries INTEGER NOT NULL,
    expires BIGINT NOT NULL);
CREATE INDEX attempts_by_expiry ON attempts (expires);

CREATE TABLE bans (
    id TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    reason TEXT NOT NULL,
    created BIGINT NOT NULL,
    expires BIGINT,
    is_revoked INTEGER NOT NULL DEFAULT 0);
CREATE INDEX bans_by_account ON bans (account_id, created);

CREATE TABLE presence (
    account_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    last_seen BIGINT NOT NULL,
    online_until BIGINT NOT NULL);

CREATE TABLE owned_avatars (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    avatar_id TEXT NOT NULL,
    PRIMARY KEY (account_id, avatar_id));

CREATE TABLE owner_data (
    owner_id TEXT NOT NULL REFERENCES owners ON DELETE CASCADE,
    name TEXT NOT NULL,
    bytes INTEGER NOT NULL,
    updated BIGINT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (owner_id, name));

CREATE TABLE scores (
    owner_id TEXT NOT NULL REFERENCES owners ON DELETE CASCADE,
    owner_kind TEXT NOT NULL,
    statistic TEXT NOT NULL,
    version INTEGER NOT NULL,
    value INTEGER NOT NULL,
    reached BIGINT NOT NULL,
    PRIMARY KEY (owner_id, statistic, version));
CREATE INDEX scores_by_rank
    ON scores (owner_kind, statistic, version, value DESC, reached, owner_id)
)";

constexpr std::string_view kSocial = R"(
CREATE TABLE friends (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    other_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    state TEXT NOT NULL,
    since BIGINT NOT NULL,
    PRIMARY KEY (account_id, other_id));
CREATE INDEX friends_by_other ON friends (other_id);

CREATE TABLE clans (
    id TEXT PRIMARY KEY REFERENCES owners ON DELETE CASCADE,
    name TEXT NOT NULL,
    folded_name TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL,
    visibility TEXT NOT NULL,
    avatar TEXT NOT NULL);

CREATE TABLE clan_members (
    account_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    clan_id TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,
    role_id TEXT NOT NULL,
    joined BIGINT NOT NULL);
CREATE INDEX clan_members_by_clan ON clan_members (clan_id, joined);

CREATE TABLE clan_candidates (
    clan_id TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,
    kind TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    expires BIGINT NOT NULL,
    PRIMARY KEY (clan_id, kind, account_id));
CREATE INDEX clan_candidates_by_account ON clan_candidates (account_id, kind);

CREATE TABLE task_states (
    owner_id TEXT NOT NULL REFERENCES owners ON DELETE CASCADE,
    pool_id TEXT NOT NULL,
    task_id TEXT NOT NULL,
    period INTEGER NOT NULL,
    steps INTEGER NOT NULL,
    paid_stages INTEGER NOT NULL,
    PRIMARY KEY (owner_id, pool_id, task_id));

CREATE TABLE messages (
    id SERIAL_KEY,
    chat_id TEXT NOT NULL,
    visibility TEXT NOT NULL,
    sender_id TEXT REFERENCES accounts ON DELETE CASCADE,
    tagged_id TEXT REFERENCES accounts ON DELETE SET NULL,
    audience_id TEXT REFERENCES owners ON DELETE CASCADE,
    content_type TEXT NOT NULL,
    state TEXT NOT NULL,
    content TEXT NOT NULL,
    custom_data TEXT NOT NULL,
    created BIGINT NOT NULL);
CREATE INDEX messages_by_chat ON messages (chat_id, id);
CREATE INDEX messages_by_age ON messages (visibility, created);
CREATE INDEX messages_by_sender ON messages (sender_id);
CREATE INDEX messages_by_tagged ON messages (tagged_id) WHERE tagged_id IS NOT NULL;
CREATE INDEX messages_by_audience ON messages (audience_id) WHERE audience_id IS NOT NULL;

CREATE TABLE dialogs (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    other_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    unread INTEGER NOT NULL,
    last_message BIGINT NOT NULL,
    PRIMARY KEY (account_id, other_id));
CREATE INDEX dialogs_by_other ON dialogs (other_id);

CREATE TABLE chat_bans (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    chat_id TEXT NOT NULL,
    expires BIGINT NOT NULL,
    moderator_id TEXT NOT NULL,
    reason TEXT NOT NULL,
    PRIMARY KEY (account_id, chat_id));

CREATE TABLE notifications (
    number SERIAL_KEY,
    id TEXT NOT NULL UNIQUE,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    target TEXT NOT NULL,
    category TEXT NOT NULL,
    is_read INTEGER NOT NULL,
    owes_reward INTEGER NOT NULL,
    created BIGINT NOT NULL,
    content TEXT NOT NULL);
CREATE INDEX notifications_by_account ON notifications (account_id, number);

CREATE TABLE announcements_received (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    announcement_id TEXT NOT NULL,
    PRIMARY KEY (account_id, announcement_id));

CREATE TABLE tickets (
    number SERIAL_KEY,
    id TEXT NOT NULL UNIQUE,
    queue TEXT NOT NULL,
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    attributes TEXT NOT NULL,
    created BIGINT NOT NULL,
    expires BIGINT NOT NULL,
    match_id TEXT NOT NULL DEFAULT '',
    team TEXT NOT NULL DEFAULT '');
CREATE INDEX tickets_by_match ON tickets (queue, match_id, expires);
CREATE INDEX tickets_by_account ON tickets (account_id, queue)
)";

// An item that is on offer in a chat goes back to its owner's use when the message goes.
constexpr std::string_view kEconomy = R"(
CREATE TABLE balances (
    owner_id TEXT NOT NULL REFERENCES owners ON DELETE CASCADE,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    recharged BIGINT NOT NULL,
    PRIMARY KEY (owner_id, currency));

CREATE TABLE items (
    number SERIAL_KEY,
    id TEXT NOT NULL UNIQUE,
    owner_id TEXT NOT NULL REFERENCES owners ON DELETE CASCADE,
    catalog_id TEXT NOT NULL,
    item_id TEXT NOT NULL,
    uses INTEGER CHECK (uses > 0),
    obtained BIGINT NOT NULL,
    expires BIGINT,
    price INTEGER NOT NULL,
    currency TEXT NOT NULL,
    data TEXT NOT NULL,
    offered_in BIGINT REFERENCES messages ON DELETE SET NULL);
CREATE INDEX items_by_owner ON items (owner_id, item_id);
CREATE INDEX items_by_offer ON items (offered_in) WHERE offered_in IS NOT NULL
)";

// Calendar positions are kept as a JSON list of numbers; days are counted from 2024-01-01 (UTC).
constexpr std::string_view kRewards = R"(
CREATE TABLE calendar_states (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    calendar_id TEXT NOT NULL,
    owned INTEGER NOT NULL,
    round INTEGER NOT NULL,
    collected TEXT NOT NULL,
    last_collected INTEGER NOT NULL,
    PRIMARY KEY (account_id, calendar_id));

CREATE TABLE roulette_spins (
    account_id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    day INTEGER NOT NULL,
    spins INTEGER NOT NULL)
)";

// What each account has bought of the store items with a limit, in the period that counts now.
constexpr std::string_view kStorePurchases = R"(
CREATE TABLE store_purchases (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    store_id TEXT NOT NULL,
    item_id TEXT NOT NULL,
    period INTEGER NOT NULL,
    bought INTEGER NOT NULL CHECK (bought > 0),
    PRIMARY KEY (account_id, store_id, item_id))
)";

// Who sent each notification that came from another player; the system's and operators' have none.
constexpr std::string_view kNotificationSenders = R"(
ALTER TABLE notifications ADD COLUMN sender_id TEXT;
CREATE INDEX notifications_by_sender ON notifications (account_id, sender_id)
)";

// The networks from which each account's password was shown lately, as hashes of the network.
constexpr std::string_view kProvenNetworks = R"(
CREATE TABLE proven_networks (
    account_id TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    network TEXT NOT NULL,
    expires BIGINT NOT NULL,
    PRIMARY KEY (account_id, network));
CREATE INDEX proven_networks_by_expiry ON proven_networks (expires)
)";

// Clans are told apart by the look of their names (NameSkeleton), which only the server's code can
// write. Of the clans before, the first that had members keeps a look and those like it have none,
// so that they keep their names.
constexpr std::string_view kClanSkeletons = R"(
ALTER TABLE clans ADD COLUMN skeleton TEXT;
CREATE UNIQUE INDEX clans_by_skeleton ON clans (skeleton);
ALTER TABLE clans ADD COLUMN written_skeleton TEXT;
CREATE UNIQUE INDEX clans_by_written_skeleton ON clans (written_skeleton)
)";

// Every clan has the skeletons of its name. Of clans that look alike, one holds the look, and the
// unique indexes hold only those that do; when it takes another name or goes, the oldest of the
// others takes the look on (store::SaveClan, store::DeleteClan).
constexpr std::string_view kClanLooks = R"(
ALTER TABLE clans ADD COLUMN holds_skeleton INTEGER NOT NULL DEFAULT 0;
ALTER TABLE clans ADD COLUMN holds_written_skeleton INTEGER NOT NULL DEFAULT 0;
UPDATE clans SET holds_skeleton = 1 WHERE skeleton IS NOT NULL;
UPDATE clans SET holds_written_skeleton = 1 WHERE written_skeleton IS NOT NULL;
DROP INDEX clans_by_skeleton;
DROP INDEX clans_by_written_skeleton;
CREATE UNIQUE INDEX clans_by_skeleton ON clans (skeleton) WHERE holds_skeleton = 1;
CREATE UNIQUE INDEX clans_by_written_skeleton ON clans (written_skeleton)
    WHERE holds_written_skeleton = 1;
CREATE INDEX clans_by_look ON clans (skeleton);
CREATE INDEX clans_by_written_look ON clans (written_skeleton)
)";

// Names single-spaced as they are stored now; all in the server's code.
constexpr std::string_view kSingleSpacedNames = "";

// What the data was made with, by name: the check of the hash key (kHashKeyCheck) and the
// version of Unicode of the clans' skeletons (kSkeletonsUnicode).
constexpr std::string_view kDatabaseFacts = R"(
CREATE TABLE database_facts (name TEXT PRIMARY KEY, value TEXT NOT NULL)
)";

// The network from which each account was made, as a hash of the network; none for those before.
constexpr std::string_view kAccountOrigins = R"(
ALTER TABLE accounts ADD COLUMN origin TEXT;
CREATE INDEX accounts_by_origin ON accounts (origin)
)";

// How many entries and bytes of owner_data each owner has, kept with every change to it
// (store::SaveData), so that the share of a network is summed over its accounts, not their data.
constexpr std::string_view kDataUsage = R"(
CREATE TABLE data_usage (
    owner_id TEXT PRIMARY KEY REFERENCES owners ON DELETE CASCADE,
    entries INTEGER NOT NULL,
    bytes BIGINT NOT NULL);
INSERT INTO data_usage SELECT owner_id, COUNT(*), SUM(bytes) FROM owner_data GROUP BY owner_id
)";

// The last version kept device proofs through a ban or a new password, and no record of when it
// set a password anew; so every proof that it gave is taken back, as a ban or a new password
// takes them now. Each device is given a new one at its next sign-in by password.
constexpr std::string_view kOldProofsTakenBack = "";

constexpr std::array kMigrations{kAccounts,       kSocial,
                                 kEconomy,        kRewards,
                                 kStorePurchases, kNotificationSenders,
                                 kProvenNetworks, kClanSkeletons,
                                 kClanLooks,      kSingleSpacedNames,
                                 kDatabaseFacts,  kAccountOrigins,
                                 kDataUsage,      kOldProofsTakenBack};

/// What a migration leaves to the server's code, by the migration's number; each says what it
/// changed, if that is worth a line of the log.
constexpr std::pair<int, std::string (*)(Sql&)> kCompletions[] = {
    {8,
     [](Sql& sql) {
         store::WriteClanSkeletons(sql);
         return std::string();
     }},
    {9,
     [](Sql& sql) {
         store::CompleteClanLooks(sql);
         return std::string();
     }},
    {10,
     [](Sql& sql) {
         return fmt::format("single-spaced the names of {} players",
                            store::SingleSpaceDisplayNames(sql));
     }},
    {10,
     [](Sql& sql) {
         return fmt::format("single-spaced the names of {} clans",
                            store::SingleSpaceClanNames(sql));
     }},
    {13,
     [](Sql& sql) {
         return fmt::format("counted what {} players and clans store",
                            sql.Count("SELECT COUNT(*) FROM data_usage"));
     }},
    {14,
     [](Sql& sql) {
         return fmt::format(
             "took back {} device proofs that the last version gave, which it kept through bans "
             "and new passwords",
             store::RemoveAllTokens(sql, store::TokenPurpose::DeviceProof));
     }},
};

void Apply(SqlConnection& connection, std::string_view migration)
{
    const std::string_view serialKey = connection.IsPostgres()
                                           ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"
                                           : "INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const std::string& text :
         base::Split(base::ReplaceAll(migration, "SERIAL_KEY", serialKey), ';')) {
        if (!base::Trim(text).empty()) connection.RunOnce(text);
    }
}

}  // namespace

void Migrate(SqlConnection& connection, std::optional<int> last)
{
    // Of several servers that start at once, one migrates and the others wait for it.
    if (connection.IsPostgres()) {
        connection.RunOnce("BEGIN ISOLATION LEVEL READ COMMITTED");
        connection.First<std::string>("SELECT pg_advisory_xact_lock(hashtext('holeshot'))");
    } else {
        connection.Begin(true);
    }

    connection.RunOnce("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
    const int applied = connection.Count("SELECT MAX(number) FROM migrations");
    if (applied > std::ssize(kMigrations)) {
        throw std::runtime_error(
            fmt::format("the database is at migration {}; this server knows only {}", applied,
                        kMigrations.size()));
    }
    const int wanted = last.value_or(std::ssize(kMigrations));
    std::vector<std::string> changes(std::max(wanted, 0) + 1);
    for (int number = applied + 1; number <= wanted; ++number) {
        Apply(connection, kMigrations[number - 1]);
        for (const auto& [completed, complete] : kCompletions) {
            if (completed != number) continue;
            const std::string changed = complete(connection);
            if (!changed.empty())
                changes[number].append(changes[number].empty() ? ": " : "; ").append(changed);
        }
        connection.Run("INSERT INTO migrations VALUES ($1)", number);
    }
    connection.Commit();

    if (applied == 0 && wanted > 0) base::log::Info("made the tables, at migration {}", wanted);
    for (int number = applied + 1; applied > 0 && number <= wanted; ++number) {
        base::log::Info("applied migration {} to the database{}", number, changes[number]);
    }
}

}  // namespace server
