/*
 * Drives the clan module against a test backend and checks what each call gives back, which events
 * and completions it sets off and in what order, and what state the game keeps afterwards. Events
 * and completions write words into one shared list of steps, which the tests take out and compare.
 * The players take turns in a single game, so signing in as somebody else changes the point of
 * view while the clan lives on at the server. The fixture founds the clan, and the tests build on
 * its id.
 */
#include "support/backend_fixture.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/modules/leaderboard/leaderboard_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;

/// Starts with "owner" signed in, having just founded an open clan.
class Clan : public support::BackendTest {
protected:
    void SetUp() override
    {
        clan.OnCreateClan.Add(Note("created"));
        clan.OnJoinClan.Add(Note("joined"));
        clan.OnLeaveClan.Add(Note("left"));
        clan.OnDisbandClan.Add(Note("disbanded"));
        clan.OnProfileAccepted.Add(Note("request accepted"));
        clan.OnProfileDeclined.Add(Note("request declined"));
        clan.OnDeclineInvation.Add(Note("invitation declined"));
        clan.OnProfileAcceptInvation.Add(Note("invitation accepted"));
        id = RESULT_OF(VornCreateClanResult, clan.CreateClan({"Night Owls", "We race late"}, done))
                 .ClanID;
        // Founding runs the completion before the event, while joining and leaving raise their
        // event first. Taking the steps here also leaves the list empty for the test that follows.
        EXPECT_THAT(TakeSteps(), ElementsAre("done", "created"));
    }

    /// An empty role stands for no clan.
    void ExpectRole(const std::string& role)
    {
        EXPECT_EQ(clan.CurrentRoleID(), role);
        EXPECT_EQ(clan.CurrentClanID(), role.empty() ? "" : id);
        // Role and entity have to come and go together: an entity left over without a role fails
        // here, and so does a role without an entity.
        EXPECT_EQ(clan.CurrentClanEntity().has_value(), !role.empty());
        // The profile holds a second copy of the id and entity, so a change written to only one of
        // the two places shows up in these comparisons.
        EXPECT_EQ(profile.ClanID(), clan.CurrentClanID());
        EXPECT_EQ(profile.ClanEntity(), clan.CurrentClanEntity());
    }

    IClan& clan = VornModule::Get<VornClanModule>();
    const std::string bo = SignInAs("bo");
    const std::string ann = SignInAs("ann");
    // Members are initialised in the order they are declared, so the owner signs in last and is
    // the player for whom SetUp founds the clan. Moving this line above the others would make
    // someone else the founder.
    const std::string owner = SignInAs("owner");
    std::string id;
};

TEST_F(Clan, JoiningLeavingAndDisbandingRewriteBothCopiesOfTheState)
{
    ExpectRole("admins");
    SignInAs("ann");
    ExpectRole("");
    // Neither a refused creation nor a join to an unknown clan may leave anything in the two
    // copies.
    ERROR_OF(clan.CreateClan({"Night Owls"}, done));
    ERROR_OF(clan.JoinToClan("clan-none", done));
    ExpectRole("");
    SUCCEEDS(clan.JoinToClan(id, done));
    ExpectRole("members");
    ERROR_OF(clan.DisbandClan(done));
    SUCCEEDS(clan.LeaveClan(done));
    ExpectRole("");
    // The first two "done" are the refused calls, then comes the join with its event, the refused
    // disbanding with a completion alone, and the leaving with its event.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done", "joined", "done", "done", "left", "done"));

    SignInAs("owner");
    ExpectRole("admins");
    SUCCEEDS(clan.DisbandClan(done));
    ExpectRole("");
    // Disbanding also counts as leaving for the owner, and both events come before the completion.
    EXPECT_THAT(TakeSteps(), ElementsAre("left", "disbanded", "done"));
}

TEST_F(Clan, ALateJoinDoesNotPutTheNextPlayerInTheClan)
{
    SignInAs("ann");
    // Only the reply is held back. Settling before the next sign-in lets the request go out as
    // ann's, so its answer arrives when bo is the current player.
    link->HoldNext("JoinToClan");
    clan.JoinToClan(id, Note("late"));
    Settle();
    SignInAs("bo");
    ReleaseReplies();
    ExpectRole("");
    // The caller still gets its completion, but no "joined" is raised, because the clan state now
    // belongs to bo.
    EXPECT_THAT(TakeSteps(), ElementsAre("late"));
}

