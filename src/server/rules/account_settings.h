#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "server/security/identity_verifier.h"
#include "server/security/mailer.h"
#include "server/security/secrets.h"

namespace server {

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
    /// Lets a database that was used with another hash key take this one; then it forgets what it
    /// hashed with the old.
    bool replacesHashKey = false;
};

}  // namespace server
