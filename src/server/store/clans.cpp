#include "server/store/clans.h"

#include "server/security/look_alike.h"
#include "server/sql/sql.h"

namespace server::store {
namespace {

struct NamedClan {
    std::string id;
    std::string name;

    RECORD_FIELDS(id, name)
};

}  // namespace

void SaveClan(Sql& sql, const Clan& clan)
{
    // A clan that kept a name from before names were told apart by their look may have none.
    sql.Run("INSERT INTO owners VALUES ($1) ON CONFLICT DO NOTHING", clan.id);
    sql.Run(
        "INSERT INTO clans (id, name, folded_name, description, visibility, avatar, skeleton, "
        "written_skeleton) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (id) DO UPDATE "
        "SET name = $2, folded_name = $3, description = $4, visibility = $5, avatar = $6, "
        "skeleton = CASE WHEN clans.name = $2 THEN clans.skeleton ELSE $7 END, "
        "written_skeleton = CASE WHEN clans.name = $2 THEN clans.written_skeleton ELSE $8 END",
        clan.id, clan.name, base::ToLower(clan.name), clan.description, clan.visibility,
        clan.avatar, NameSkeleton(clan.name), WrittenSkeleton(clan.name));
}

std::optional<Clan> FindClan(Sql& sql, std::string_view id)
{
    return sql.First<Clan>(
        "SELECT id, name, description, visibility, avatar FROM clans WHERE id = $1", id);
}

std::optional<std::string> ClanNamed(Sql& sql, std::string_view name)
{
    return sql.First<std::string>(
        "SELECT id FROM clans WHERE folded_name = $1 OR skeleton = $2 OR written_skeleton = $3 "
        "ORDER BY folded_name = $1 DESC LIMIT 1",
        base::ToLower(name), NameSkeleton(name), WrittenSkeleton(name));
}

bool ClanNameTaken(Sql& sql, std::string_view name, std::string_view exceptID)
{
    return sql.Count(
               "SELECT COUNT(*) FROM clans "
               "WHERE (folded_name = $1 OR skeleton = $2 OR written_skeleton = $3) AND id <> $4",
               base::ToLower(name), NameSkeleton(name), WrittenSkeleton(name), exceptID) > 0;
}

void WriteClanSkeletons(Sql& sql)
{
    const auto clans = sql.All<NamedClan>(
        "SELECT clans.id, clans.name FROM clans "
        "LEFT JOIN clan_members ON clan_members.clan_id = clans.id GROUP BY clans.id, clans.name "
        "ORDER BY COALESCE(MIN(clan_members.joined), 9223372036854775807), clans.id");
    for (const auto& [id, name] : clans) {
        sql.Run(
            "UPDATE clans SET skeleton = $2 WHERE id = $1 "
            "AND NOT EXISTS (SELECT 1 FROM clans WHERE skeleton = $2)",
            id, NameSkeleton(name));
        sql.Run(
            "UPDATE clans SET written_skeleton = $2 WHERE id = $1 "
            "AND NOT EXISTS (SELECT 1 FROM clans WHERE written_skeleton = $2)",
            id, WrittenSkeleton(name));
    }
}

std::optional<Membership> FindMembership(Sql& sql, std::string_view accountID)
{
    return sql.First<Membership>(
        "SELECT account_id, clan_id, role_id, joined FROM clan_members WHERE account_id = $1",
        accountID);
}

std::vector<Membership> MembersOf(Sql& sql, std::string_view clanID)
{
    return sql.All<Membership>(
        "SELECT account_id, clan_id, role_id, joined FROM clan_members "
        "WHERE clan_id = $1 ORDER BY joined, account_id",
        clanID);
}

int CountMembers(Sql& sql, std::string_view clanID)
{
    return sql.Count("SELECT COUNT(*) FROM clan_members WHERE clan_id = $1", clanID);
}

void AddMembership(Sql& sql, const Membership& member)
{
    sql.Run("INSERT INTO clan_members VALUES ($1, $2, $3, $4)", member.accountID, member.clanID,
            member.roleID, member.joined);
}

void SetRole(Sql& sql, std::string_view accountID, std::string_view roleID)
{
    sql.Run("UPDATE clan_members SET role_id = $2 WHERE account_id = $1", accountID, roleID);
}

void RemoveMembership(Sql& sql, std::string_view accountID)
{
    sql.Run("DELETE FROM clan_members WHERE account_id = $1", accountID);
}

void SaveCandidacy(Sql& sql, const Candidacy& candidacy)
{
    sql.Run(
        "INSERT INTO clan_candidates VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (clan_id, kind, account_id) DO UPDATE SET expires = $4",
        candidacy.clanID, candidacy.kind, candidacy.accountID, candidacy.expires);
}

std::vector<Candidacy> InvitationsFor(Sql& sql, std::string_view accountID, base::DateTime now)
{
    return sql.All<Candidacy>(
        "SELECT clan_id, kind, account_id, expires FROM clan_candidates "
        "WHERE account_id = $1 AND kind = $2 AND expires > $3 ORDER BY expires",
        accountID, CandidacyKind::Invitation, now);
}

std::vector<Candidacy> RequestsTo(Sql& sql, std::string_view clanID, base::DateTime now)
{
    return sql.All<Candidacy>(
        "SELECT clan_id, kind, account_id, expires FROM clan_candidates "
        "WHERE clan_id = $1 AND kind = $2 AND expires > $3 ORDER BY expires",
        clanID, CandidacyKind::Request, now);
}

bool TakeCandidacy(Sql& sql, CandidacyKind kind, std::string_view clanID,
                   std::string_view accountID, base::DateTime now)
{
    return sql.Run(
               "DELETE FROM clan_candidates "
               "WHERE clan_id = $1 AND kind = $2 AND account_id = $3 AND expires > $4",
               clanID, kind, accountID, now) > 0;
}

void RemoveCandidaciesOf(Sql& sql, std::string_view accountID)
{
    sql.Run("DELETE FROM clan_candidates WHERE account_id = $1", accountID);
}

void RemoveExpiredCandidacies(Sql& sql, base::DateTime now)
{
    sql.Run("DELETE FROM clan_candidates WHERE expires <= $1", now);
}

}  // namespace server::store
