// Writes the databases of tests/server/upgrade/ with the servers of older versions, driven over
// HTTP as the game drives them; tests/server/upgrade/remake builds those servers and runs this.

#include <csignal>
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/content.h"
#include "base/json.h"
#include "base/text.h"
#include "server/old_database.h"
#include "server/security/secrets.h"
#include "server/sql/sql_connection.h"
#include "support/server/server_process.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

namespace functions = vorn::AzureFunctions;
namespace endpoints = services::endpoints;
using support::ApiPlayer;
using support::ServerProcess;

// Gives an empty string for an unset variable, as a std::string must not be built from the null
// that getenv returns.
std::string Program(const char* variable)
{
    const char* program = std::getenv(variable);
    return program ? program : "";
}

/// Signs in to the account of `mail`, made now if `isNew`; returns its proof.
std::string PasswordAccount(ApiPlayer& player, const std::string& mail, bool isNew)
{
    const auto reply = isNew ? player.Do(endpoints::kRegister, {mail, kPassword, "Rider"})
                             : player.Do(endpoints::kSignIn, ByPassword(mail, kPassword));
    // Callers read the player's id and token after this, so the reply must be adopted before
    // returning.
    player.Adopt(reply);
    return reply.DeviceProof;
}

/// The version before the last: two names that only spaces make up, and the password accounts.
void BeginOnTheVersionBefore(const std::string& database, OldDatabaseFacts& facts)
{
    ServerProcess older({"--database", database}, 0, Program("HOLESHOT_OLDER_SERVER"));
    ApiPlayer founder(older.URL(), "wide");
    facts.spacedClanID =
        founder.Do(functions::CreateClanMethod, {.DisplayName = "\u2003\u2003"}).ClanID;
    ApiPlayer ideographic(older.URL(), "ideographic");
    ideographic.Do(functions::UpdateProfileDisplayNameMethod, {.DisplayName = "\u3000"});
    facts.spacedPlayerID = ideographic.id;
    // Makes sure that this version really kept the name of one wide space; otherwise the database
    // would lack the case it is made for.
    ASSERT_EQ(ideographic.Do(functions::GetProfileDetailMethod).DisplayName, "\u3000");
    for (const std::string mail : {kRiderMail, kBannedMail, kResetMail}) {
        ApiPlayer player(older.URL());
        PasswordAccount(player, mail, true);
    }
    // The server must have ended before Write starts the next program on the same database file.
    ASSERT_EQ(older.End(SIGTERM), 0);
}

