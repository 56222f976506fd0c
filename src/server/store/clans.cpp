/*
 * Stores clans, their members and their invitations and requests, and settles which clan holds a
 * look. A name is kept as written, folded to lower case and as two skeletons, each with a flag
 * that tells whether this clan holds it. Whatever frees a look (a new name, a deletion, recomputed
 * skeletons) must afterwards offer it to the clans that share it, by GiveOnLooks or, for the whole
 * table, GiveOnAllLooks. Invitations and requests share one table; its reads skip expired rows, so
 * they do not depend on the cleanup.
 */
#include "server/store/clans.h"

#include "base/unicode.h"
#include "server/security/look_alike.h"
#include "server/sql/sql.h"
#include "server/store/accounts.h"

namespace server::store {
namespace {

struct NamedClan {
    std::string id;
    std::string name;

    RECORD_FIELDS(id, name)
};

/// A clan's name with the skeletons stored for it.
struct Looks {
    std::string name;
    std::string skeleton;
    std::string writtenSkeleton;

    RECORD_FIELDS(name, skeleton, writtenSkeleton)
};

/// Unless a clan holds the look of its name, the oldest clan that has it takes it: the one whose
/// longest-standing member joined first. The unique indexes let one clan at most hold each look.
void TakeFreeLooks(Sql& sql, std::string_view id)
{
    // The two looks are taken separately, so a clan can end up with just one. The subquery makes
    // each update change nothing while the look is held; without it the unique index would be hit.
    sql.Run(
        "UPDATE clans SET holds_skeleton = 1 WHERE id = $1 AND holds_skeleton = 0 AND NOT EXISTS "
        "(SELECT 1 FROM clans AS holder WHERE holder.skeleton = clans.skeleton "
        "AND holder.holds_skeleton = 1)",
        id);
    sql.Run(
        "UPDATE clans SET holds_written_skeleton = 1 WHERE id = $1 AND holds_written_skeleton = 0 "
        "AND NOT EXISTS (SELECT 1 FROM clans AS holder "
        "WHERE holder.written_skeleton = clans.written_skeleton "
        "AND holder.holds_written_skeleton = 1)",
        id);
}

/// The looks that a clan has given up go to the oldest clans that have them.
void GiveOnLooks(Sql& sql, const Looks& given)
{
    // Clans without members have no MIN(joined); the fallback, the largest signed 64-bit value,
    // sorts them last, and the id settles ties.
    const auto heirs = sql.All<std::string>(
        "SELECT clans.id FROM clans LEFT JOIN clan_members ON clan_members.clan_id = clans.id "
        "WHERE (clans.skeleton = $1 AND clans.holds_skeleton = 0) "
        "OR (clans.written_skeleton = $2 AND clans.holds_written_skeleton = 0) "
        "GROUP BY clans.id "
        "ORDER BY COALESCE(MIN(clan_members.joined), 9223372036854775807), clans.id",
        given.skeleton, given.writtenSkeleton);
    // Every heir is tried, since the two looks may go to different clans. If A and B share a
    // skeleton and A is older, A takes it and B's update finds a holder.
    for (const std::string& id : heirs) {
        TakeFreeLooks(sql, id);
    }
}

// Offers looks to every clan that lacks one, oldest first. It compares the stored skeletons only,
// so they must be written before this runs.
void GiveOnAllLooks(Sql& sql)
{
    const auto heirs = sql.All<std::string>(
        "SELECT clans.id FROM clans LEFT JOIN clan_members ON clan_members.clan_id = clans.id "
        "WHERE clans.holds_skeleton = 0 OR clans.holds_written_skeleton = 0 GROUP BY clans.id "
        "ORDER BY COALESCE(MIN(clan_members.joined), 9223372036854775807), clans.id");
    for (const std::string& id : heirs) {
        TakeFreeLooks(sql, id);
    }
}

}  // namespace

void SaveClan(Sql& sql, const Clan& clan)
{
    const auto before = sql.First<Looks>(
        "SELECT name, skeleton, written_skeleton FROM clans WHERE id = $1", clan.id);
    if (!before) {
        sql.Run("INSERT INTO owners VALUES ($1)", clan.id);
        // A new clan holds both its looks at once, so neither may be held yet, or the unique
        // indexes refuse the row; ClanNameTaken can tell beforehand.
        sql.Run(
            "INSERT INTO clans (id, name, folded_name, description, visibility, avatar, skeleton, "
            "written_skeleton, holds_skeleton, holds_written_skeleton) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, 1, 1)",
            clan.id, clan.name, base::ToLower(clan.name), clan.description, clan.visibility,
            clan.avatar, NameSkeleton(clan.name), WrittenSkeleton(clan.name));
        return;
    }
    sql.Run("UPDATE clans SET description = $2, visibility = $3, avatar = $4 WHERE id = $1",
            clan.id, clan.description, clan.visibility, clan.avatar);
    if (before->name == clan.name) return;
    sql.Run(
        "UPDATE clans SET name = $2, folded_name = $3, skeleton = $4, written_skeleton = $5, "
        "holds_skeleton = 1, holds_written_skeleton = 1 WHERE id = $1",
        clan.id, clan.name, base::ToLower(clan.name), NameSkeleton(clan.name),
        WrittenSkeleton(clan.name));
    // Must follow the update, when this clan no longer holds the old look. If the new name has the
    // same skeleton, the clan still holds it and the heirs get nothing.
    GiveOnLooks(sql, *before);
}

void DeleteClan(Sql& sql, std::string_view id)
{
    // Read first, since the skeletons go with the row. The looks are offered only after the
    // deletion, as TakeFreeLooks would otherwise still see the old holder.
    const auto before =
        sql.First<Looks>("SELECT name, skeleton, written_skeleton FROM clans WHERE id = $1", id);
    DeleteOwner(sql, id);
    if (before) GiveOnLooks(sql, *before);
}

std::optional<Clan> FindClan(Sql& sql, std::string_view id)
{
    return sql.First<Clan>(
        "SELECT id, name, description, visibility, avatar FROM clans WHERE id = $1", id);
}

// A row matches by any of the three forms. DESC puts true before false: for "Fox", clans "fox" and
// "Fox" both match by folded name, and the second wins by its spelling. The id makes the order
// definite.
std::optional<std::string> ClanNamed(Sql& sql, std::string_view name)
{
    // Old clans may look alike, or even have one name: the one so written comes first, then the
    // one that holds the look.
    return sql.First<std::string>(
        "SELECT id FROM clans WHERE folded_name = $1 OR skeleton = $2 OR written_skeleton = $3 "
        "ORDER BY name = $4 DESC, folded_name = $1 DESC, holds_skeleton DESC, "
        "holds_written_skeleton DESC, id LIMIT 1",
        base::ToLower(name), NameSkeleton(name), WrittenSkeleton(name), name);
}

// Clans that share a look without holding it count too. `exceptID` lets a clan respell its own
// name: "Wolves" may become "WOLVES", though both fold to "wolves".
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
    // The first clan to reach a skeleton gets it; a later one with the same skeleton keeps what
    // its column had. The two are checked separately, so a clan may get just one.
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

void CompleteClanLooks(Sql& sql)
{
    // A NULL in either column has both written anew. The flags are settled only after the loop,
    // once every skeleton is there to compare.
    for (const auto& [id, name] : sql.All<NamedClan>(
             "SELECT id, name FROM clans WHERE skeleton IS NULL OR written_skeleton IS NULL")) {
        sql.Run("UPDATE clans SET skeleton = $2, written_skeleton = $3 WHERE id = $1", id,
                NameSkeleton(name), WrittenSkeleton(name));
    }
    GiveOnAllLooks(sql);
}

int RewriteClanSkeletons(Sql& sql)
{
    // In SQL a NULL skeleton is not <> anything, so such columns are passed over. Each column
    // counts by itself: a clan with both skeletons changed adds 2.
    int changed = 0;
    for (const auto& [id, name] : sql.All<NamedClan>("SELECT id, name FROM clans")) {
        // A clan whose look stays keeps holding it; one whose look changed holds none until the
        // looks are given on, so that no two clans hold one look meanwhile.
        changed += sql.Run(
            "UPDATE clans SET skeleton = $2, holds_skeleton = 0 WHERE id = $1 AND skeleton <> $2",
            id, NameSkeleton(name));
        changed += sql.Run(
            "UPDATE clans SET written_skeleton = $2, holds_written_skeleton = 0 "
            "WHERE id = $1 AND written_skeleton <> $2",
            id, WrittenSkeleton(name));
    }
    GiveOnAllLooks(sql);
    return changed;
}

int CountClans(Sql& sql)
{
    return sql.Count("SELECT COUNT(*) FROM clans");
}

// A clan that lacks both looks counts once.
int CountClansWithoutLook(Sql& sql)
{
    return sql.Count(
        "SELECT COUNT(*) FROM clans WHERE holds_skeleton = 0 OR holds_written_skeleton = 0");
}

int SingleSpaceClanNames(Sql& sql)
{
    int changed = 0;
    // Those that hold their looks first, then the older, so that they keep their folded names.
    for (const auto& [id, name] : sql.All<NamedClan>(
             "SELECT clans.id, clans.name FROM clans "
             "LEFT JOIN clan_members ON clan_members.clan_id = clans.id "
             "GROUP BY clans.id, clans.name, clans.holds_skeleton, clans.holds_written_skeleton "
             "ORDER BY clans.holds_skeleton DESC, clans.holds_written_skeleton DESC, "
             "COALESCE(MIN(clan_members.joined), 9223372036854775807), clans.id")) {
        const std::string spaced = base::SingleSpaced(name);
        if (spaced.empty() || spaced == name) continue;
        // If "Red Fox" was written with two spaces, its folded name becomes "red fox" unless a row
        // has that already; then the old folded name stays, while the name itself changes all the
        // same.
        changed += sql.Run(
            "UPDATE clans SET name = $2, folded_name = CASE WHEN EXISTS "
            "(SELECT 1 FROM clans AS other WHERE other.folded_name = $3) THEN folded_name "
            "ELSE $3 END WHERE id = $1",
            id, spaced, base::ToLower(spaced));
    }
    return changed;
}

// Looked up by account alone, as in SetRole and RemoveMembership: the code counts on an account
// being in one clan at most.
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

// Clan, kind and account make the key, so an account can have an invitation from a clan and a
// request to it side by side.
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
    // Check and removal are one statement, so a candidacy is used up once: a second call finds no
    // row and returns false.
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
