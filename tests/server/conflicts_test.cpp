/*
 * Checks what happens to a transaction that PostgreSQL refuses at COMMIT: Database::Write runs its
 * callback again, gives up after 40 attempts with SqlConflict, and an API call then answers that
 * the client should retry. One test brings about a real conflict between two threads; the other
 * two plant a trigger that refuses each commit. Results are read through `sql`, a connection apart
 * from `database`, which sees only what was committed.
 */
#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include "base/log.h"
#include "server/fixture.h"
#include "server/sql/sql_connection.h"
#include "server/transport/calls.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// Transactions that PostgreSQL cannot put in any order, which it tells the second of them only
/// at its COMMIT. SQLite runs writers one at a time, so it never has them.
class Conflicts : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // set-up would go on with no database address.
        if (IsSkipped()) return;
        database.emplace(settings.database);
        sql = SqlConnection::Open(settings.database);
        sql->RunOnce("CREATE TABLE shifts (name TEXT PRIMARY KEY, taken INTEGER NOT NULL)");
        sql->RunOnce("INSERT INTO shifts VALUES ('a', 0), ('b', 0)");
    }

    /// From now on every COMMIT of a transaction that writes to `table` fails as a conflict would.
    void RefuseCommitsThatWrite(const std::string& table)
    {
        // A deferred constraint trigger fires at COMMIT, so the write itself succeeds and the
        // error comes where a real conflict's would, with the same SQLSTATE. Call this once per
        // table, as the trigger's name can't be used twice on one.
        sql->RunOnce(
            "CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE "
            "EXCEPTION ''could not serialize access'' USING ERRCODE = ''serialization_failure''; "
            "END'");
        sql->RunOnce("CREATE CONSTRAINT TRIGGER refused AFTER INSERT OR UPDATE ON " + table +
                     " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION refuse()");
    }

    std::vector<int> Taken() { return sql->All<int>("SELECT taken FROM shifts ORDER BY name"); }

    std::optional<Database> database;
    std::unique_ptr<SqlConnection> sql;
};
INSTANTIATE_TEST_SUITE_P(On, Conflicts, testing::Values(support::DatabaseKind::PostgreSQL),
                         [](const auto& each) { return fmt::to_string(each.param); });

TEST_P(Conflicts, OneFoundAtCommitIsRunAgainAndBothWritesAreKept)
{
    // Each reads the row that the other changes, and they commit one after the other.
    std::latch bothWrote(2);
    std::promise<void> firstCommitted;
    std::atomic<int> firstRuns = 0;
    std::atomic<int> secondRuns = 0;
    std::jthread first([&] {
        database->Write([&](Sql& sql) {
            sql.Count("SELECT taken FROM shifts WHERE name = 'b'");
            sql.Run("UPDATE shifts SET taken = taken + 1 WHERE name = 'a'");
            // The latch serves a single meeting, so only the first run may wait on it. It makes
            // sure that both have read the old values before either commits.
            if (++firstRuns == 1) bothWrote.arrive_and_wait();
        });
        firstCommitted.set_value();
    });
    database->Write([&](Sql& sql) {
        sql.Count("SELECT taken FROM shifts WHERE name = 'a'");
        sql.Run("UPDATE shifts SET taken = taken + 1 WHERE name = 'b'");
        // The second run has to leave here: the latch is used up, and get_future() may be called
        // only once on a promise.
        if (++secondRuns > 1) return;
        bothWrote.arrive_and_wait();
        // Holding this transaction open until the other has committed decides which of them is
        // refused. The time limit keeps a failure from hanging the test.
        ASSERT_EQ(firstCommitted.get_future().wait_for(10s), std::future_status::ready);
    });
    first.join();

    EXPECT_EQ(std::pair(firstRuns.load(), secondRuns.load()), std::pair(1, 2));
    // The refused run was rolled back, so 'b' is 1 and not 2 after two runs.
    EXPECT_EQ(Taken(), std::vector({1, 1}));
}

TEST_P(Conflicts, OneThatNeverClearsSaysHowOftenItWasTried)
{
    RefuseCommitsThatWrite("shifts");
    int runs = 0;
    std::string refusal;
    try {
        database->Write([&](Sql& sql) {
            ++runs;
            sql.Run("UPDATE shifts SET taken = 1");
        });
    } catch (const SqlConflict& conflict) {
        refusal = conflict.what();
    }
    EXPECT_THAT(refusal, testing::AllOf(HasSubstr("in: COMMIT"), HasSubstr("after 40 attempts")));
    EXPECT_EQ(runs, 40);
    EXPECT_EQ(Taken(), std::vector({0, 0}));
}

TEST_P(Conflicts, ACallWhoseConflictNeverClearsIsAskedToComeBackLater)
{
    // The server is up before the trigger exists, so its start-up can't be what gets refused.
    Running().Open();
    RefuseCommitsThatWrite("tokens");
    base::log::Capture log(base::log::Level::Warning);
    const support::HttpReply reply = support::HttpClient(URL()).Post(
        endpoints::kSignIn.path,
        base::ToJson(
            services::SignInRequest{.Kind = services::SignInKind::CUSTOM_ID, .Secret = "ada"},
            services::kWireStyle));

    EXPECT_EQ(std::pair(reply.status, reply.retryAfterSeconds), std::pair(status::kUnavailable, 1));
    EXPECT_EQ(base::FromJson<services::BackendError>(reply.body)->Code,
              services::BackendCode::kUnreachable);
    // One warning for the whole call, not one for each attempt.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("after 40 attempts")));
}

}  // namespace
}  // namespace server