TEST_F(Clan, AcceptedChangesShowInTheCachedEntities)
{
    SUCCEEDS(clan.UpdateClanDisplayName("Early Birds", done));
    SUCCEEDS(clan.UpdateClanDescription("We race at dawn", done));
    SUCCEEDS(clan.UpdateClanAvatar({"crest_3"}, done));
    SUCCEEDS(clan.UpdateClanVisibility(ClanVisibility::BY_REQUEST, done));
    // The refused empty name comes after the accepted one, so the checks for "Early Birds" also
    // prove that a refusal leaves the name alone.
    ERROR_OF(clan.UpdateClanDisplayName("", done));
    SUCCEEDS(clan.UpdateClanCustomData(id, {{"Motto", "Go"}}, done));
    ExpectRole("admins");

    const auto full = VornClanConstraints::Full();
    // The first entity comes from the game's own cache and the other three are read from the
    // server by name, by clan id and by member. Checking all four alike shows that the cache was
    // changed to what the server holds.
    for (const auto& entity :
         {clan.CurrentClanEntity(),
          RESULT_OF(VornGetClanEntityResult, clan.SearchClanByName("Early Birds", done)).ClanEntity,
          RESULT_OF(VornGetClanEntityResult, clan.GetClanEntity(id, full, done)).ClanEntity,
          RESULT_OF(VornGetClanEntityResult, clan.GetClanOfProfile(owner, full, done))
              .ClanEntity}) {
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->DisplayName, "Early Birds");
        EXPECT_EQ(entity->Description, "We race at dawn");
        EXPECT_EQ(entity->Avatar, ClanAvatarInfo{"crest_3"});
        EXPECT_EQ(entity->Visibility, ClanVisibility::BY_REQUEST);
    }
    EXPECT_EQ(RESULT_OF(VornGetClanCustomDataResult, clan.GetClanCustomData(id, done))
                  .CustomData.at("Motto"),
              "Go");
    EXPECT_EQ(RESULT_OF(VornGetClanFullInfoResult, clan.GetClanFullInformation(id, done))
                  .Info.MembersCount,
              1);
}

TEST_F(Clan, InvitationsAreAcceptedOrDeclined)
{
    EXPECT_EQ(RESULT_OF(VornInviteToClanResult, clan.InviteToClan(ann, done)).ProfileID, ann);
    SUCCEEDS(clan.InviteToClan(bo, done));

    SignInAs("bo");
    SUCCEEDS(clan.DeclineInvite(id, done));
    ERROR_OF(clan.AcceptInvite(id, done));
    // An invitation can't be accepted once it is declined, so the last "done" stands alone. The
    // completions of the owner's two invitations are absent because signing in as bo empties the
    // list.
    EXPECT_THAT(TakeSteps(), ElementsAre("invitation declined", "done", "done"));

    SignInAs("ann");
    EXPECT_EQ(RESULT_OF(VornGetClanBadgeResult, clan.GetClanBadge(done)).InvationsCount, 1);
    EXPECT_EQ(RESULT_OF(VornGetProfileInvationsResult, clan.GetProfileInvitations({}, done))
                  .Invites.at(0)
                  .ClanID,
              id);
    // Drops the completions of the two reads above, so that the next comparison sees the
    // acceptance alone.
    TakeSteps();
    SUCCEEDS(clan.AcceptInvite(id, done));
    // Accepting an invitation makes the player a member at once, so both events are raised before
    // the completion.
    EXPECT_THAT(TakeSteps(), ElementsAre("invitation accepted", "joined", "done"));
    ExpectRole("members");
}

TEST_F(Clan, TheOwnerAnswersRequestsPromotesAndKicks)
{
    // Join requests need a clan that takes members by request, and the fixture's clan starts out
    // open.
    SUCCEEDS(clan.UpdateClanVisibility(ClanVisibility::BY_REQUEST, done));
    for (const char* name : {"ann", "bo"}) {
        SignInAs(name);
        SUCCEEDS(clan.SendJoinRequest(id, done));
    }
    SignInAs("owner");
    EXPECT_EQ(RESULT_OF(VornGetClanBadgeResult, clan.GetClanBadge(done)).RequestsCount, 2);
    EXPECT_EQ(RESULT_OF(VornGetClanJoinRequestListResult, clan.GetClanJoinRequestsList({}, done))
                  .RequestList.size(),
              2u);
    TakeSteps();
    EXPECT_EQ(
        RESULT_OF(VornAcceptDeclineClanRequestResult, clan.AcceptProfileJoinRequest(ann, done))
            .ProfileEntity.ProfileID,
        ann);
    SUCCEEDS(clan.DeclineProfileJoinRequest(bo, done));
    EXPECT_THAT(TakeSteps(), ElementsAre("request accepted", "done", "request declined", "done"));
    EXPECT_EQ(RESULT_OF(VornChangeRoleResult, clan.ChangeMemberRole(ann, "officers", done))
                  .NewRole.RoleID,
              "officers");

    // The owner changed the role while ann was not signed in, so her game can only learn of it by
    // signing in again.
    SignInAs("ann");
    ExpectRole("officers");
    // The role of officer doesn't reach far enough to remove the owner.
    ERROR_OF(clan.KickClanMember(owner, done));
    SignInAs("owner");
    SUCCEEDS(clan.KickClanMember(ann, done));
    // Bo was declined and ann kicked, which leaves the owner as the one member.
    EXPECT_EQ(
        RESULT_OF(VornGetClanMembersResult, clan.GetClanMemberships(id, {}, done)).Members.size(),
        1u);
}

