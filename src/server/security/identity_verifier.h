#pragma once

#include <optional>
#include <string>

#include "services/backend/wire/account.h"

namespace server {

/// Asks an outside provider whose ticket, code or token a request carries. It is called from
/// several threads at once and may block.
class IdentityVerifier {
public:
    virtual ~IdentityVerifier() = default;

    /// The provider's lasting id of the person; none when the provider does not vouch for it.
    virtual std::optional<std::string> Verify(const services::SignInRequest& request) = 0;
};

}  // namespace server
