/*
 * Checks the search for an opponent from the request for a ticket, through polling, to a match, a
 * cancel or a failure. The fixture records each status and match the module announces, while a
 * rival acts through the backend client directly and leaves the module's state alone. Many tests
 * end by sending the rival into the duel queue: if nobody is waiting there, the player's ticket is
 * really gone from the server and not just forgotten by the game.
 */
#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "support/backend_fixture.h"
#include "vorn/core/records/json/json_plugin.h"
#include "vorn/modules/matchmaking/matchmaking_module.h"

namespace vorn {
namespace {

using enum MatchmakingStatus;
using testing::ElementsAre;
using testing::IsEmpty;

// Long enough for one poll. Three of them make 18.6, which brings three polls and not a fourth.
constexpr float kOnePoll = 6.2f;

class MatchSearch : public support::BackendTest {
protected:
    void SetUp() override
    {
        search.OnStatusChanged.Add([&](MatchmakingStatus status) {
            // The event is raised while Status() still gives the previous value, and never for a
            // status that is already set.
            EXPECT_NE(search.Status(), status);
            statuses.push_back(status);
        });
        search.OnMatchStart.Add(
            [&](const VornStartMatchResult& match) { matches.push_back(match); });
    }

    std::string Find(const std::string& queue)
    {
        return RESULT_OF(VornFindMatchResult, search.FindMatch({queue}, done)).TicketID;
    }

    /// The rival enters the duel queue. Gives whether an opponent was waiting there.
    bool RivalArrives()
    {
        namespace endpoints = services::endpoints;
        // The rival borrows the game's only client, so the session is swapped here and put back
        // once the replies are in.
        auto& client = services::Backend();
        client.RestoreSession(rival);
        services::Ticket ticket;
        // Runs when the ticket has been created and reads it back at once, to learn whether it was
        // matched on arrival.
        const auto read = [&](const services::TicketKey& key) {
            client.Call(
                endpoints::kGetTicket, key, [&](const auto& reply) { ticket = reply; }, nullptr);
        };
        client.Call(endpoints::kCreateTicket,
                    {"Duel", rival.Entity, R"({"LevelDifference":1})", 120}, read, nullptr);
        // Both calls have to finish under the rival's session, and their callbacks write to locals
        // of this method.
        Settle();
        client.RestoreSession(profile.AuthenticationContex());
        EXPECT_NE(ticket.TicketID, "");
        return ticket.Status == "Matched";
    }

    IMatchmaking& search = VornModule::Get<VornMatchmakingModule>();
    // The comma signs the rival in first and then copies the session, before the next line
    // replaces it with ann's.
    const services::Session rival = (SignInAs("rival"), *profile.AuthenticationContex());
    const std::string ann = SignInAs("ann");
    std::vector<MatchmakingStatus> statuses;
    std::vector<VornStartMatchResult> matches;
};

TEST_F(MatchSearch, PollsUntilAnOpponentComes)
{
    const std::string ticket = Find("Duel");
    link->FailNext("ticket");
    Pass(3 * kOnePoll);
    // One read belongs to the start of the search and three to the polls. The first poll fails,
    // and polling goes on regardless.
    EXPECT_EQ(link->Sent("ticket").size(), 4u);
    EXPECT_TRUE(RivalArrives());
    Pass(3 * kOnePoll);
    EXPECT_EQ(link->Sent("ticket").size(), 6u) << "the rival's read and one more poll";

    EXPECT_THAT(statuses, ElementsAre(CreateTicket, WaitingForMatch, Matched));
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].TicketID, ticket);
    EXPECT_THAT(matches[0].Players, testing::Contains(testing::Field(
                                        &VornMatchmakingPlayer::ProfileID, rival.PlayerID)));
    EXPECT_EQ(
        RESULT_OF(VornGetMatchResult, search.GetMatch("Duel", matches[0].MatchID, done)).Members,
        matches[0].Players);
}

TEST_F(MatchSearch, ATicketCarriesOnlyWhatItsQueueMatchesBy)
{
    const auto queues =
        RESULT_OF(VornGetMatchmakingListResult, search.GetMatchmakingQueuesList(done)).Queues;
    // Every search below passes the same values, so what differs is what each queue lets through.
    // The level is not passed at all; the module adds it by itself.
    const VornPlayerAttributes expected[] = {{.ProfileID = ann, .LevelDifference = 1},
                                             {.ProfileID = ann, .MatchmakingStringEquality = "val"},
                                             {.ProfileID = ann, .ValueDifference = 3}};
    ASSERT_EQ(queues.size(), std::size(expected));
    for (std::size_t i = 0; i < queues.size(); ++i) {
        SUCCEEDS(search.FindMatch({queues[i].QueueName, {}, "val", 3}, done));
        const auto sent =
            JsonPlugin::FromJson<services::CreateTicketRequest>(link->Sent("create-ticket").back());
        EXPECT_EQ(JsonPlugin::FromJson<VornPlayerAttributes>(sent.value().Attributes), expected[i]);
        // No waiting time was given, and the request then carries 120.
        EXPECT_EQ(sent->GiveUpAfterSeconds, 120);
    }
}

