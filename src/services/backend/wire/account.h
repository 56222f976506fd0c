#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "services/backend/wire/catalog.h"

namespace services {

/// What proves who is signing in.
NAMED_ENUM(SignInKind, NONE, DEVICE_ID, CUSTOM_ID, PASSWORD, GOOGLE, FACEBOOK, STEAM, APPLE,
           OPEN_ID, PLAYSTATION);

/// Names an actor of the backend, such as a player.
struct EntityKey {
    std::string ID;
    std::string Type;

    RECORD_FIELDS(ID, Type)
};

/// The authentication context of a signed-in player. Never log it.
struct Session {
    std::string PlayerID;
    EntityKey Entity;
    std::string Token;

    RECORD_FIELDS(PlayerID, Entity, Token)
};

/// An account. For another player's, the links are left empty.
struct AccountInfo {
    std::string PlayerID;
    std::string DisplayName;
    std::string AvatarURL;
    base::DateTime Created;
    std::vector<SignInKind> Links;  ///< The outside accounts that are linked.

    RECORD_FIELDS(PlayerID, DisplayName, AvatarURL, Created, Links)
};

/// The public face of an account.
struct PlayerProfile {
    std::string DisplayName;
    std::string AvatarURL;

    RECORD_FIELDS(DisplayName, AvatarURL)
};

/// Who may read an entry of player data.
NAMED_ENUM(DataPermission, Private, Public);

/// One entry of a player's key/value data.
struct PlayerDataRecord {
    std::string Value;
    base::DateTime LastUpdated;
    DataPermission Permission = DataPermission::Private;

    RECORD_FIELDS(Value, LastUpdated, Permission)
};

/// Entries of a player's key/value data; keys without an entry are left out.
struct PlayerData {
    base::OrderedMap<std::string, PlayerDataRecord> Data;

    RECORD_FIELDS(Data)
};

/// How a currency refills.
struct RechargeInfo {
    int Max = 0;
    base::DateTime NextRecharge;
    int SecondsToRecharge = 0;  ///< The refill interval.

    RECORD_FIELDS(Max, NextRecharge, SecondsToRecharge)
};

/// A player's balances by currency code, and the refill of those that recharge.
struct Wallet {
    base::OrderedMap<std::string, int> Balances;
    base::OrderedMap<std::string, RechargeInfo> Recharges;

    RECORD_FIELDS(Balances, Recharges)
};

/// What a sign-in should bring along.
struct PreloadRequest {
    bool Account = false;  ///< With the profile.
    bool Statistics = false;
    bool Inventory = false;
    bool Data = false;
    bool TitleData = false;
    bool Currencies = false;

    RECORD_FIELDS(Account, Statistics, Inventory, Data, TitleData, Currencies)
};

/// What a sign-in brought along; parts that were not asked for are empty.
struct Preloaded {
    std::optional<AccountInfo> Account;
    std::optional<PlayerProfile> Profile;
    base::OrderedMap<std::string, int> Statistics;
    std::vector<ItemInstance> Inventory;
    base::OrderedMap<std::string, PlayerDataRecord> Data;
    base::OrderedMap<std::string, std::string> TitleData;
    Wallet Currencies;

    RECORD_FIELDS(Account, Profile, Statistics, Inventory, Data, TitleData, Currencies)
};

/// Signs in. Every kind but PASSWORD creates the account when there is none.
struct SignInRequest {
    SignInKind Kind = SignInKind::NONE;
    std::string Identity;         ///< The mail address, or the OPEN_ID connection; else empty.
    std::string Secret;           ///< The password, id, code, ticket or token.
    std::optional<int> IssuerID;  ///< PLAYSTATION only.
    std::string RedirectURI;      ///< PLAYSTATION only.
    PreloadRequest Preload;
    /// PASSWORD only: what this device was given when it last signed in to the account. Never log
    /// it.
    std::string DeviceProof;

    RECORD_FIELDS(Kind, Identity, Secret, IssuerID, RedirectURI, Preload, DeviceProof)
};

/// A new session.
struct SignInReply {
    services::Session Session;
    bool NewlyCreated = false;
    services::Preloaded Preloaded;
    /// After a sign-in by password or a registration: for the device to keep, and to send when it
    /// signs in to the account again. Guesses made elsewhere cannot lock that device out.
    std::string DeviceProof;

    RECORD_FIELDS(Session, NewlyCreated, Preloaded, DeviceProof)
};

/// Creates an account with a mail address.
struct RegisterRequest {
    std::string Mail;
    std::string Password;
    std::string DisplayName;

    RECORD_FIELDS(Mail, Password, DisplayName)
};

/// Asks for a mail with a link that sets a new password.
struct RecoveryRequest {
    std::string Mail;
    std::string TitleID;

    RECORD_FIELDS(Mail, TitleID)
};

/// Links an outside account to the caller's, or unlinks it.
struct LinkRequest {
    SignInKind Kind = SignInKind::NONE;
    std::string Secret;  ///< Empty when unlinking.

    RECORD_FIELDS(Kind, Secret)
};

/// Asks for an account's information.
struct AccountRequest {
    std::string PlayerID;  ///< Empty for the caller's own.

    RECORD_FIELDS(PlayerID)
};

}  // namespace services
