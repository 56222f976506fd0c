/*
 * Stores the ways into an account, the hashed tokens issued to it, the counts of tries and the
 * networks proven for it. Tokens, counts and proofs each carry an expiry that their lookups
 * compare with the caller's `now`, so a row is over once its expiry is reached, whether or not it
 * has been deleted.
 */
#include "server/store/credentials.h"

#include "server/sql/sql.h"

namespace server::store {

std::optional<Credential> FindCredential(Sql& sql, services::SignInKind kind,
                                         std::string_view identity)
{
    return sql.First<Credential>(
        "SELECT kind, identity, account_id, password_hash FROM credentials "
        "WHERE kind = $1 AND identity = $2",
        kind, identity);
}

std::vector<services::SignInKind> CredentialKinds(Sql& sql, std::string_view accountID)
{
    return sql.All<services::SignInKind>(
        "SELECT kind FROM credentials WHERE account_id = $1 ORDER BY kind", accountID);
}

void AddCredential(Sql& sql, const Credential& credential)
{
    sql.Run("INSERT INTO credentials VALUES ($1, $2, $3, $4)", credential.kind, credential.identity,
            credential.accountID, credential.passwordHash);
}

void RemoveCredential(Sql& sql, std::string_view accountID, services::SignInKind kind)
{
    sql.Run("DELETE FROM credentials WHERE account_id = $1 AND kind = $2", accountID, kind);
}

// Touches the PASSWORD credential only. The account must have one: otherwise RETURNING yields no
// row and value() throws.
std::string SetPasswordHash(Sql& sql, std::string_view accountID, std::string_view hash)
{
    return sql
        .First<std::string>(
            "UPDATE credentials SET password_hash = $3 WHERE account_id = $1 AND kind = $2 "
            "RETURNING identity",
            accountID, services::SignInKind::PASSWORD, hash)
        .value();
}

void AddToken(Sql& sql, TokenPurpose purpose, std::string_view hash, std::string_view accountID,
              base::DateTime expires)
{
    sql.Run("INSERT INTO tokens VALUES ($1, $2, $3, $4)", hash, purpose, accountID, expires);
}

std::optional<Account> HolderOfToken(Sql& sql, TokenPurpose purpose, std::string_view hash,
                                     base::DateTime now)
{
    return sql.First<Account>(
        "SELECT id, display_name, avatar_id, avatar_url, is_operator, is_moderator, created "
        "FROM tokens JOIN accounts ON id = account_id "
        "WHERE hash = $1 AND purpose = $2 AND expires > $3",
        hash, purpose, now);
}

void RemoveToken(Sql& sql, TokenPurpose purpose, std::string_view hash)
{
    sql.Run("DELETE FROM tokens WHERE hash = $1 AND purpose = $2", hash, purpose);
}

void RemoveTokens(Sql& sql, TokenPurpose purpose, std::string_view accountID, int kept)
{
    // Newest means latest to expire: with five tokens and `kept` 2, the three that expire first
    // go. With `kept` 0 the subquery is empty, NOT IN holds for each row, and all of them go.
    sql.Run(
        "DELETE FROM tokens WHERE account_id = $1 AND purpose = $2 AND hash NOT IN "
        "(SELECT hash FROM tokens WHERE account_id = $1 AND purpose = $2 "
        "ORDER BY expires DESC LIMIT $3)",
        accountID, purpose, kept);
}

int RemoveAllTokens(Sql& sql, TokenPurpose purpose)
{
    return sql.Run("DELETE FROM tokens WHERE purpose = $1", purpose);
}

int Attempts(Sql& sql, std::string_view subject, base::DateTime now)
{
    return sql.Count("SELECT tries FROM attempts WHERE subject = $1 AND expires > $2", subject,
                     now);
}

void CountAttempt(Sql& sql, std::string_view subject, base::DateTime now, base::TimeSpan window)
{
    // A lapsed row has to go first, or the insert would raise its old count and leave its expiry
    // in the past. With a window of 10 minutes, tries at minutes 0 and 4 give a count of 2 that
    // ends at 10; a try at 10 deletes that row and starts again at 1, ending at 20.
    sql.Run("DELETE FROM attempts WHERE subject = $1 AND expires <= $2", subject, now);
    sql.Run(
        "INSERT INTO attempts VALUES ($1, 1, $2) ON CONFLICT (subject) "
        "DO UPDATE SET tries = attempts.tries + 1",
        subject, now + window);
}

// The count stops at 0, and the row keeps its window. After ForgetAttempts, by contrast, the next
// try opens a new one.
void UncountAttempt(Sql& sql, std::string_view subject)
{
    sql.Run("UPDATE attempts SET tries = tries - 1 WHERE subject = $1 AND tries > 0", subject);
}

void ForgetAttempts(Sql& sql, std::string_view subject)
{
    sql.Run("DELETE FROM attempts WHERE subject = $1", subject);
}

void ProveNetwork(Sql& sql, std::string_view accountID, std::string_view network,
                  base::DateTime expires)
{
    // The latest call sets the expiry, even to an earlier time than the one stored.
    sql.Run(
        "INSERT INTO proven_networks VALUES ($1, $2, $3) ON CONFLICT (account_id, network) "
        "DO UPDATE SET expires = excluded.expires",
        accountID, network, expires);
}

bool IsProvenNetwork(Sql& sql, std::string_view accountID, std::string_view network,
                     base::DateTime now)
{
    return sql.Count(
               "SELECT COUNT(*) FROM proven_networks "
               "WHERE account_id = $1 AND network = $2 AND expires > $3",
               accountID, network, now) > 0;
}

void RemoveExpiredTokensAttemptsAndProofs(Sql& sql, base::DateTime now)
{
    // The lookups already ignore these rows, as they ask for expires > now; deleting them changes
    // no answer.
    sql.Run("DELETE FROM tokens WHERE expires <= $1", now);
    sql.Run("DELETE FROM attempts WHERE expires <= $1", now);
    sql.Run("DELETE FROM proven_networks WHERE expires <= $1", now);
}

}  // namespace server::store
