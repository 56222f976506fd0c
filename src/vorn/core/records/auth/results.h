#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/account.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/auth/credentials.h"
#include "vorn/core/records/common/results.h"

namespace vorn {

/// Query of `LoginWithMailAndPassword`.
struct VornMailLoginRequest {
    std::string Mail;
    std::string Password;

    RECORD_FIELDS(Mail, Password)
};

/// Query of `RegisterWithMailAndPassword`.
struct VornMailRegistrationRequest {
    std::string Mail;
    std::string Password;
    std::string DisplayName;

    RECORD_FIELDS(Mail, Password, DisplayName)
};

/// Query of `LoginWithPlaystation`.
struct VornLoginWithPlaystationRequest {
    std::string AuthCode;
    std::optional<int> IssuerId;
    std::string RedirectUri;

    RECORD_FIELDS(AuthCode, IssuerId, RedirectUri)
};

/// Answer of `RegisterWithMailAndPassword` and `Logout`.
struct BaseAuthResult : VornBaseResult {
    std::string ProfileID;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileID)
};

/// Answer of every sign-in.
struct VornLoginResult : BaseAuthResult {
    bool IsNew = false;  ///< This sign-in created the account.
    services::SignInReply Result;
    std::optional<AnyCredential>
        Credential;  ///< Only with auto-login on; never written out with the result.
    std::optional<services::CatalogListing> ItemsResult;
    base::OrderedMap<std::string, std::string>
        ItemsCategoryData;  ///< Plain JSON of Categories, by title key.

    DERIVED_RECORD_FIELDS(BaseAuthResult, IsNew, Result, ItemsResult, ItemsCategoryData)
};

}  // namespace vorn
