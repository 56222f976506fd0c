/*
 * Exercises clans through several signed-in players: settings, admission, roles, shared property
 * and daily tasks. The fixture founds one clan and keeps its ID, which the joining helper and the
 * tests then use, so founding has to come first. Tests that need other rules edit the title data
 * before that, and the clock is moved for join times, expiring invitations and the daily reset.
 */
#include "server/fixture.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/leaderboard/functions.h"
#include "vorn/core/records/notifications/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;

class Clans : public ServerTest {
protected:
    // Stores the new clan's ID for the other helpers and returns the player who owns it. The
    // custom data lets a later test see whether it survives changes to other settings.
    ApiPlayer Found()
    {
        ApiPlayer owner = SignIn("owner");
        clan = owner
                   .Do(functions::CreateClanMethod,
                       {.DisplayName = "Night Shift", .CustomData = {{"Motto", "Go"}}})
                   .ClanID;
        return owner;
    }

    // The clock advances so that no two members share a join time. This works only while the clan
    // is open to direct joining.
    ApiPlayer Join(const std::string& name)
    {
        clock.Advance(1s);
        ApiPlayer member = SignIn(name);
        member.Do(functions::JoinToClanMethod, {{}, clan});
        return member;
    }

    // Reads the list as a player outside the clan, so the result doesn't depend on who is still a
    // member.
    std::vector<std::string> Roles()
    {
        return Each(SignIn("anyone").Do(functions::GetClanMembersMethod, {{}, clan}).Members,
                    &vorn::ClanMember::RoleID);
    }

    // ID of the clan under test, empty until Found() has run.
    std::string clan;
};
RUN_ON_EACH_DATABASE(Clans);

TEST_P(Clans, ANameBelongsToOneClanAndEachSettingChangesAlone)
{
    ApiPlayer owner = Found(), rival = SignIn("rival");
    // Names are compared without regard to case, so this one counts as taken.
    EXPECT_EQ(rival.Refused(functions::CreateClanMethod, {.DisplayName = "NIGHT shift"}),
              ErrorCode::DISPLAY_NAME_NOT_AVAILABLE);
    // The name is free here; the refusal comes from the owner already having a clan.
    EXPECT_EQ(owner.Refused(functions::CreateClanMethod, {.DisplayName = "Second"}),
              ErrorCode::ACTION_BLOCKED);

    owner.Do(functions::UpdateClanVisibilityMethod,
             {.ClanID = clan, .Visibility = vorn::ClanVisibility::BY_REQUEST});
    owner.Do(functions::UpdateClanAvatarMethod,
             {.ClanID = clan, .AvatarInfo = vorn::ClanAvatarInfo{"crest_3"}});
    owner.Do(functions::UpdateClanDescriptionMethod,
             {.ClanID = clan, .Description = "We never sleep"});
    // The new name differs from the old one only in case, and the clan's own name doesn't block
    // the change.
    owner.Do(functions::UpdateClanDisplayNameMethod,
             {.ClanID = clan, .DisplayName = "Night SHIFT"});
    const vorn::ClanEntity found =
        *rival.Do(functions::FindClanMethod, {.ID = "night shift"}).ClanEntity;
    // Each update sent a single field, so finding all of them together, with the motto from the
    // founding, shows that none overwrote another.
    EXPECT_EQ(std::tuple(found.DisplayName, found.Description, found.Avatar->SimpleIconID,
                         found.Visibility, found.ClanData->Data.at("Motto")),
              std::tuple("Night SHIFT", "We never sleep", "crest_3",
                         vorn::ClanVisibility::BY_REQUEST, "Go"));

    owner.Do(functions::DisbandClanMethod, {{}, clan});
    EXPECT_EQ(owner.Refused(functions::GetClanOfProfileMethod), ErrorCode::CLAN_NOT_FOUND);
    // Disbanding frees the name for someone else.
    rival.Do(functions::CreateClanMethod, {.DisplayName = "Night Shift"});
}

