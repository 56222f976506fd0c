#include "server/store/clans.h"

#include "server/sql/sql.h"

namespace server::store {

void SaveClan(Sql& sql, const Clan& clan)
{
    sql.Run("INSERT INTO owners VALUES ($1) ON CONFLICT DO NOTHING", clan.id);
    sql.Run(
        "INSERT INTO clans VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (id) DO UPDATE "
        "SET name = $2, folded_name = $3, description = $4, visibility = $5, avatar = $6",
        clan.id, clan.name, base::ToLower(clan.name), clan.description, clan.visibility,
        clan.avatar);
}

std::optional<Clan> FindClan(Sql& sql, std::string_view id)
{
    return sql.First<Clan>(
        "SELECT id, name, description, visibility, avatar FROM clans WHERE id = $1", id);
}

std::optional<std::string> ClanNamed(Sql& sql, std::string_view name)
{
    return sql.First<std::string>("SELECT id FROM clans WHERE folded_name = $1",
                                  base::ToLower(name));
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
