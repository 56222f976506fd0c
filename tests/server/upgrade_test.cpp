/*
 * Starts servers on databases that older schema versions left behind and checks that clans, names,
 * sessions, stored data and the hash key rules come through the migrations. The fixture brings the
 * database to migration 7, the tests write old rows through `old` with plain SQL, and a later
 * start applies the remaining migrations. That start comes from Running().Open(), from the first
 * SignIn or from a separate server process, so rows, clock and settings must be ready by then. The
 * results are read from the API's answers, the log and direct SQL.
 */
#include <sys/stat.h>

#include <csignal>

#include "base/log.h"
#include "base/unicode.h"
#include "server/fixture.h"
#include "server/old_database.h"
#include "server/security/hash_key.h"
#include "server/security/look_alike.h"
#include "server/security/network_of.h"
#include "server/security/secrets.h"
#include "server/sql/migrations.h"
#include "server/sql/sql_connection.h"
#include "support/server/server_process.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using support::ServerProcess;

/// A database as the server of migration 7 left it, with the accounts and clans that it let be.
class Upgrades : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one has to return by
        // itself before it opens a database.
        if (IsSkipped()) return;
        old = SqlConnection::Open(settings.database);
        Migrate(*old, 7);
    }

    /// Signs in by the custom id `customID`.
    std::string OldAccount(const std::string& customID, const std::string& displayName)
    {
        const std::string id = NewID();
        // `owners` and `credentials` are filled by position, `accounts` by column name. This still
        // fits at migrations 8 and 12, where tests call it too; by 12 `accounts` also has an
        // `origin`, which is not set here.
        old->Run("INSERT INTO owners VALUES ($1)", id);
        old->Run("INSERT INTO accounts (id, display_name, created) VALUES ($1, $2, $3)", id,
                 displayName, base::UtcNow());
        // The custom id is stored hashed, so a later SignIn with the same plain id reaches this
        // account instead of making a new one.
        old->Run("INSERT INTO credentials VALUES ($1, $2, $3, '')", services::SignInKind::CUSTOM_ID,
                 HashSecret(customID), id);
        // Time moves on after the rows are written, so the next account gets a later `created` and
        // it is clear which of two like names is the older.
        clock.Advance(1s);
        return id;
    }

    /// Founded by the one who signs in by `owner`; each a second after the one before.
    std::string OldClan(const std::string& owner, const std::string& name)
    {
        const std::string founder = OldAccount(owner, owner);
        const std::string id = "clan-" + NewID();
        old->Run("INSERT INTO owners VALUES ($1)", id);
        // Six values by position match `clans` as migration 7 has it, so this must run before any
        // later migration adds columns. The row holds no time; the founder's membership below
        // carries the moment of founding.
        old->Run("INSERT INTO clans VALUES ($1, $2, $3, '', 'OPEN', '{}')", id, name,
                 base::ToLower(name));
        old->Run("INSERT INTO clan_members VALUES ($1, $2, 'admins', $3)", founder, id,
                 base::UtcNow());
        return id;
    }

    std::string Found(const std::string& name)
    {
        // A failed search returns the server's message in place of an id, so that the EXPECT_EQ of
        // the caller shows why nothing was found.
        const auto found = SignIn("finder").Try(functions::FindClanMethod, {.ID = name});
        return found.error ? found.error->Message : found.value.ClanEntity->ClanID;
    }

    /// A database that the servers of the old versions wrote themselves (old_database.h), at its
    /// first start with their key file; returns what they were told, and what the start logged.
    std::pair<OldDatabaseFacts, std::vector<std::string>> StartOn(const std::string& name)
    {
        // The rows to load belong to the schema of migration 8, so the database is brought there
        // first, and the server's start does the rest.
        Migrate(*old, 8);
        OldDatabaseFacts facts = LoadOldDatabase(*old, name);
        old.reset();
        // One minute after the data was made, its sessions, bans and proofs are still running;
        // under another clock they might have run out before they are read.
        clock.Set(facts.madeAt + 1min);
        settings.accounts.hashKeyFile = folder.Path() / "old.key";
        // Written first and made read-only after, since the stream could not be opened for writing
        // the other way round. The key has to be the one of the old servers, or the hashes they
        // made with it would match nothing.
        std::ofstream(settings.accounts.hashKeyFile) << facts.hashKey << '\n';
        std::filesystem::permissions(settings.accounts.hashKeyFile,
                                     std::filesystem::perms::owner_read);
        settings.accounts.hashKey = KeptHashKey(settings.accounts.hashKeyFile);
        // Capturing begins after the setup and just before Open, so the lines returned are those
        // of the first start.
        base::log::Capture log(base::log::Level::Info);
        Running().Open();
        return {std::move(facts), log.Take()};
    }

    /// Every value, session and ban reads back as the old server read it, and neither its bans nor
    /// its new passwords leave a device proof that counts.
    void ExpectKeptAndTakenBack(const OldDatabaseFacts& facts,
                                const std::vector<std::string>& logged)
    {
        EXPECT_THAT(logged, testing::Contains(HasSubstr(
                                "takes the hash key file " + settings.accounts.hashKeyFile +
                                " as its own; a server of the last version must have used")));
        EXPECT_THAT(
            logged,
            testing::Contains(HasSubstr(
                "applied migration 14 to the database: took back 3 device proofs that the last "
                "version gave")));
        // Both players resume with the tokens that the old server gave and do not sign in, so this
        // also proves that old sessions hold.
        ApiPlayer staff = Resumed(URL(), facts.staffID, facts.staffSession);
        ApiPlayer rider = Resumed(URL(), facts.riderID, facts.riderSession);
        // Must come before the ban is lifted below, as the ban is part of what is read back.
        EXPECT_EQ(ReadBack(rider, staff, facts.bannedID), facts.reads);

        ApiPlayer device(URL());
        EXPECT_THAT(
            device
                .Refusal(endpoints::kSignIn, ByPassword(kBannedMail, kPassword, facts.bannedProof))
                .Message,
            HasSubstr("This account is banned: Burnout"));
        staff.Do(functions::RevokeAllBansProfileMethod, {facts.bannedID});
        const auto unbanned =
            device.Do(endpoints::kSignIn, ByPassword(kBannedMail, kPassword, facts.bannedProof));
        // A proof that counts is handed back unchanged, as the last check here shows. A different
        // one in the reply therefore means that the old one no longer counted.
        EXPECT_NE(unbanned.DeviceProof, facts.bannedProof) << "the ban took it back";
        EXPECT_THAT(device.Refusal(endpoints::kSignIn, ByPassword(kResetMail, kPassword)).Message,
                    HasSubstr("Wrong mail address or password"));
        const auto reset =
            device.Do(endpoints::kSignIn, ByPassword(kResetMail, kNewPassword, facts.resetProof));
        EXPECT_NE(reset.DeviceProof, facts.resetProof) << "the new password took it back";
        EXPECT_EQ(
            device.Do(endpoints::kSignIn, ByPassword(kResetMail, kNewPassword, reset.DeviceProof))
                .DeviceProof,
            reset.DeviceProof)
            << "the proof given now counts";
    }

    // Each test, or StartOn on its behalf, lets go of this connection before a server starts on
    // the same database.
    std::unique_ptr<SqlConnection> old;
};
RUN_ON_EACH_DATABASE(Upgrades);