TEST_P(Clans, AClosedClanIsEnteredByInvitationOrAcceptedRequestWhileThereIsRoom)
{
    // Room for three makes the clan full once the owner, ada and bob are in.
    EditTitle("title/VornClanData.json", "\"ClanMemberCount\": 20", "\"ClanMemberCount\": 3");
    ApiPlayer owner = Found(), ada = SignIn("ada"), bob = SignIn("bob"), cy = SignIn("cy");
    // The clan is still open to direct joining, and a request is refused in that state. So ada has
    // no request on record when the owner tries to accept one below.
    EXPECT_TRUE(ada.Try(functions::SendClanJoinRequestMethod, {{}, clan}).error);
    owner.Do(functions::UpdateClanVisibilityMethod,
             {.ClanID = clan, .Visibility = vorn::ClanVisibility::BY_REQUEST});
    EXPECT_EQ(ada.Refused(functions::JoinToClanMethod, {{}, clan}), ErrorCode::CLAN_IS_CLOSED);
    EXPECT_TRUE(owner.Try(functions::AcceptClanJoinRequestMethod, {{}, ada.id, clan}).error);

    owner.Do(functions::InviteToClanMethod, {.ID = ada.id});
    // An invitation has run out after exactly seven days, so a second one is needed, and the badge
    // counts only that one.
    clock.Advance(std::chrono::days(7));
    EXPECT_EQ(ada.Refused(functions::AcceptClanInvationMethod, {{}, clan}),
              ErrorCode::NOT_ENOUGH_RIGHTS);
    owner.Do(functions::InviteToClanMethod, {.ID = ada.id});
    EXPECT_EQ(ada.Do(functions::GetClanBadgeMethod).InvationsCount, 1);
    EXPECT_EQ(ada.Do(functions::AcceptClanInvationMethod, {{}, clan}).ClanEntity->MembersCount, 2);

    bob.Do(functions::SendClanJoinRequestMethod, {{}, clan});
    cy.Do(functions::SendClanJoinRequestMethod, {{}, clan});
    EXPECT_EQ(bob.Refused(functions::AcceptClanInvationMethod, {{}, clan}),
              ErrorCode::NOT_ENOUGH_RIGHTS)
        << "a request is no invitation";
    EXPECT_EQ(
        owner.Do(functions::AcceptClanJoinRequestMethod, {{}, bob.id, clan}).ProfileEntity.ClanID,
        clan);
    // The failed acceptance leaves the request in place, which is why the badge still shows one
    // until the owner declines it.
    EXPECT_EQ(owner.Refused(functions::AcceptClanJoinRequestMethod, {{}, cy.id, clan}),
              ErrorCode::MAX_MEMBER_REACHED);
    EXPECT_EQ(owner.Do(functions::GetClanBadgeMethod).RequestsCount, 1);
    owner.Do(functions::DeclineClanJoinRequestMethod, {{}, cy.id, clan});
    EXPECT_THAT(owner.Do(functions::GetClanJoinRequestListMethod, {{}, clan}).RequestList,
                IsEmpty());
}

TEST_P(Clans, PowerReachesOnlyDownwardAndOwnershipPassesOn)
{
    // Adds the right to change roles beside the right to kick, so that officers hold both and
    // their limits can be tried.
    EditTitle("title/VornClanData.json", "\"KICK_MEMBER\"", "\"KICK_MEMBER\", \"CHANGE_ROLE\"");
    ApiPlayer owner = Found(), ada = Join("ada"), bob = Join("bob"), cy = Join("cy"),
              dee = Join("dee");
    owner.Do(functions::ChangeClanMemberRoleMethod, {{}, clan, bob.id, "officers"});
    // An officer may raise a member to officer, the same rank, but not beyond it.
    bob.Do(functions::ChangeClanMemberRoleMethod, {{}, clan, cy.id, "officers"});
    // The four refusals: raising a member above oneself, raising oneself, lowering a peer and
    // lowering the owner.
    for (const auto& [id, role] : {std::pair{ada.id, "admins"},
                                   {bob.id, "admins"},
                                   {cy.id, "members"},
                                   {owner.id, "members"}}) {
        EXPECT_EQ(bob.Refused(functions::ChangeClanMemberRoleMethod, {{}, clan, id, role}),
                  ErrorCode::NOT_ENOUGH_RIGHTS);
    }
    EXPECT_EQ(bob.Refused(functions::KickClanMemberMethod, {{}, cy.id, clan}),
              ErrorCode::NOT_ENOUGH_RIGHTS);
    EXPECT_EQ(owner.Refused(functions::ChangeClanMemberRoleMethod, {{}, clan, owner.id, "members"}),
              ErrorCode::ACTION_BLOCKED);

    bob.Do(functions::KickClanMemberMethod, {{}, dee.id, clan});
    // Having been kicked already, dee can still leave without an error.
    dee.Do(functions::LeaveClanMethod, {{}, clan});
    owner.Do(functions::LeaveClanMethod, {{}, clan});
    // The clan passes to bob, though ada joined earlier: rank counts before time in the clan. The
    // roles listed are those of bob, cy and ada.
    EXPECT_THAT(Roles(), ElementsAre("admins", "officers", "members"));
    EXPECT_EQ(ada.Do(functions::GetClanMembersMethod, {{}, clan}).Members.front().ProfileID,
              bob.id);
    // A limit of one returns the newest message, which is the system's note on the new owner.
    const auto news = ada.Do(functions::GetMessagesFromChatMethod, {{}, clan, 1}).Messages.at(0);
    EXPECT_EQ(news.Target, vorn::ChatTarget::SYSTEM);
    EXPECT_THAT(news.ContentRawData, HasSubstr("changed to Owner"));

    // The clan ends when its last member leaves, with no call to disband it.
    for (ApiPlayer* member : {&bob, &cy, &ada}) {
        member->Do(functions::LeaveClanMethod, {{}, clan});
    }
    EXPECT_EQ(ada.Refused(functions::GetClanEntityMethod, {{}, clan}), ErrorCode::CLAN_NOT_FOUND);
}

