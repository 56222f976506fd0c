#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/enum_names.h"
#include "base/record.h"

namespace vorn {

/// The ways to sign in.
NAMED_ENUM(CredentialType, NONE, DEVICE_ID, CUSTOM_ID, PASSWORD, GOOGLE, FACEBOOK, STEAM, APPLE,
           OPEN_ID, PLAYSTATION);

/// What every saved credential begins with.
struct BaseCredential {
    CredentialType Type = CredentialType::NONE;

    RECORD_FIELDS(Type)
};

/// Base of the credential of one kind, which carries that kind from the start.
template <CredentialType kind>
struct CredentialOf : BaseCredential {
    CredentialOf() : BaseCredential{kind} {}
};

struct DeviceIDCredential : CredentialOf<CredentialType::DEVICE_ID> {
    std::string DeviceID;

    DERIVED_RECORD_FIELDS(BaseCredential, DeviceID)
};

struct CustomIDCredential : CredentialOf<CredentialType::CUSTOM_ID> {
    std::string CustomID;

    DERIVED_RECORD_FIELDS(BaseCredential, CustomID)
};

struct PasswordCredential : CredentialOf<CredentialType::PASSWORD> {
    std::string Mail;
    std::string Password;

    DERIVED_RECORD_FIELDS(BaseCredential, Mail, Password)
};

struct GoogleCredential : CredentialOf<CredentialType::GOOGLE> {
    std::string AuthCode;

    DERIVED_RECORD_FIELDS(BaseCredential, AuthCode)
};

struct FacebookCredential : CredentialOf<CredentialType::FACEBOOK> {
    std::string AccessToken;

    DERIVED_RECORD_FIELDS(BaseCredential, AccessToken)
};

struct SteamCredential : CredentialOf<CredentialType::STEAM> {
    std::string SteamTicket;

    DERIVED_RECORD_FIELDS(BaseCredential, SteamTicket)
};

struct AppleCredential : CredentialOf<CredentialType::APPLE> {
    std::string IdentityToken;

    DERIVED_RECORD_FIELDS(BaseCredential, IdentityToken)
};

struct OpenIDCredential : CredentialOf<CredentialType::OPEN_ID> {
    std::string ConnectionID;
    std::string IDToken;

    DERIVED_RECORD_FIELDS(BaseCredential, ConnectionID, IDToken)
};

struct PlaystationCredential : CredentialOf<CredentialType::PLAYSTATION> {
    std::string AuthCode;
    std::optional<int> IssuerId;
    std::string RedirectUri;

    DERIVED_RECORD_FIELDS(BaseCredential, AuthCode, IssuerId, RedirectUri)
};

/// A credential of any kind, in the order of CredentialType.
using AnyCredential = std::variant<DeviceIDCredential, CustomIDCredential, PasswordCredential,
                                   GoogleCredential, FacebookCredential, SteamCredential,
                                   AppleCredential, OpenIDCredential, PlaystationCredential>;

}  // namespace vorn