// Makes one database in stages that depend on their order. An optional older server creates the
// accounts; the last version then signs everyone in and stops; its command grants the operator
// right, and a recovery link is put straight into the table. A second run of the server uses the
// sessions and proofs of the first, changes the data and answers ReadBack. The facts are written
// last, once that server has ended.
void Write(const std::string& folder, const std::string& name, bool isBegunBefore)
{
    const std::string database = folder + "/" + name + ".sqlite";
    const std::string key = folder + "/" + name + ".key";
    const std::string program = Program("HOLESHOT_OLD_SERVER");
    OldDatabaseFacts facts;
    if (isBegunBefore) {
        // An ASSERT returns only from the function it stands in, so this wrapper is needed to stop
        // Write too.
        ASSERT_NO_FATAL_FAILURE(BeginOnTheVersionBefore(database, facts));
    }

    {
        ServerProcess last({"--database", database, "--hash-key", key}, 0, program);
        ApiPlayer staff(last.URL(), "staff");
        facts.staffID = staff.id;
        facts.staffSession = staff.token;
        // Ties an address to the fields of `facts` that its account fills, so the loop can write
        // through the pointers.
        struct Made {
            const char* mail;
            std::string* id;
            std::string* proof;
        };
        for (const auto& [mail, id, proof] :
             {Made{kRiderMail, &facts.riderID, &facts.riderProof},
              Made{kBannedMail, &facts.bannedID, &facts.bannedProof},
              Made{kResetMail, &facts.resetID, &facts.resetProof}}) {
            ApiPlayer player(last.URL());
            *proof = PasswordAccount(player, mail, !isBegunBefore);
            *id = player.id;
            // Holds for the rider alone, whose id was stored one line above. It relies on the
            // rider coming first in the list, so that riderID is set before the others are
            // compared with it.
            if (*id == facts.riderID) facts.riderSession = player.token;
        }
        ASSERT_EQ(last.End(SIGTERM), 0);
    }
    // Runs as a command that ends by itself, so End gets no signal. The staff account needs this
    // right for the bans below.
    ASSERT_EQ(
        ServerProcess({"--database", database, "grant", "operator", facts.staffID}, 0, program)
            .End(),
        0);
    // As that version stored the link that it mailed.
    const std::string link = NewToken();
    // The table gets the hash, while the plain link is kept for the /recover request further down.
    // Its time lies an hour ahead, so the link is still good when it is used.
    SqlConnection::Open(database)->Run("INSERT INTO tokens VALUES ($1, 'Recovery', $2, $3)",
                                       HashSecret(link), facts.resetID,
                                       base::UtcNow() + std::chrono::hours(1));

    // Starts on the same database and key file as the first run, since the sessions and proofs
    // used below were given there.
    ServerProcess last({"--database", database, "--hash-key", key}, 0, program);
    ApiPlayer staff = Resumed(last.URL(), facts.staffID, facts.staffSession);
    ApiPlayer rider = Resumed(last.URL(), facts.riderID, facts.riderSession);
    rider.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = R"(["Brisk","Kestrel"])"});
    rider.Do(endpoints::kPurchase, {"VornItems", "street_tyres", "", "CR", 200});
    rider.Do(functions::CreateClanMethod, {.DisplayName = "Night Riders"});
    rider.Do(functions::SendMessageToChatMethod,
             {.ChatID = "en", .MessageBody = "Hello from the last version"});

    // That version honours and renews the proof of an account that it banned, once the ban is
    // lifted, and of one whose password was set anew.
    ApiPlayer device(last.URL());
    const auto ban = staff.Do(functions::BanProfileMethod, {{facts.bannedID}, "Jump start", 1});
    // The refusal is checked while the first ban stands, before it is revoked by the id that the
    // ban call returned.
    EXPECT_THAT(device.Refusal(endpoints::kSignIn, ByPassword(kBannedMail, kPassword)).Message,
                testing::HasSubstr("banned"));
    staff.Do(functions::RevokeBanProfileMethod, {.BanID = ban.BanId});
    // The reply must carry the very proof that was sent, so the one stored in `facts` stays the
    // current one.
    EXPECT_EQ(device.Do(endpoints::kSignIn, ByPassword(kBannedMail, kPassword, facts.bannedProof))
                  .DeviceProof,
              facts.bannedProof);
    // The ban that remains in the database; it comes after the sign-in above, which it would
    // otherwise refuse.
    staff.Do(functions::BanProfileMethod, {{facts.bannedID}, "Burnout", 0});
    // In a form body a plus sign stands for a space, so this sets kNewPassword, with which the
    // next sign-in is made.
    EXPECT_EQ(device.http.Post("/recover?token=" + link, "password=a+new+password").status, 200);
    EXPECT_EQ(device.Do(endpoints::kSignIn, ByPassword(kResetMail, kNewPassword, facts.resetProof))
                  .DeviceProof,
              facts.resetProof);

    // Read after the last change and while the server still runs, so that the replies describe the
    // final rows.
    facts.reads = ReadBack(rider, staff, facts.bannedID);
    facts.madeAt = base::UtcNow();
    ASSERT_EQ(last.End(SIGTERM), 0);
    facts.hashKey = std::string(base::Trim(base::ReadFile(key).value_or("")));
    std::ofstream(folder + "/" + name + ".json") << base::ToJson(facts) << '\n';
}

TEST(OldDatabases, AreWrittenByTheServersOfTheOldVersions)
{
    const char* folder = std::getenv("HOLESHOT_OLD_DATABASES");
    // Ends the test before a null pointer could be turned into the std::string that Write takes.
    ASSERT_TRUE(folder) << "tests/server/upgrade/remake runs this";
    // A fatal failure inside Write returns from Write alone, so the second database is still
    // attempted.
    Write(folder, "last_version", false);
    Write(folder, "begun_before", true);
}

}  // namespace
}  // namespace server