TEST_P(Clans, AClanHasItsOwnItemsBalancesLevelAndRank)
{
    ApiPlayer owner = Found(), ada = Join("ada");
    const std::string tyres = Buy(owner, "street_tyres", 200).InstanceID;
    // Equipping writes data to the item, so the empty data seen in the clan inventory shows that
    // the transfer cleared it.
    owner.Do(functions::SetItemEquipStateMethod, {{}, tyres, true});
    // The tyres are still with the owner, not in the clan inventory. Once they are given, ada may
    // take them although someone else brought them.
    EXPECT_EQ(ada.Refused(functions::TransferItemFromClanToProfileMethod, {{}, clan, tyres}),
              ErrorCode::ITEM_INSTANCE_NOT_FOUND);
    owner.Do(functions::TransferItemFromProfileToClanMethod, {{}, clan, tyres});
    EXPECT_THAT(ada.Do(functions::GetClanInventoryMethod, {.ID = clan}).Instances.at(0).Data,
                IsEmpty());
    ada.Do(functions::TransferItemFromClanToProfileMethod, {{}, clan, tyres});
    EXPECT_THAT(Owned(ada), ElementsAre("street_tyres"));
    EXPECT_THAT(Owned(owner), IsEmpty());

    EXPECT_EQ(owner.Refused(functions::SubtractClanCurrencyMethod, {{}, clan, "CR", 1}),
              ErrorCode::INSUFFICIENT_FUNDS);
    // The 500 experience reaches level 2, which pays 1000 CR into the clan's empty balance; taking
    // one leaves 999. The member's own balance stays at 1000.
    EXPECT_EQ(ada.Do(functions::AddExperienceToClanMethod, {{}, clan, 500}).CurrentLevel, 2);
    EXPECT_EQ(
        owner.Do(functions::SubtractClanCurrencyMethod, {{}, clan, "CR", 1}).UpdatedCurrency.Value,
        999);
    EXPECT_EQ(Balance(ada), 1000);

    SignIn("rival").Do(functions::CreateClanMethod, {.DisplayName = "Rivals"});
    const auto board = ada.Do(functions::GetClanLeaderboardMethod, {{}, clan, "ClanExp"});
    EXPECT_THAT(Each(board.Leaderboard, &vorn::ClanLeaderboardEntry::DisplayName),
                ElementsAre("Night Shift", "Rivals"));
    EXPECT_EQ(board.ClanEntry->StatisticValue, 500);
}

TEST_P(Clans, TasksPayEachTierOnceAndAreDrawnAnewEachDay)
{
    ApiPlayer owner = Found(), ada = Join("ada");
    const auto add = [&](int points) {
        return ada.Do(functions::AddClanTaskPointsMethod,
                      {.ClanID = clan, .TaskID = "wins", .Points = points});
    };
    EXPECT_FALSE(add(4).RewardResult);

    // 4 + 11 = 15 points pass two tiers in one call, and their rewards arrive as one sum of 300.
    // Clan tasks pay at once, so nothing is left to pick up.
    const auto twoTiers = add(11);
    EXPECT_EQ(std::tuple(twoTiers.CompleteTier, twoTiers.CompleteTask, twoTiers.Task.TierIndex()),
              std::tuple(true, false, 2));
    EXPECT_EQ(twoTiers.RewardResult->OriginReward.ExpirienceValue, 300);
    EXPECT_FALSE(twoTiers.Task.IsRewardAvailable());
    EXPECT_EQ(owner.Do(functions::GetNotificationBadgeMethod).Count, 2);

    // Adding INT_MAX to 15 would overflow an int; the step stops at the task's end, 30.
    EXPECT_EQ(add(INT_MAX).Task.CurrentStep(), 30);
    EXPECT_EQ(ada.Refused(functions::AddClanTaskPointsMethod,
                          {.ClanID = clan, .TaskID = "wins", .Points = 1}),
              ErrorCode::TASK_ALREADY_COMPLETED);
    // The last part of the task brought 400 on top of the earlier 300.
    EXPECT_EQ(ada.Do(functions::GetClanExperienceMethod, {{}, clan}).CurrentExp, 700);

    clock.Set(*ada.Do(functions::GetTasksForClanMethod, {{}, clan}).NextResetDate);
    EXPECT_THAT(Each(ada.Do(functions::GetTasksForClanMethod, {{}, clan}).Tasks,
                     &vorn::VornTask::CurrentStep),
                ElementsAre(0, 0, 0));
}

TEST_P(Clans, TasksCanHoldBackTheirRewardsUntilAllAreDone)
{
    // Switches the payout from each task to the whole set.
    EditTitle("title/VornClanTask.json", "FOR_EACH_TASK", "WHEN_COMPLETE_ALL");
    ApiPlayer owner = Found();
    const auto complete = [&](const char* task) {
        return owner
            .Do(functions::AddClanTaskPointsMethod, {.ClanID = clan, .TaskID = task, .Points = 99})
            .RewardResult;
    };
    EXPECT_FALSE(complete("wins"));
    EXPECT_FALSE(complete("parts"));
    // The third task releases the rewards held back for all three as one sum.
    EXPECT_EQ(complete("races")->OriginReward.ExpirienceValue, 950);
}

}  // namespace
}  // namespace server