TEST_F(MatchSearch, ATicketThatGivesUpEndsTheSearch)
{
    SUCCEEDS(search.FindMatch({"Duel", 5}, done));
    Pass(3 * kOnePoll);
    // The first poll already finds the ticket ended, so waiting is never announced, and the later
    // polls are not sent.
    EXPECT_THAT(statuses, ElementsAre(CreateTicket, Canceled, None));
    EXPECT_EQ(link->Sent("ticket").size(), 2u);
}

TEST_F(MatchSearch, ACancelEndsOnlyTheSearchOfItsOwnQueue)
{
    const std::string ticket = Find("Duel");
    // Cancelling a queue without a search succeeds and leaves the duel search alone.
    SUCCEEDS(search.CancelMatch("CrewBattle", done));
    link->FailNext("cancel-tickets");
    ERROR_OF(search.CancelMatch("Duel", done));
    EXPECT_EQ(search.ActiveTicketID(), ticket);

    SUCCEEDS(search.CancelMatch("Duel", done));
    // The refused cancel left no trace here; the statuses come from the one that succeeded.
    EXPECT_THAT(statuses, ElementsAre(CreateTicket, Canceled, None));
    EXPECT_FALSE(RivalArrives());
}

TEST_F(MatchSearch, ASearchElsewhereWithdrawsTheOldTicket)
{
    Find("Duel");
    Find("CrewBattle");
    EXPECT_THAT(statuses, ElementsAre(CreateTicket, Canceled, None, CreateTicket));
    EXPECT_EQ(search.ActiveQueue(), "CrewBattle");
    EXPECT_FALSE(RivalArrives());
}

TEST_F(MatchSearch, ATicketThatArrivesAfterANewSearchIsWithdrawn)
{
    // The server creates the duel ticket, but the game learns its id only after the second search
    // has begun. It must then withdraw that ticket and keep the newer one.
    link->HoldNext("create-ticket");
    search.FindMatch({"Duel"}, nullptr);
    Settle();
    const std::string ticket = Find("CrewBattle");
    ReleaseReplies();
    EXPECT_EQ(search.ActiveTicketID(), ticket);
    EXPECT_FALSE(RivalArrives());
}

TEST_F(MatchSearch, AFailedFirstReadWithdrawsTheTicket)
{
    link->FailNext("ticket");
    ERROR_OF(search.FindMatch({"Duel"}, done));
    EXPECT_EQ(search.ActiveTicketID(), "");
    // A search is announced only after its first read, so this failure passes without a status.
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_FALSE(RivalArrives());
}

TEST_F(MatchSearch, AnUnreadableMatchCancelsTheSearchEvenWhenTheCancelFails)
{
    // With the rival waiting first, the ticket is matched by the time of the first poll, which
    // then fails to read the match.
    RivalArrives();
    Find("Duel");
    link->FailNext("match");
    link->FailNext("cancel-tickets");
    Pass(kOnePoll);
    EXPECT_THAT(statuses, ElementsAre(CreateTicket, Canceled, None));
    EXPECT_THAT(matches, IsEmpty());
}

TEST_F(MatchSearch, ACancelStopsASearchAtAnyStepOfItsStart)
{
    for (const char* step : {"cancel-tickets", "GetMatchmakingQueue", "ticket", "create-ticket"}) {
        SCOPED_TRACE(step);
        std::vector<bool> outcomes;
        link->HoldNext(step);
        search.FindMatch({"Duel"},
                         [&](const auto& result) { outcomes.push_back(result.IsSuccess); });
        Settle();
        SUCCEEDS(search.CancelMatch("Duel", done));
        ReleaseReplies();
        // Exactly one entry, and a failure: the caller of a cancelled start is answered once.
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_EQ(search.ActiveTicketID(), "");
    }
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_FALSE(RivalArrives());
}

TEST_F(MatchSearch, RepliesAboutAnEndedSearchAreDropped)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"cancel", [&] { search.CancelMatch("Duel", nullptr); }},
        {"new search", [&] { search.FindMatch({"CrewBattle"}, nullptr); }},
        {"sign-out", [&] { auth.Logout(nullptr); }},
    };
    for (const auto& [ending, end] : endings) {
        for (const char* late : {"ticket", "match"}) {
            SCOPED_TRACE(fmt::format("{} after {}", late, ending));
            SignInAs("ann");
            Find("Duel");
            ASSERT_TRUE(RivalArrives());
            // The hold is set after the rival has arrived, because the rival's own read is a
            // "ticket" call too and would be caught instead.
            link->HoldNext(late);
            Pass(kOnePoll);
            end();
            Settle();
            EXPECT_NE(search.ActiveQueue(), "Duel");

            // The ending announces statuses of its own. Clearing them leaves only what the late
            // reply might cause.
            statuses.clear();
            ReleaseReplies();
            EXPECT_THAT(statuses, IsEmpty());
            EXPECT_THAT(matches, IsEmpty());
        }
    }
}

}  // namespace
}  // namespace vorn