// Follows a look from holder to holder. The oldest clan gives it up, by a new name or by
// disbanding, and the look must then pass to a look-alike instead of becoming free. A newcomer
// gets it once no clan bears it.
TEST_P(Upgrades, OldLookAlikeClansKeepTheirNamesAndNoNewcomerTakesOne)
{
    struct OldClanOf {
        std::string owner;
        std::string name;
        std::string id;
    };
    // Each resembles a clan that is founded before it: Cyrillic letters for the two e's,
    // full-width letters, a doubled space, a no-break space, and small l's where the older clan
    // has capital i's.
    std::vector<OldClanOf> kept = {
        {"cyrillic kings", "Sp\u0435\u0435d Kings"},
        {"wide kings", "\uff33\uff50\uff45\uff45\uff44 Kings"},
        {"two spaces", "Night  Shift"},
        {"no-break space", "Night\u00a0Shift"},
        {"hill", "Hill Racers"},
    };
    const std::string kings = OldClan("kings", "Speed Kings");
    const std::string shift = OldClan("shift", "Night Shift");
    const std::string hiii = OldClan("hiii", "HiII Racers");
    // Founded after the three above, so these are the younger ones, and the looks belong to the
    // three when the server migrates.
    for (OldClanOf& clan : kept) {
        clan.id = OldClan(clan.owner, clan.name);
    }
    old.reset();

    SignIn("kings").Do(functions::UpdateClanDisplayNameMethod,
                       {.ClanID = kings, .DisplayName = "Velocity Crew"});
    SignIn("shift").Do(functions::DisbandClanMethod, {{}, shift});
    SignIn("hiii").Do(functions::DisbandClanMethod, {{}, hiii});
    ApiPlayer newcomer = SignIn("newcomer");
    for (const std::string name : {"Speed Kings", "NIGHT SHIFT", "HiII Racers"}) {
        EXPECT_EQ(newcomer.Refused(functions::CreateClanMethod, {.DisplayName = name}),
                  ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
            << name;
    }
    EXPECT_EQ(SignIn("kings").Refused(functions::UpdateClanDisplayNameMethod,
                                      {.ClanID = kings, .DisplayName = "Speed Kings"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
        << "other clans now look like its old name";

    // A clan may set the name it already has, although another clan looks the same. The name comes
    // back single-spaced, so kept[2] and kept[3] both end up as "Night Shift".
    for (const auto& [owner, name, id] : kept) {
        SignIn(owner).Do(functions::UpdateClanDisplayNameMethod,
                         {.ClanID = id, .DisplayName = name});
        EXPECT_EQ(SignIn(owner).Do(functions::GetClanOfProfileMethod).ClanEntity->DisplayName,
                  base::SingleSpaced(name));
    }
    SignIn("no-break space")
        .Do(functions::UpdateClanDescriptionMethod, {.ClanID = kept[3].id, .Description = "Hoot"});
    // The exemption covers a clan's own name as it stands. In capitals it is checked like a new
    // one, and kept[3] has the same look.
    EXPECT_EQ(SignIn("two spaces")
                  .Refused(functions::UpdateClanDisplayNameMethod,
                           {.ClanID = kept[2].id, .DisplayName = "NIGHT SHIFT"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    EXPECT_EQ(Found("Sp\u0435\u0435d Kings"), kept[0].id);
    EXPECT_EQ(Found("\uff33\uff50\uff45\uff45\uff44 Kings"), kept[1].id);
    EXPECT_EQ(Found("Hill Racers"), kept[4].id);
    // These two are one name now, single-spaced, and the older answers to it.
    EXPECT_EQ(Found("Night  Shift"), kept[2].id);
    EXPECT_EQ(Found("Night\u00a0Shift"), kept[2].id);
    EXPECT_EQ(Found("Velocity Crew"), kings);

    // The look passes on again when its holder goes, and every clan can leave its old look.
    SignIn("cyrillic kings").Do(functions::DisbandClanMethod, {{}, kept[0].id});
    // kept[1] still has the full-width spelling, so the look is not free yet.
    EXPECT_EQ(newcomer.Refused(functions::CreateClanMethod, {.DisplayName = "SPEED KINGS"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    SignIn("wide kings")
        .Do(functions::UpdateClanDisplayNameMethod,
            {.ClanID = kept[1].id, .DisplayName = "Wide Kings"});
    EXPECT_EQ(newcomer.Refused(functions::CreateClanMethod, {.DisplayName = "WIDE KINGS"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    // By now `kings` is "Velocity Crew", kept[0] is gone and kept[1] is "Wide Kings", so no clan
    // looks like this name any more.
    const std::string speedKings =
        newcomer.Do(functions::CreateClanMethod, {.DisplayName = "Speed Kings"}).ClanID;
    EXPECT_EQ(Found("SPEED KINGS"), speedKings);
}

TEST_P(Upgrades, OldNamesWithOtherSpacesAreFoundAsWrittenAndSingleSpaced)
{
    const std::string fast = OldAccount("fast", "Fast\u00a0Lane");
    const std::string slow = OldAccount("slow", "Slow  Lane");
    const std::string wide = OldAccount("wide", " Wide\u2003Lane ");
    old.reset();

    ApiPlayer newcomer = SignIn("newcomer");
    newcomer.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = "Fast Lane"});
    const std::pair<std::string, std::string> named[] = {
        {"Fast\u00a0Lane", fast}, {"Fast Lane", fast},      {"Slow  Lane", slow},
        {"Slow Lane", slow},      {"Wide\u2003Lane", wide}, {"Wide Lane", wide},
    };
    for (const auto& [name, id] : named) {
        EXPECT_EQ(newcomer.Do(functions::GetProfileDetailByDisplayNameMethod, {.DisplayName = name})
                      .ProfileID,
                  id)
            << name;
    }
    EXPECT_EQ(SignIn("slow").Do(functions::GetProfileDetailMethod).DisplayName, "Slow Lane");
}

TEST_P(Upgrades, ADatabaseKeepsToItsHashKeyUntilANewOneIsAllowedToForgetTheProofs)
{
    old.reset();
    // This first start ties the database to the present hash key. The server then goes, so that
    // rows can be written and Backends started without it.
    ApiPlayer ada = SignIn("ada");
    server.reset();
    const auto sql = SqlConnection::Open(settings.database);
    // This row and the next last for another day, so if they vanish it is because of the key and
    // not of their age.
    sql->Run("INSERT INTO proven_networks VALUES ($1, 'a network', $2)", ada.id,
             base::UtcNow() + std::chrono::days(1));
    sql->Run("INSERT INTO tokens VALUES ('a proof', 'DeviceProof', $1, $2)", ada.id,
             base::UtcNow() + std::chrono::days(1));
    const auto keyed = [&] {
        return sql->Count("SELECT COUNT(*) FROM proven_networks") +
               sql->Count("SELECT COUNT(*) FROM tokens WHERE purpose = 'DeviceProof'");
    };

    const std::string firstKey = settings.accounts.hashKey;
    settings.accounts.hashKey = NewHashKey();
    EXPECT_THAT([&] { Backend{settings}; },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("all servers of one database must share one key file")));
    // The refused start must not have deleted anything on its way.
    EXPECT_EQ(keyed(), 2);

    settings.accounts.replacesHashKey = true;
    // With the flag set the start takes the new key and drops both rows, since what was hashed
    // with the old key can no longer be matched.
    Backend{settings};
    EXPECT_EQ(keyed(), 0);
    ApiPlayer again(URL());
    again.token = ada.token;
    EXPECT_EQ(Balance(again), 1000) << "the session is kept";
    // The flag has to be off again, or the Backend below would accept the first key as one more
    // replacement and not throw.
    settings.accounts.replacesHashKey = false;
    server.reset();
    settings.accounts.hashKey = firstKey;
    EXPECT_THROW(Backend{settings}, std::runtime_error) << "the old key is now the other one";
}

TEST_P(Upgrades, SkeletonsMadeWithOtherUnicodeTablesAreMadeAnewAtStart)
{
    OldClan("kings", "Speed Kings");
    OldClan("cyrillic kings", "Sp\u0435\u0435d Kings");
    old.reset();
    // Brings the schema up and records the Unicode version that the skeletons were made for, so
    // that there is something to falsify below.
    Running().Open();
    server.reset();
    {
        // As another version of ICU might have read the older one's name.
        const auto sql = SqlConnection::Open(settings.database);
        sql->Run(
            "UPDATE clans SET skeleton = 'another look', written_skeleton = 'another look' "
            "WHERE name = 'Speed Kings'");
        // A recorded version other than the server's own is what makes the next start compute the
        // skeletons anew; its log line names the value set here.
        sql->Run("UPDATE database_facts SET value = '1.1' WHERE name = 'skeletons unicode'");
    }

    base::log::Capture log(base::log::Level::Info);
    ApiPlayer newcomer = SignIn("newcomer");
    EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("made for 1.1: 2 changed")));
    EXPECT_EQ(newcomer.Refused(functions::CreateClanMethod, {.DisplayName = "SPEED KINGS"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    server.reset();
    Running().Open();
    // The start before this one recorded the server's own version, so now there is nothing to make
    // anew and nothing to log about it.
    EXPECT_THAT(log.Take(), testing::Not(testing::Contains(HasSubstr("skeletons"))));
}

// As the last version left it: migrated to 8 over older clans, then a clan and a player of its own.
TEST_P(Upgrades, WhatTheLastVersionWroteKeepsItsLooksAndItsPlayers)
{
    const std::string kings = OldClan("kings", "Speed Kings");
    OldClan("cyrillic kings", "Sp\u0435\u0435d Kings");
    // OldClan fits the table of migration 7, so both calls come before this step. The clan that
    // follows needs the skeleton columns, which exist from 8 on.
    Migrate(*old, 8);
    const std::string shift = "clan-" + NewID();
    old->Run("INSERT INTO owners VALUES ($1)", shift);
    old->Run(
        "INSERT INTO clans (id, name, folded_name, description, visibility, avatar, skeleton, "
        "written_skeleton) VALUES ($1, 'Night Shift', 'night shift', '', 'OPEN', '{}', $2, $3)",
        shift, NameSkeleton("Night Shift"), WrittenSkeleton("Night Shift"));
    OldAccount("last", "Last Lane");
    old.reset();

    base::log::Capture log(base::log::Level::Info);
    ApiPlayer newcomer = SignIn("newcomer");
    const auto logged = log.Take();
    // Migration 8 already ran above, so the start logs from 9 on.
    for (int migration = 9; migration <= 14; ++migration) {
        EXPECT_THAT(logged,
                    testing::Contains(HasSubstr(fmt::format("applied migration {} ", migration))));
    }
    // "NIGHT SHIFT" is held by skeletons that were written with the row, "SPEED KINGS" by clans
    // whose rows were inserted without any.
    for (const std::string name : {"NIGHT SHIFT", "SPEED KINGS"}) {
        EXPECT_EQ(newcomer.Refused(functions::CreateClanMethod, {.DisplayName = name}),
                  ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
            << name;
    }
    EXPECT_EQ(Found("Night Shift"), shift);
    SignIn("kings").Do(functions::UpdateClanDisplayNameMethod,
                       {.ClanID = kings, .DisplayName = "Velocity Crew"});
    EXPECT_EQ(newcomer.Refused(functions::CreateClanMethod, {.DisplayName = "Speed Kings"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
        << "the look passed on to the look-alike";

    // Made before accounts knew their network, it counts for none and saves as before.
    ApiPlayer last = SignIn("last");
    EXPECT_EQ(last.Do(functions::GetProfileDetailMethod).DisplayName, "Last Lane");
    last.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = "[]"});
}

// As the last version left it: accounts that know their network, with what they stored.
TEST_P(Upgrades, WhatANetworksAccountsStoredBeforeCountsInItsShare)
{
    // At this point accounts have an `origin`, but migration 13, which counts the stored bytes,
    // has yet to run.
    Migrate(*old, 12);
    // The players of this test connect over loopback, so the old accounts need the same keyed hash
    // as their origin to share an allowance with them.
    const std::string loopback = HashWithKey(settings.accounts.hashKey, NetworkOf("127.0.0.1"));
    const auto oldAccount = [&](const std::string& customID, const std::string& origin,
                                const std::map<std::string, int>& stored) {
        const std::string id = OldAccount(customID, customID);
        old->Run("UPDATE accounts SET origin = $2 WHERE id = $1", id, origin);
        for (const auto& [key, bytes] : stored) {
            old->Run("INSERT INTO owner_data VALUES ($1, $2, $3, $4, $5)", id, key, bytes,
                     base::UtcNow(), std::string(bytes, 'x'));
        }
    };
    // The loopback accounts store 600 + 100 + 0 + 200 = 900 bytes. The 900 of "far" belong to
    // another network and must not count with them.
    oldAccount("ada", loopback, {{"Cars", 600}, {"Jobs", 100}});
    oldAccount("bob", loopback, {});
    oldAccount("cy", loopback, {{"Cars", 200}});
    oldAccount("far", "another network", {{"Cars", 900}});
    old.reset();
    // Leaves 1000 - 900 = 100 bytes for the whole network.
    settings.accounts.limits.newAccountBytesPerAddress = 1000;

    base::log::Capture log(base::log::Level::Info);
    ApiPlayer dee = SignIn("dee");
    // Three and not four, because "bob" stores nothing.
    EXPECT_THAT(
        log.Take(),
        testing::Contains(HasSubstr(
            "applied migration 13 to the database: counted what 3 players and clans store")));
    const auto save = [](ApiPlayer& player, int bytes) {
        return player.Try(functions::SetProfilesDataMethod,
                          {.Key = "Cars", .Value = std::string(bytes, 'x')});
    };
    // 900 + 101 is one byte over, while the 100 after it fills the share exactly. The empty
    // fallback error lets a save that went through fail on its message, where reading an absent
    // error would be undefined.
    EXPECT_THAT(save(dee, 101).error.value_or(vorn::VornError{}).Message,
                HasSubstr("no room for more data from your network"));
    EXPECT_FALSE(save(dee, 100).error);
    ApiPlayer ada = SignIn("ada");
    // What counts is the change in length: 601 in place of 600 would make 1001, while 500 brings
    // the total down to 900.
    EXPECT_TRUE(save(ada, 601).error) << "a longer value where the share is spent";
    EXPECT_FALSE(save(ada, 500).error) << "a shorter one";
    ApiPlayer bob = SignIn("bob");
    EXPECT_FALSE(save(bob, 100).error);
    // The 100 bytes just saved filled the share again, so 101 in their place is one too many.
    EXPECT_TRUE(save(bob, 101).error);
}

TEST_P(Upgrades, AServerSaysWhatItDidAndASecondWithAnotherKeyIsRefused)
{
    OldClan("kings", "Speed Kings");
    OldClan("cyrillic kings", "Sp\u0435\u0435d Kings");
    old.reset();
    const std::string key = folder.Path() / "first.key";
    ServerProcess first({"--database", settings.database, "--hash-key", key});
    // A sign-in proves that the first server is up and has settled its key before the second one
    // starts; otherwise the two could race for it.
    ApiPlayer(first.URL(), "ada");

    ServerProcess second({"--database", settings.database, "--hash-key", folder.Path() / "other"});
    // The refused server ends with 1, whereas one that the signal stops ends with 0, as the first
    // does below.
    EXPECT_EQ(second.End(SIGTERM), 1);
    EXPECT_THAT(second.Output(), HasSubstr("all servers of one database must share one key file"));

    EXPECT_EQ(first.End(SIGTERM), 0);
    for (int migration = 8; migration <= 14; ++migration) {
        EXPECT_THAT(first.Output(), HasSubstr(fmt::format("applied migration {} ", migration)));
    }
    EXPECT_THAT(first.Output(), HasSubstr("made the hash key file " + key));
    EXPECT_THAT(first.Output(),
                HasSubstr("this database holds no check of its hash key: it takes the hash key "
                          "file " +
                          key + " as its own; a server of the last version must have used"));
    // The skeletons were made during this same start, with no version on record yet, so going
    // through them again changes none.
    EXPECT_THAT(first.Output(), HasSubstr("made for an unrecorded version: 0 changed"));
    EXPECT_THAT(first.Output(), HasSubstr("clans whose names look like an older clan's: 1"));
}

TEST_P(Upgrades, WhatTheLastVersionsServerWroteReadsBackAndItsBansAndResetsKeepNoProof)
{
    const auto [facts, logged] = StartOn("last_version");
    ExpectKeptAndTakenBack(facts, logged);
}

TEST_P(Upgrades, ADatabaseBegunBeforeTheLastVersionKeepsNamesOfSpacesThatCanBeSetAgain)
{
    const auto [facts, logged] = StartOn("begun_before");
    ExpectKeptAndTakenBack(facts, logged);

    ApiPlayer founder = SignIn("wide");
    // A name made wholly of spaces is kept as written, where names with letters are trimmed and
    // single-spaced.
    EXPECT_EQ(founder.Do(functions::GetClanOfProfileMethod).ClanEntity->DisplayName,
              "\u2003\u2003");
    founder.Do(functions::UpdateClanDisplayNameMethod,
               {.ClanID = facts.spacedClanID, .DisplayName = "\u2003\u2003"});
    founder.Do(functions::UpdateClanDescriptionMethod,
               {.ClanID = facts.spacedClanID, .Description = "Wide open"});
    // One em space is another name than two, so the exemption for a clan's own name does not cover
    // it. The refusal must leave the old name in place, as the next check shows.
    EXPECT_EQ(founder.Refused(functions::UpdateClanDisplayNameMethod,
                              {.ClanID = facts.spacedClanID, .DisplayName = "\u2003"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE)
        << "only its own";
    EXPECT_EQ(founder.Do(functions::GetClanOfProfileMethod).ClanEntity->DisplayName,
              "\u2003\u2003");

    ApiPlayer ideographic = SignIn("ideographic");
    EXPECT_EQ(ideographic.Do(functions::GetProfileDetailMethod).DisplayName, "\u3000");
    ideographic.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = "\u3000"});
    EXPECT_EQ(ideographic.Do(functions::GetProfileDetailMethod).DisplayName, "\u3000");
    // Once the player picks a name with letters the usual trimming applies, so " Ideo " becomes
    // "Ideo".
    ideographic.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = " Ideo "});
    EXPECT_EQ(ideographic.Do(functions::GetProfileDetailMethod).DisplayName, "Ideo");
}

}  // namespace
}  // namespace server
