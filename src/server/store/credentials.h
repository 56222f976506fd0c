#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/accounts.h"
#include "services/backend/wire/account.h"

namespace server::store {

/// One way into an account. An account has one of each kind at most.
struct Credential {
    services::SignInKind kind = services::SignInKind::NONE;
    std::string identity;  ///< The mail address; for the other kinds a hash.
    std::string accountID;
    std::string passwordHash;

    RECORD_FIELDS(kind, identity, accountID, passwordHash)
};

NAMED_ENUM(TokenPurpose, Session, Recovery, DeviceProof);

std::optional<Credential> FindCredential(Sql& sql, services::SignInKind kind,
                                         std::string_view identity);
std::vector<services::SignInKind> CredentialKinds(Sql& sql, std::string_view accountID);
void AddCredential(Sql& sql, const Credential& credential);
void RemoveCredential(Sql& sql, std::string_view accountID, services::SignInKind kind);
/// Returns the account's mail address.
std::string SetPasswordHash(Sql& sql, std::string_view accountID, std::string_view hash);

void AddToken(Sql& sql, TokenPurpose purpose, std::string_view hash, std::string_view accountID,
              base::DateTime expires);
/// Whose token it is, unless it has expired.
std::optional<Account> HolderOfToken(Sql& sql, TokenPurpose purpose, std::string_view hash,
                                     base::DateTime now);
void RemoveToken(Sql& sql, TokenPurpose purpose, std::string_view hash);
/// Removes all of an account's tokens for the purpose but the newest `kept`.
void RemoveTokens(Sql& sql, TokenPurpose purpose, std::string_view accountID, int kept = 0);
/// Removes every account's tokens for the purpose; returns how many there were.
int RemoveAllTokens(Sql& sql, TokenPurpose purpose);

/// The tries counted against `subject` in its current window.
int Attempts(Sql& sql, std::string_view subject, base::DateTime now);
/// The first try opens a window of the given length; the count lapses with it.
void CountAttempt(Sql& sql, std::string_view subject, base::DateTime now, base::TimeSpan window);
void UncountAttempt(Sql& sql, std::string_view subject);
void ForgetAttempts(Sql& sql, std::string_view subject);

/// Trusts the network (given as a hash) for the account until `expires`.
void ProveNetwork(Sql& sql, std::string_view accountID, std::string_view network,
                  base::DateTime expires);
bool IsProvenNetwork(Sql& sql, std::string_view accountID, std::string_view network,
                     base::DateTime now);

void RemoveExpiredTokensAttemptsAndProofs(Sql& sql, base::DateTime now);

}  // namespace server::store
