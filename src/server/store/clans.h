#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "vorn/core/records/clan/clan_entity.h"

namespace server {
class Sql;
}

namespace server::store {

struct Clan {
    std::string id;
    std::string name;
    std::string description;
    vorn::ClanVisibility visibility = vorn::ClanVisibility::OPEN;
    std::string avatar;  ///< JSON of a ClanAvatarInfo.

    RECORD_FIELDS(id, name, description, visibility, avatar)
};

struct Membership {
    std::string accountID;
    std::string clanID;
    std::string roleID;
    base::DateTime joined;

    RECORD_FIELDS(accountID, clanID, roleID, joined)
};

NAMED_ENUM(CandidacyKind, Invitation, Request);

/// An open invitation to a clan, or an open request to join one.
struct Candidacy {
    std::string clanID;
    CandidacyKind kind = CandidacyKind::Invitation;
    std::string accountID;
    base::DateTime expires;

    RECORD_FIELDS(clanID, kind, accountID, expires)
};

/// Adds the clan or changes it. A clan that takes another name holds its look, and gives the one
/// it had on to the oldest clan whose name has it too.
void SaveClan(Sql& sql, const Clan& clan);
/// Deletes the clan with all that belongs to it, and gives its look on.
void DeleteClan(Sql& sql, std::string_view id);
std::optional<Clan> FindClan(Sql& sql, std::string_view id);
/// The clan of that name, whatever the case of its letters, or else the one whose name looks like
/// it (NameSkeleton, WrittenSkeleton).
std::optional<std::string> ClanNamed(Sql& sql, std::string_view name);
/// Whether a clan other than the one given has that name or one that looks like it.
bool ClanNameTaken(Sql& sql, std::string_view name, std::string_view exceptID);
/// Gives each clan the skeletons of its name, in the order of their first members, unless an
/// earlier one has them. As the database stood at migration 8.
void WriteClanSkeletons(Sql& sql);
/// Gives every clan the skeletons of its name, and each look that no clan holds to the oldest
/// clan that has it: the one whose longest-standing member joined first.
void CompleteClanLooks(Sql& sql);
/// Reads each clan's name anew, as after a change of Unicode's tables, and gives the looks on as
/// CompleteClanLooks does. Returns how many skeletons changed.
int RewriteClanSkeletons(Sql& sql);
int CountClans(Sql& sql);
/// How many clans have a name that looks like an older clan's.
int CountClansWithoutLook(Sql& sql);
/// Single-spaces the names of clans, as names are stored now. A clan keeps its look, and the
/// folded name of its old spelling when another clan's name folds as its new one does; a name that
/// it would leave empty stays as it was. Returns how many changed.
int SingleSpaceClanNames(Sql& sql);

std::optional<Membership> FindMembership(Sql& sql, std::string_view accountID);
/// Longest-standing first.
std::vector<Membership> MembersOf(Sql& sql, std::string_view clanID);
int CountMembers(Sql& sql, std::string_view clanID);
void AddMembership(Sql& sql, const Membership& member);
void SetRole(Sql& sql, std::string_view accountID, std::string_view roleID);
void RemoveMembership(Sql& sql, std::string_view accountID);

/// Adds it, or gives the one there is a new expiry.
void SaveCandidacy(Sql& sql, const Candidacy& candidacy);
std::vector<Candidacy> InvitationsFor(Sql& sql, std::string_view accountID, base::DateTime now);
std::vector<Candidacy> RequestsTo(Sql& sql, std::string_view clanID, base::DateTime now);
/// Removes it; false when there is none that is still open.
bool TakeCandidacy(Sql& sql, CandidacyKind kind, std::string_view clanID,
                   std::string_view accountID, base::DateTime now);
void RemoveCandidaciesOf(Sql& sql, std::string_view accountID);
void RemoveExpiredCandidacies(Sql& sql, base::DateTime now);

}  // namespace server::store
