/*
 * Fires many API calls at the same instant at two server processes that share one database, and
 * checks that the totals come out as if the calls had been made in turn. The first five tests call
 * StartTwo, then Race, which lines up kRivals clients and returns how many calls succeeded; what
 * is left behind is then read through a client or straight from SQL. The last two do without the
 * pair: one kills a single process under load and starts another on its database, the other uses
 * the fixture's in-process server.
 */
#include <atomic>
#include <csignal>
#include <deque>
#include <latch>
#include <thread>

#include "server/fixture.h"
#include "server/sql/sql_connection.h"
#include "support/server/server_process.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/notifications/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using support::ServerProcess;

// Has to be even, since the ticket test expects kRivals / 2 full pairs, and larger than each limit
// under test, such as the 19 free places in a clan, or nobody would be refused.
constexpr int kRivals = 24;

/// Real server processes on one database.
class Concurrency : public ServerTest {
protected:
    /// They start at the same moment, on a database that has yet to be migrated.
    void StartTwo()
    {
        std::latch started(2);
        for (auto& process : processes) {
            keepers.emplace_back([&, this](std::stop_token stop) {
                process.emplace(std::vector<std::string>{"--database", settings.database,
                                                         "--hash-key", folder.Path() / "key"});
                // Counted down only after the process has been constructed, so its URL can be used
                // as soon as StartTwo returns.
                started.count_down();
                // The thread idles until its jthread is destroyed, which requests the stop and
                // then joins it.
                while (!stop.stop_requested()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            });
        }
        started.wait();
    }

    /// The rivals are spread over both processes.
    ApiPlayer Rival(int number, const std::string& name)
    {
        return {processes[number % 2]->URL(), name};
    }

    /// Lets every rival make its call at once and counts the successes. With a name they are all
    /// one account.
    template <class Attempt>
    int Race(const std::string& sharedName, Attempt attempt)
    {
        std::deque<ApiPlayer> rivals;
        for (int i = 0; i < kRivals; ++i) {
            // One account keeps only so many sessions, so they share one.
            const bool shares = !sharedName.empty() && i > 0;
            // Rival 0 signs in under the shared name; the others get a URL and then its token.
            // Rival i talks to process i % 2 in both cases, so even a single account is raced on
            // both servers.
            rivals.push_back(
                shares ? ApiPlayer(processes[i % 2]->URL())
                       : Rival(i, sharedName.empty() ? fmt::format("rival {}", i) : sharedName));
            if (shares) rivals.back().token = rivals.front().token;
        }
        std::latch ready(kRivals);
        std::atomic<int> successes = 0;
        std::vector<std::jthread> threads;
        for (ApiPlayer& rival : rivals) {
            threads.emplace_back([&] {
                // Nobody calls until all the threads have arrived, so a slow thread start doesn't
                // spread out the calls.
                ready.arrive_and_wait();
                const auto error = attempt(rival).error;
                successes += !error;
                // A loser has to be turned down with kInvalidRequest; another error fails the test
                // even when the number of successes is right.
                EXPECT_TRUE(!error || error->FabCode == services::BackendCode::kInvalidRequest)
                    << error->Message;
            });
        }
        // Joins the threads. Only then is the count final and are the rivals and `attempt`, which
        // the threads hold by reference, no longer in use.
        threads.clear();
        return successes;
    }

    std::vector<std::jthread> keepers;  ///< A process dies with the thread that started it.
    // Declared after `keepers` and so destroyed before it, while the threads that started the
    // processes are still running.
    std::array<std::optional<ServerProcess>, 2> processes;
};
RUN_ON_EACH_DATABASE(Concurrency);

TEST_P(Concurrency, PurchasesNeverOverspendAndClaimsPayOnce)
{
    StartTwo();
    // A new account has 1000 CR, so three boxes at 300 are paid for and the other 21 attempts find
    // only 100 left.
    EXPECT_EQ(
        Race("ada",
             [](ApiPlayer& ada) {
                 return ada.Try(endpoints::kPurchase, {"VornItems", "street_box", "", "CR", 300});
             }),
        3);
    ApiPlayer ada = Rival(0, "ada");
    EXPECT_EQ(Balance(ada), 100);
    const auto boxes = ada.Do(functions::GetProfileInventoryMethod).Instances;
    ASSERT_EQ(boxes.size(), 3u);

    EXPECT_EQ(Race("ada",
                   [&](ApiPlayer& same) {
                       return same.Try(functions::UnlockContainerMethod,
                                       {.Key = boxes[0].InstanceID});
                   }),
              1);
    // Repeating this call is no error, so all 24 succeed, yet the inbox read next must hold a
    // single message.
    EXPECT_EQ(Race("ada", [](ApiPlayer& same) { return same.Try(functions::PostAuthMethod); }),
              kRivals);
    const auto inbox =
        ada.Do(functions::GetNotificationsMethod, {.Request = vorn::NotificationRequest::GLOBAL})
            .Notifications;
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(Race("ada",
                   [&](ApiPlayer& same) {
                       return same.Try(functions::ClaimNotificationRewardMethod,
                                       {.ID = inbox[0].InstanceID});
                   }),
              1);
    // None of the 24 additions may be lost or refused: they make 240 experience, and the reward
    // for level 2 must be in the balance just once.
    EXPECT_EQ(Race("ada",
                   [](ApiPlayer& same) {
                       return same.Try(functions::AddExperienceToPlayerMethod, {.ExpToAdd = 10});
                   }),
              kRivals);
    EXPECT_EQ(Balance(ada), 100 + 50 + 250 + 200) << "the box, the welcome and level 2";

    const std::string offer =
        ada.Do(functions::SendMessageToChatMethod, {.ChatID = "en",
                                                    .ContentType = vorn::MessageContent::ITEM,
                                                    .ItemInstanceID = boxes[1].InstanceID})
            .Message.MessageID;
    // An empty name makes 24 separate accounts, so here different players compete for one item.
    EXPECT_EQ(Race("",
                   [&](ApiPlayer& rival) {
                       return rival.Try(functions::ClaimItemFormMessageMethod, {{}, "en", offer});
                   }),
              1);
}

TEST_P(Concurrency, AStoresLimitAndAnOffersRunHoldUnderARush)
{
    StartTwo();
    const auto buy = [](std::string store, std::string item, std::string code, int price) {
        return [=](ApiPlayer& ada) {
            return ada.Try(endpoints::kPurchase, {"VornItems", item, store, code, price});
        };
    };
    // Money is not what stops these: 1000 CR would pay for eleven at 90, and 25 GM for two at 10.
    // The limits do, which leaves 1000 - 270 = 730 CR and 25 - 10 = 15 GM.
    EXPECT_EQ(Race("ada", buy("street", "race_fuel", "CR", 90)), 3);
    EXPECT_EQ(Race("ada", buy("VornStoreGlobalOffer", "pro_box", "GM", 10)), 1);
    ApiPlayer ada = Rival(0, "ada");
    EXPECT_EQ(std::pair(Balance(ada), Balance(ada, "GM")), std::pair(730, 15));
}

TEST_P(Concurrency, JoinsNeverOverfillAndNothingIsCreatedTwice)
{
    StartTwo();
    ApiPlayer owner = Rival(0, "owner");
    const std::string clan =
        owner.Do(functions::CreateClanMethod, {.DisplayName = "Popular"}).ClanID;
    // The owner already fills one of the 20 places.
    EXPECT_EQ(Race("",
                   [&](ApiPlayer& rival) {
                       return rival.Try(functions::JoinToClanMethod, {{}, clan});
                   }),
              19);
    EXPECT_EQ(owner.Do(functions::GetClanMembersMethod, {{}, clan}).Members.size(), 20u);
    // The rivals have the same names, and so the same accounts, as in the join race: 19 are
    // already members of a clan and five are not.
    EXPECT_EQ(Race("",
                   [](ApiPlayer& rival) {
                       return rival.Try(functions::CreateClanMethod, {.DisplayName = "The Rest"});
                   }),
              1);

    std::atomic<int> created = 0;
    // The number of successful sign-ins says nothing here. What must happen once is the creation
    // of the account, so the attempt adds that up itself, in an atomic because it runs on many
    // threads.
    Race("", [&](ApiPlayer& rival) {
        auto outcome = rival.Try(endpoints::kSignIn,
                                 {.Kind = services::SignInKind::DEVICE_ID, .Secret = "new"});
        created += outcome.value.NewlyCreated;
        return outcome;
    });
    EXPECT_EQ(created, 1);

    EXPECT_EQ(Race("",
                   [](ApiPlayer& rival) {
                       return rival.Try(endpoints::kCreateTicket, {"Duel", {}, "{}", 120});
                   }),
              kRivals);
    // Each row is the size of one match, so 24 tickets have to give twelve rows of 2; a match of
    // one or three breaks the list.
    EXPECT_EQ(SqlConnection::Open(settings.database)
                  ->All<int>("SELECT COUNT(*) FROM tickets GROUP BY match_id"),
              std::vector(kRivals / 2, 2));
}

/// "Speed Kings" with some of its letters, by the bits of `variant`, taken from other scripts.
std::string SpeedKings(int variant)
{
    // An empty second text marks a letter that is never swapped and uses up no bit. The other
    // eight take one bit each, from the lowest up.
    const std::vector<std::pair<std::string, std::string>> letters{
        {"S", "\u0405"}, {"p", "\u0440"}, {"e", "\u0435"}, {"e", "\u0435"},
        {"d", ""},       {" ", "\u00A0"}, {"K", "\u039A"}, {"i", "\u0456"},
        {"n", ""},       {"g", ""},       {"s", "\u0455"}};
    std::string name;
    for (const auto& [latin, other] : letters) {
        // Variant 5 is 101 in binary: "S" is swapped, "p" is kept, the first "e" is swapped and
        // the rest stays Latin.
        const bool swapped = !other.empty() && (variant & 1) != 0;
        if (!other.empty()) variant >>= 1;
        name += swapped ? other : latin;
    }
    return name;
}

TEST_P(Concurrency, NoTwoClansTakeNamesThatLookAlikeUnderARush)
{
    StartTwo();
    std::atomic<int> variant = 0;
    // Each attempt draws its own number from 0 to 23, so no two names have the same bytes and
    // comparing them as plain text would let all of them in.
    EXPECT_EQ(Race("",
                   [&](ApiPlayer& rival) {
                       return rival.Try(functions::CreateClanMethod,
                                        {.DisplayName = SpeedKings(variant++)});
                   }),
              1);
    EXPECT_EQ(SqlConnection::Open(settings.database)->Count("SELECT COUNT(*) FROM clans"), 1);
}

TEST_P(Concurrency, AnInboxTakesNoMoreFromOneSenderUnderARush)
{
    StartTwo();
    ApiPlayer ada = Rival(0, "ada");
    // Bob's calls reach both processes, so ten has to be their total and not the limit of each.
    EXPECT_EQ(
        Race(
            "bob",
            [&](ApiPlayer& bob) {
                return bob.Try(functions::SendNotificationToProfileMethod, {{}, ada.id, {"Race?"}});
            }),
        10);
    EXPECT_EQ(ada.Do(functions::GetNotificationsMethod).Notifications.size(), 10u);
}

TEST_P(Concurrency, AServerKilledUnderLoadHasLostNoAcknowledgedWrite)
{
    constexpr int kWriters = 8;
    const std::string key = folder.Path() / "key";
    ServerProcess doomed({"--database", settings.database, "--hash-key", key});
    std::deque<ApiPlayer> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back(doomed.URL(), fmt::format("writer {}", i));
    }

