#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "server/rules/common/read_budgets.h"
#include "server/security/identity_verifier.h"
#include "server/security/mailer.h"
#include "server/security/secrets.h"

namespace server {

/// What one network address, or one account, may take of the server.
struct AccountLimits {
    /// Accounts made by device id or custom id from one address, in the hour that mail
    /// registrations are counted in.
    int newAccountsPerHour = 30;
    /// The profile data that all accounts made from one address may hold together.
    std::int64_t newAccountBytesPerAddress = std::int64_t{256} << 20;
    ReadLimits reads;
};

struct AccountSettings {
    std::chrono::hours sessionLifetime = std::chrono::days(30);
    PasswordCost passwordCost = PasswordCost::Full;
    /// An outside provider that has no verifier is refused.
    std::map<services::SignInKind, std::shared_ptr<IdentityVerifier>> verifiers;
    std::shared_ptr<Mailer> mailer;  ///< Without one, passwords cannot be recovered.
    std::string publicURL;           ///< Where players reach this server; for links in mail.
    /// Network addresses and device proofs are stored hashed with it. Every process that shares a
    /// database needs the same; empty only where nothing is hashed with it.
    std::string hashKey = NewHashKey();
    /// The file that hashKey was read from, for the log; empty for a key of no file.
    std::string hashKeyFile;
    /// Lets a database that was used with another hash key take this one; then it forgets what it
    /// hashed with the old.
    bool replacesHashKey = false;
    AccountLimits limits;
};

}  // namespace server
