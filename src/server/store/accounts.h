#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

struct Account {
    std::string id;
    std::string displayName;
    std::string avatarID;
    std::string avatarURL;
    bool isOperator = false;
    bool isModerator = false;
    base::DateTime created;

    RECORD_FIELDS(id, displayName, avatarID, avatarURL, isOperator, isModerator, created)
};

/// When a player last reported in, and how long that counts as being online.
struct Presence {
    base::DateTime lastSeen;
    base::DateTime onlineUntil;

    RECORD_FIELDS(lastSeen, onlineUntil)
};

/// `origin` is a hash of the network that it was made from.
void AddAccount(Sql& sql, std::string_view id, base::DateTime now, std::string_view origin);
/// What that account was made from; empty for an account made before origins were kept.
std::string OriginOf(Sql& sql, std::string_view accountID);
std::optional<Account> FindAccount(Sql& sql, std::string_view id);
std::optional<std::string> OldestAccountNamed(Sql& sql, std::string_view displayName);
void SaveAccount(Sql& sql, const Account& account);
bool HasAccounts(Sql& sql);
/// Single-spaces the display names of accounts, as names are stored now; one that it would leave
/// empty stays as it was. Returns how many changed.
int SingleSpaceDisplayNames(Sql& sql);
/// Deletes an account or a clan with all that belongs to it.
void DeleteOwner(Sql& sql, std::string_view id);

std::optional<Presence> FindPresence(Sql& sql, std::string_view accountID);
void SavePresence(Sql& sql, std::string_view accountID, const Presence& presence);

std::vector<std::string> OwnedAvatars(Sql& sql, std::string_view accountID);
/// False when the account has it already.
bool AddOwnedAvatar(Sql& sql, std::string_view accountID, std::string_view avatarID);

}  // namespace server::store