    std::array<int, kWriters> acknowledged{};
    std::latch busy(kWriters);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kWriters; ++i) {
        threads.emplace_back([&, i] {
            constexpr int kWarmUp = 20;
            for (int save = 1;; ++save) {
                const std::string number = std::to_string(save);
                if (writers[i]
                        .Try(functions::SetProfilesMultiplyDataMethod,
                             {.Dictionary = {{"Profile", number}, {"Cars", number}}})
                        .error)
                    break;
                // Recorded only after a reply without an error, so this is the last save the
                // server has confirmed.
                if ((acknowledged[i] = save) == kWarmUp) busy.count_down();
            }
            // A writer that fails before its 20th save counts down here instead, or busy.wait()
            // would never return. The comparison with 20 below still fails the test for it.
            if (acknowledged[i] < kWarmUp) busy.count_down();
        });
    }
    busy.wait();
    doomed.End(SIGKILL);
    // The writers stop at their first failed call, which the kill brings about. The array is read
    // only after this join.
    threads.clear();

    const ServerProcess revived({"--database", settings.database, "--hash-key", key});
    for (int i = 0; i < kWriters; ++i) {
        ApiPlayer writer(revived.URL());
        writer.token = writers[i].token;
        const auto saved = writer.Do(functions::GetProfilesDataMethod).Data;
        // The stored number may be one higher than the confirmed one, when a save was committed
        // but its reply was lost.
        EXPECT_GE(std::stoi(saved.at("Profile").Value), std::max(acknowledged[i], 20));
        EXPECT_EQ(saved.at("Cars").Value, saved.at("Profile").Value) << "half a save";
    }
}

TEST_P(Concurrency, LostConnectionsAreReplacedAndANewerSchemaIsLeftAlone)
{
    // A new name for each run keeps the query below from ending connections of anyone else on the
    // same PostgreSQL server. It has to be set before SignIn, which starts the server from these
    // settings.
    if (GetParam() == DatabaseKind::PostgreSQL) settings.database += "&application_name=" + NewID();
    ApiPlayer ada = SignIn("ada");
    const auto sql = SqlConnection::Open(settings.database);
    if (sql->IsPostgres()) {
        // Spares its own connection and waits up to 10 seconds for each of the others to be gone,
        // so the next call can't be served by one that is still closing.
        sql->All<std::string>(
            "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
            "WHERE application_name = current_setting('application_name') AND pid <> "
            "pg_backend_pid()");
    }
    EXPECT_EQ(Balance(ada), 1000);

    sql->Run("INSERT INTO migrations VALUES (9999)");
    EXPECT_THAT([&] { Backend{settings}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("migration 9999")));
}

}  // namespace
}  // namespace server