TEST_F(Clan, ItemsAndMoneyStayOutOfThePlayersCaches)
{
    SignInAsStaff();
    SUCCEEDS(clan.JoinToClan(id, done));
    const auto granted =
        RESULT_OF(VornGrantItemsResult, clan.GrantItemToClan(id, "street_tyres", done));
    const std::string tyres = granted.GrantedInstances.at(0).InstanceID;
    SUCCEEDS(clan.AddCurrencyToClan(id, "CR", 70, done));

    SignInAs("owner");
    EXPECT_EQ(RESULT_OF(VornUpdateCurrencyResult, clan.SubtractCurrencyFromClan(id, "CR", 20, done))
                  .BalanceChange,
              -20);
    // 70 were added and 20 taken away, so 50 remain. The change above is reported with its sign,
    // as -20.
    EXPECT_EQ(RESULT_OF(VornGetCurrenciesResult, clan.GetClanCurrencies(id, done))
                  .Currencies.at("CR")
                  .Value,
              50);
    const auto taken =
        RESULT_OF(VornClanTransferItemResult, clan.TransferItemFromClanToProfile(tyres, done));
    auto& inventory = VornModule::Get<VornInventoryModule>();
    // The owner has just received the tyres at the server, yet the cached inventory stays empty: a
    // transfer out of the clan does not fill it.
    EXPECT_TRUE(inventory.GetInventoryFromCache(nullptr).VornInstances.empty());
    EXPECT_TRUE(
        RESULT_OF(VornGetInventoryResult, clan.GetClanInventory(id, done)).VornInstances.empty());

    // The way back uses the instance id that the first transfer returned, not the id the item had
    // in the clan.
    SUCCEEDS(clan.TransferItemFromProfileToClan(taken.ItemInstanceID, done));
    const auto shelf = RESULT_OF(VornGetInventoryResult, clan.GetClanInventory(id, done));
    EXPECT_EQ(shelf.TargetID, id);
    EXPECT_EQ(shelf.EquippableItems().size(), 1u);
}

TEST_F(Clan, TasksAndExperienceMoveItUpTheBoard)
{
    EXPECT_GT(RESULT_OF(VornGetTasksForClanResult, clan.GetTasksForClan(done)).ResetDate,
              base::UtcNow());
    EXPECT_EQ(RESULT_OF(VornModifyClanTaskPointsResult, clan.AddTaskPoint("races", done))
                  .Task.CurrentStep(),
              1);
    const auto finished =
        RESULT_OF(VornModifyClanTaskPointsResult, clan.AddTaskPoints("races", 19, done));
    // The single point above and these 19 make 20, which completes the task and pays its reward in
    // the same call.
    EXPECT_TRUE(finished.CompleteTask && finished.ReceivedReward);
    for (const auto& task :
         RESULT_OF(VornGetTasksForClanResult, clan.ResetTasksForClan(done)).Tasks) {
        EXPECT_EQ(task.CurrentStep(), 0);
    }
    SUCCEEDS(clan.AddExpirienceToClan(id, 5, done));
    // Only 5 were added by hand, so the clan already held 200 after the finished task had paid
    // out.
    EXPECT_EQ(
        RESULT_OF(VornLevelDataResult, clan.GetClanLevelDetail(id, done)).LevelInfo.CurrentExp,
        205);

    ILeaderboard& boards = VornModule::Get<VornLeaderboardModule>();
    SUCCEEDS(boards.AddClanStatisticPoint("WinW", 3, done));
    // Updating adds to this statistic and does not replace it: 3 and then 4 give 7.
    EXPECT_EQ(
        RESULT_OF(VornUpdateClanStatisticResult, boards.UpdateClanStatisticPoint("WinW", 4, done))
            .StatisticValue,
        7);
    VornGetClanLeaderboardRequest request{.StatisticName = "ClanExp", .MaxCount = 5};
    // The board shows the same 205 as the level detail, so experience reaches it without a
    // separate statistic call.
    EXPECT_EQ(RESULT_OF(VornGetClanLeaderboardResult, boards.GetClanLeaderboard(request, done))
                  .ClanEntry.value()
                  .StatisticValue,
              205);
    EXPECT_EQ(
        RESULT_OF(VornGetClanLeaderboardResult, boards.GetLeaderboardAroundClan(id, request, done))
            .Leaderboard.at(0)
            .ClanID,
        id);
}

}  // namespace
}  // namespace vorn
