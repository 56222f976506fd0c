/*
 * Plays through the clan window as an outsider, a member, an owner and staff, against a test
 * backend. Each test puts players and clans into place through the clan module, opens the window,
 * taps through its screens and compares what is shown with what the backend then holds. Several
 * tests hold back a reply while the list or the task set behind it changes, to prove that a late
 * answer touches only what it was about. Signing in changes the player for both the module and the
 * window, so the order of sign-ins decides whose rights apply.
 */
#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "support/backend_fixture.h"
#include "support/row_look.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/clan/clan_module.h"
#include "vorn/ui/clan/clan_inventory_screen.h"
#include "vorn/ui/clan/clan_item_slot.h"
#include "vorn/ui/clan/clan_members.h"
#include "vorn/ui/clan/clan_requests.h"
#include "vorn/ui/clan/clan_tasks_screen.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

// Gives an empty item for any scene under the prefix, so all text on the screen comes from the
// window and the popups over it.
const engine::TemplateProvider scenes("ClanScenes/", [](std::string_view) {
    return engine::Template::FromText("import QtQuick; Item {}");
});

/// The clan window over an empty scene. "owner" has founded the open clan "Night Owls"; "ann",
/// signed in last, is in no clan.
class ClanWindow : public support::BackendTest {
protected:
    void SetUp() override
    {
        owner = SignInAs("owner");
        clanID =
            RESULT_OF(VornCreateClanResult, clan.CreateClan({"Night Owls", "We race late"}, done))
                .ClanID;
        ann = SignInAs("ann");
        // A fixed name for ann, which the tests later look for in the request list and in the
        // chat's announcement.
        SUCCEEDS(profile.UpdateDisplayName(annName, done));
        LoadScene("ClanScenes/Plain");
    }

    /// Shows the window, or brings it back, on its general screen.
    void Open()
    {
        UIView::ShowWindow(VornScriptable::Get<ClanTemplates>().WindowLoader);
        Answered();
    }

    /// Waits for the backend, then lets the screens draw what came.
    void Answered()
    {
        Settle();
        RunFrames(2);
    }

    // For taps that call the backend. A plain tap is enough where the screen changes without it.
    void TapAndWait(std::string_view target)
    {
        Tap(target);
        Answered();
    }

    // The first tap puts the cursor in the field, so the text goes there. The search button cannot
    // be tapped before a name is typed.
    void Search(std::string_view name)
    {
        Tap("clanSearch");
        Type(name);
        TapAndWait("searchButton");
    }

    /// The player "name" signs in and opens the window afresh.
    void ReopenAs(const std::string& name)
    {
        // Hidden before the sign-in, so that the window loads again for the new player and does
        // not go on showing what the last one saw.
        UIView::HideAll();
        SignInAs(name);
        Open();
    }

    /// The number that a badge of the window shows; empty while it hides.
    std::string BadgeText(std::string_view name)
    {
        const engine::Object count =
            UIView::GetInstance(VornScriptable::Get<ClanTemplates>().WindowLoader)
                .Find(name)
                .Get<engine::Object>("count");
        // Looks at the whole hierarchy, as the number can be hidden by a parent and still hold an
        // old text.
        return count.ActiveInHierarchy() ? count.Get<std::string>("text") : std::string();
    }

    // Asks the backend, not the window, so a test can tell a real change from one that was merely
    // drawn. The clan must still exist, since the result is dereferenced unchecked.
    ClanEntity Clan()
    {
        return *RESULT_OF(VornGetClanEntityResult,
                          clan.GetClanEntity(clanID, VornClanConstraints::Full(), done))
                    .ClanEntity;
    }

    /// The count of the menu's clan badge, as the owner sees it once cy and ann ask to join.
    engine::Object BadgeOverTwoJoinRequests(std::string& cy)
    {
        SignInAs("owner");
        // Comes before the requests, because the clan was founded open and is now to be joined by
        // asking.
        SUCCEEDS(clan.UpdateClanVisibility(ClanVisibility::BY_REQUEST, done));
        cy = SignInAs("cy");
        SUCCEEDS(clan.SendJoinRequest(clanID, done));
        SignInAs("ann");
        SUCCEEDS(clan.SendJoinRequest(clanID, done));
        SignInAs("owner");
        // Created after both requests and with the owner signed in, so its first count is already
        // 2. It lives outside the clan window, as the menu's badge does.
        const engine::Object badge = Instantiate(R"(import QtQuick; import vorn.badges
            Item { CountBadge { objectName: "menuBadge"; Script.type: "ClanBadge" } })");
        Answered();
        return badge.Find("menuBadge").Get<engine::Object>("count");
    }

    IClan& clan = VornModule::Get<VornClanModule>();
    std::string owner;
    std::string ann;
    const std::string annName = "Vesna";
    std::string clanID;
};

TEST_F(ClanWindow, AnOutsiderFindsAnOpenClanAndJoinsIt)
{
    Open();
    EXPECT_TRUE(Shows("No clan yet"));
    EXPECT_FALSE(Shows("Members"));
    Tap("searchClan");
    EXPECT_THROW(Tap("searchButton"), support::PlayError);  // Off until a name is typed.
    EXPECT_TRUE(Shows("The clan that you find shows here"));
    EXPECT_TRUE(link->Sent("FindClan").empty());

    Search("Night Owls");
    EXPECT_TRUE(Shows("We race late"));
    TapAndWait("joinClan");
    EXPECT_TRUE(Shows("You have successfully join the clan"));
    // The player's own profile must know of the clan at once, without a new sign-in.
    EXPECT_EQ(profile.ClanID(), clanID);
    Tap("OK");
    RunFrames(2);
    EXPECT_TRUE(Shows("Night Owls"));
    EXPECT_TRUE(Shows("Members"));
    EXPECT_FALSE(Shows("Found a clan"));

    Tap("searchClan");
    Search("Night Owls");
    EXPECT_TRUE(Shows("We race late"));
    // The search finds the clan as before, but its card offers a member neither way of joining.
    EXPECT_FALSE(Shows("Join"));  // It is the player's own.
    EXPECT_FALSE(Shows("Ask to join"));
}

TEST_F(ClanWindow, ASearchForNoClanShowsTheBackendsMessage)
{
    Open();
    Tap("searchClan");
    Search("Nobody Here");
    EXPECT_TRUE(Shows("Error"));
    Tap("OK");
    EXPECT_TRUE(Shows("The clan that you find shows here"));
}

TEST_F(ClanWindow, FoundingAClanWantsANameAndAMottoAndLeadsBackToIt)
{
    Open();
    Tap("createClan");
    Tap("clanName");
    // A name without a motto: the form refuses it, and the player must still be without a clan
    // afterwards.
    Type("Dawn Patrol");
    TapAndWait("foundClan");
    EXPECT_TRUE(Shows("Invalid inputs"));
    EXPECT_FALSE(profile.ExistInClan());
    Tap("OK");

    Tap("clanDescription");
    Type("Early starts");
    // The toggle starts on, so one tap turns the new clan to joining by request, as checked below.
    Tap("clanOpen");
    // Two steps from the first crest lead to "crest_2".
    Tap("crestRight");
    Tap("crestRight");
    TapAndWait("foundClan");
    EXPECT_TRUE(Shows("Congratulations! You have successfully created a clan"));
    Tap("OK");
    Settle();  // The general screen reads the player's clan again.
    EXPECT_TRUE(Shows("Dawn Patrol"));
    ASSERT_TRUE(profile.ClanEntity());
    EXPECT_EQ(profile.ClanEntity()->Visibility, ClanVisibility::BY_REQUEST);
    EXPECT_EQ(profile.ClanEntity()->Avatar.value().SimpleIconID, "crest_2");
}

TEST_F(ClanWindow, LeavingAndDisbandingAskFirstAndTheBackendJudgesTheRole)
{
    // Ann joins as an ordinary member. The window offers her the owner's actions all the same, and
    // the backend's refusal is what stops them.
    SUCCEEDS(clan.JoinToClan(clanID, done));
    Open();
    TapAndWait("disbandClan");
    EXPECT_TRUE(Shows("Are you sure you want to disband the clan?"));
    TapAndWait("Yes");
    EXPECT_TRUE(Shows("Error"));
    Tap("OK");
    EXPECT_EQ(profile.ClanID(), clanID);
    EXPECT_TRUE(Shows("Members"));

    TapAndWait("clanMembers");
    TapAndWait("kickMember");  // The owner's row, the only other one.
    TapAndWait("Yes");
    EXPECT_TRUE(Shows("Error"));
    Tap("OK");
    EXPECT_EQ(Clan().MembersCount, 2);
    // The row of the member who was not removed has to be there again after the refusal.
    EXPECT_TRUE(Shows("Remove"));
    TapAndWait("clanBack");

    TapAndWait("leaveClan");
    // Answering No must leave the membership alone. The same question is then asked again and
    // answered with Yes.
    TapAndWait("No");
    EXPECT_EQ(profile.ClanID(), clanID);
    TapAndWait("leaveClan");
    EXPECT_TRUE(Shows("Are you sure you want to leave the clan?"));
    TapAndWait("Yes");
    EXPECT_FALSE(profile.ExistInClan());
    EXPECT_TRUE(Shows("No clan yet"));
}

TEST_F(ClanWindow, AnOwnerLetsARequestInThenSetsTheRoleAndRemovesTheMember)
{
    // Only the owner may change how the clan is joined, so ann's turn at the window comes after
    // this.
    SignInAs("owner");
    SUCCEEDS(clan.UpdateClanVisibility(ClanVisibility::BY_REQUEST, done));
    SignInAs("ann");
    Open();
    Tap("searchClan");
    Search("Night Owls");
    TapAndWait("askToJoin");
    EXPECT_TRUE(Shows("Request sent to clan. Waiting for accept"));
    Tap("OK");
    // Once the request is sent the button goes, so it cannot be sent twice from this card.
    EXPECT_FALSE(Shows("Ask to join"));

    ReopenAs("owner");
    EXPECT_EQ(BadgeText("requestsBadge"), "1");
    // A count of nothing hides the badge, which reads as an empty text here.
    EXPECT_EQ(BadgeText("invitationsBadge"), "");
    TapAndWait("clanRequests");
    EXPECT_TRUE(Shows(annName));
    EXPECT_FALSE(Shows("Nobody is asking to join right now."));
    TapAndWait("acceptRequest");
    // The answered row goes at once, before the list is read again.
    EXPECT_FALSE(Shows("Let in"));
    EXPECT_EQ(Clan().MembersCount, 2);
    // Leaving the screen and coming back loads the list anew. It is now empty and says so, and the
    // badge outside has dropped its 1.
    TapAndWait("clanBack");
    TapAndWait("clanRequests");
    EXPECT_TRUE(Shows("Nobody is asking to join right now."));
    TapAndWait("clanBack");
    EXPECT_EQ(BadgeText("requestsBadge"), "");

    TapAndWait("clanMembers");
    EXPECT_TRUE(Shows("Level 1"));
    TapAndWait("changeRole");  // Only ann's row has one.
    Tap("roleDropdown");
    Tap("Officer");
    TapAndWait("Apply");
    // Read from the backend. The owner is the first member, so ann is at index 1.
    EXPECT_EQ(RESULT_OF(VornGetClanMembersResult, clan.GetClanMemberships(clanID, {}, done))
                  .Members.at(1)
                  .RoleName,
              "Officer");
    TapAndWait("kickMember");
    TapAndWait("No");
    EXPECT_EQ(Clan().MembersCount, 2);
    TapAndWait("kickMember");
    EXPECT_TRUE(Shows("Are you sure you want to remove this member?"));
    TapAndWait("Yes");
    EXPECT_EQ(Clan().MembersCount, 1);
    // With ann gone just the owner's own row is left, and that one cannot be removed.
    EXPECT_FALSE(Shows("Remove"));
}

TEST_F(ClanWindow, ARequestAnsweredOnlyOnceTheListCameAgainLeavesTheOtherRequestShown)
{
    SignInAs("owner");
    SUCCEEDS(clan.UpdateClanVisibility(ClanVisibility::BY_REQUEST, done));
    for (const char* name : {"bea", "cas"}) {
        SignInAs(name);
        SUCCEEDS(clan.SendJoinRequest(clanID, done));
    }
    // Counts the rows that can be seen. The list also keeps rows that are switched off, so the
    // number of components would be too high.
    const auto shownRows = [] {
        const auto rows = UIView::GetInstance(VornScriptable::Get<ClanTemplates>().WindowLoader)
                              .GetComponentsInChildren<ClanRequestedUser>();
        return std::ranges::count_if(
            rows, [](const auto& row) { return row->Self().ActiveInHierarchy(); });
    };
    SignInAs("owner");
    Open();
    TapAndWait("clanRequests");
    ASSERT_EQ(shownRows(), 2);
    // Holds the reply, not the request: the backend has refused the player already, while the
    // window does not know it yet. The list loaded again therefore has 1 of the 2 requests.
    link->HoldNext("DeclineClanJoinRequest");
    TapAndWait("declineRequest");
    TapAndWait("clanBack");
    TapAndWait("clanRequests");
    ASSERT_EQ(shownRows(), 1);
    // The answer now arrives at a list whose rows have been filled afresh. Acting on the row and
    // not on its request would hide the one that is still open.
    link->ReleaseReplies();
    Answered();
    EXPECT_EQ(shownRows(), 1) << "the answer was about a request that the list no longer holds";
}

TEST_F(ClanWindow, AnInvitationIsDeclinedOrTakenUp)
{
    SignInAs("owner");
    SUCCEEDS(clan.InviteToClan(ann, done));
    SignInAs("ann");
    Open();
    EXPECT_EQ(BadgeText("invitationsBadge"), "1");
    TapAndWait("clanInvitations");
    EXPECT_TRUE(Shows("Night Owls"));
    // A row of the list has the clan's name but not its motto, so the motto appearing below proves
    // that the card has opened.
    EXPECT_FALSE(Shows("We race late"));
    TapAndWait("clanCrest");  // The clan's card.
    EXPECT_TRUE(Shows("We race late"));
    EXPECT_TRUE(Shows("Join"));
    TapKey("Escape");
    // Gives the card some frames to close before its text is looked for.
    RunFrames(10);
    EXPECT_FALSE(Shows("We race late"));
    TapAndWait("acceptInvitation");
    EXPECT_TRUE(Shows("You have successfully join the clan"));
    Tap("OK");
    Settle();
    EXPECT_EQ(profile.ClanID(), clanID);
    EXPECT_TRUE(Shows("Your clan"));
    // An invitation that was taken up is used, so the list is empty when it loads again.
    TapAndWait("clanInvitations");
    EXPECT_TRUE(Shows("No invitations."));
}

TEST_F(ClanWindow, SettingsShowTheClanAndTakeBackARefusedChange)
{
    SignInAs("owner");
    Open();
    TapAndWait("clanMeta");
    EXPECT_TRUE(Shows("We race late"));
    EXPECT_TRUE(link->Sent("UpdateClanVisibility").empty());  // The toggle only shows it.

    TapAndWait("renameClan");
    Type("Early Birds");
    TapAndWait("Save");
    EXPECT_EQ(Clan().DisplayName, "Early Birds");
    // The toggle saves by itself, with no Save button, and turns the open clan to joining by
    // request.
    TapAndWait("clanOpen");
    EXPECT_EQ(Clan().Visibility, ClanVisibility::BY_REQUEST);

    // Opened again so that ann can join directly in the next step.
    SUCCEEDS(clan.UpdateClanVisibility(ClanVisibility::OPEN, done));
    ReopenAs("ann");
    SUCCEEDS(clan.JoinToClan(clanID, done));
    // The window was opened while ann was still an outsider. Hiding and showing it makes it draw
    // her as a member.
    UIView::HideAll();
    Open();
    TapAndWait("clanMeta");
    TapAndWait("editMotto");
    Type("Anything goes");
    TapAndWait("Save");
    EXPECT_TRUE(Shows("Error"));
    Tap("OK");
    // The refused text must not stay on the screen: the old motto comes back, and below the toggle
    // returns to open in the same way.
    EXPECT_TRUE(Shows("We race late"));
    EXPECT_FALSE(Shows("Anything goes"));
    TapAndWait("clanOpen");
    EXPECT_TRUE(Shows("Error"));
    Tap("OK");
    EXPECT_TRUE(Shows("Anyone may join"));
}

TEST_F(ClanWindow, AnItemMovesToTheOtherSideAfterAConfirmation)
{
    // Staff rights are needed to put an item into a clan's storage, and staff joins the clan
    // first. The owner then does the moving.
    SignInAsStaff();
    SUCCEEDS(clan.JoinToClan(clanID, done));
    SUCCEEDS(clan.GrantItemToClan(clanID, "street_tyres", done));
    SignInAs("owner");
    // Counts in the backend at each call, so it tells whether the item has really moved or just
    // left the screen.
    const auto clanItems = [&] {
        return RESULT_OF(VornGetInventoryResult, clan.GetClanInventory(clanID, done))
            .VornInstances.size();
    };
    Open();
    TapAndWait("clanInventory");
    EXPECT_TRUE(Shows("You have no items to share."));
    // Both sides use the same kind of slot, so the target names the drawer as well. Without it the
    // tap could land on the player's side.
    TapAndWait("ClanInventoryDrawer > ClanItemSlot");
    EXPECT_TRUE(Shows("Are you sure you want to move the item to yours inventory?"));
    TapAndWait("No");
    EXPECT_EQ(clanItems(), 1u);
    TapAndWait("ClanInventoryDrawer > ClanItemSlot");
    TapAndWait("Yes");
    EXPECT_EQ(clanItems(), 0u);
    EXPECT_TRUE(Shows("The clan's storage is empty."));

    // The item taken out a moment ago is now the owner's, and the same item goes back, which
    // covers both directions.
    TapAndWait("ProfileInventoryInsideClan > ClanItemSlot");
    EXPECT_TRUE(Shows("Are you sure you want to move the item to the clan's inventory?"));
    TapAndWait("Yes");
    EXPECT_EQ(clanItems(), 1u);
    EXPECT_TRUE(Shows("You have no items to share."));
}

TEST_F(ClanWindow, AStorageLongerThanItsRowsReachesEveryItem)
{
    SignInAsStaff();
    SUCCEEDS(clan.JoinToClan(clanID, done));
    // Fourteen of one kind. Their instance ids are the sole way to tell them apart, which is why
    // the last check looks for one.
    SUCCEEDS(clan.GrantItemsToClan(clanID, std::vector<std::string>(14, "street_tyres"), done));
    SignInAs("owner");
    const auto shelf =
        RESULT_OF(VornGetInventoryResult, clan.GetClanInventory(clanID, done)).NonEquippedItems();
    ASSERT_EQ(shelf.size(), 14u);
    Open();
    TapAndWait("clanInventory");
    const auto scroller = UIView::GetInstance(VornScriptable::Get<ClanTemplates>().WindowLoader)
                              .GetComponentInChildren<ClanInventoryDrawer>()
                              ->Self()
                              .GetComponentInChildren<ClanItemScroller>();
    // Scrolls until there is nothing further to scroll to, so the loop needs no body.
    while (scroller->MoveNext()) {
    }
    RunFrames(2);
    // The first row now shows the item with index 2. Row 12, counted from one, shows index 2 + 11
    // = 13, which is the last of the 14.
    ASSERT_EQ(scroller->PoolIndex(), 2);
    TapAndWait("ClanInventoryDrawer > ClanItemSlot #12");
    TapAndWait("Yes");
    const auto moved = link->Sent("TransferItemFromClanToProfile");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_THAT(moved.front(), testing::HasSubstr(shelf.back().InstanceID));
}

TEST_F(ClanWindow, AMemberAddsAPointAndANewSetStartsAfresh)
{
    SignInAs("owner");
    const auto tasks = RESULT_OF(VornGetTasksForClanResult, clan.GetTasksForClan(done)).Tasks;
    const auto races = std::ranges::find(tasks, "races", &VornClanTask::ID);
    ASSERT_NE(races, tasks.end());
    // The numbers in tap targets start at one, hence the added 1. Finding the task by its id keeps
    // the test free of its place in the list.
    const auto position = races - tasks.begin() + 1;
    Open();
    TapAndWait("clanTasks");
    EXPECT_TRUE(Shows("Own the night"));
    EXPECT_TRUE(Shows("0/20"));
    EXPECT_TRUE(Shows("End in "));
    TapAndWait(fmt::format("addPoint #{}", position));
    EXPECT_TRUE(Shows("1/20"));
    TapAndWait(fmt::format("memberReward #{}", position));
    EXPECT_TRUE(Shows("Rewards"));
    Tap("OK");

    // A new set of tasks has no progress, so the point added above must no longer be shown.
    TapAndWait("resetTasks");
    EXPECT_FALSE(Shows("1/20"));
}

TEST_F(ClanWindow, AKickAndARoleChangeLandOnTheirMemberThoughTheRowsHaveMovedOn)
{
    // Eighteen racers and the owner make 19 members, more than the list has rows for.
    for (int racer = 0; racer < 18; ++racer) {
        SignInAs(fmt::format("racer{}", racer));
        SUCCEEDS(clan.JoinToClan(clanID, done));
    }
    SignInAs("owner");
    Open();
    TapAndWait("clanMembers");
    const auto list = UIView::GetInstance(VornScriptable::Get<ClanTemplates>().WindowLoader)
                          .GetComponentInChildren<ClanMembersScroller>();
    // The test scrolls down three times and removes one member. The list must be longer than its
    // rows by more than three, so that each step succeeds and the rows are still filled after the
    // kick.
    ASSERT_GT(list->Items().size(), static_cast<std::size_t>(list->PoolCount() + 3));
    // Finds a member by id in the list's data, whether or not a row shows them at present.
    const auto member = [&](const std::string& id) {
        return std::ranges::find_if(list->Items(), [&](const ClanMemberUIRequest& row) {
            return row.ClanMember.ProfileID == id;
        });
    };
    // Counts the visible rows that have this exact text in any of their parts, whatever the data
    // behind them says.
    const auto rowsShowing = [&](const std::string& text) {
        const std::vector<engine::Object>& rows = list->PoolItems();
        return std::count_if(rows.begin(), rows.end(), [&](const engine::Object& row) {
            const auto looks = support::LookOf(row);
            return row.ActiveSelf() &&
                   std::any_of(looks.begin(), looks.end(),
                               [&](const auto& look) { return look.second == text; });
        });
    };

    // The first row's member gets a new role, whose answer comes once that row shows another.
    list->MoveNext();
    // The index is that of the item in the first row, so this is the member whose handler is
    // called next. The id is copied, as the row will soon belong to somebody else.
    const std::string promoted = list->Items()[list->PoolIndex()].ClanMember.ProfileID;
    link->HoldNext("ChangeClanMemberRole");
    list->PoolItems().front().GetComponent<ClanMemberUI>()->ChangeRoleHandler();
    RunFrames();
    Tap("roleDropdown");
    Tap("Officer");
    TapAndWait("Apply");
    // Scrolls while the answer is held. The first row now shows the next member, who must not be
    // given the new role.
    list->MoveNext();
    link->ReleaseReplies();
    Answered();
    EXPECT_EQ(member(promoted)->ClanMember.RoleName, "Officer");
    EXPECT_EQ(rowsShowing("Officer"), 0) << "the promoted member is scrolled out of sight";

    // The same with a kick: the member leaves the list, and no row stays hidden in its place.
    const std::string kicked = list->Items()[list->PoolIndex()].ClanMember.ProfileID;
    // Taken before the kick, so that exactly one member fewer can be checked, here 18 after 19.
    const std::size_t count = list->Items().size();
    link->HoldNext("KickClanMember");
    list->PoolItems().front().GetComponent<ClanMemberUI>()->KickHandler();
    RunFrames();
    TapAndWait("Yes");
    list->MoveNext();
    link->ReleaseReplies();
    Answered();
    EXPECT_EQ(list->Items().size(), count - 1);
    EXPECT_EQ(member(kicked), list->Items().end());
    // A kick that hid its row and not its member would leave a gap here, in a row that has since
    // gone to another member.
    EXPECT_TRUE(std::ranges::all_of(list->PoolItems(), &engine::Object::ActiveSelf));
}

TEST_F(ClanWindow, APointAnsweredAfterANewSetLeavesTheNewSetAsItCame)
{
    SignInAs("owner");
    const auto tasks = RESULT_OF(VornGetTasksForClanResult, clan.GetTasksForClan(done)).Tasks;
    const auto races = std::ranges::find(tasks, "races", &VornClanTask::ID);
    ASSERT_NE(races, tasks.end());
    Open();
    TapAndWait("clanTasks");
    // The point is added to the old set, and its answer is kept back until the new set is on the
    // screen.
    link->HoldNext("AddClanTaskPoints");
    TapAndWait(fmt::format("addPoint #{}", races - tasks.begin() + 1));
    TapAndWait("resetTasks");
    link->ReleaseReplies();
    Answered();
    EXPECT_FALSE(Shows("1/20"));
    const auto list = UIView::GetInstance(VornScriptable::Get<ClanTemplates>().WindowLoader)
                          .GetComponentInChildren<ClanTasksScroller>();
    // The list has not been scrolled, so row and item share an index. Comparing the two catches a
    // point that was drawn in a row or entered in the data alone.
    for (std::size_t row = 0; row < list->Items().size(); ++row) {
        const VornClanTask& shown =
            list->PoolItems()[row].GetComponent<ClanTaskSlotUI>()->GetTask();
        EXPECT_EQ(shown.ID, list->Items()[row].ID);
        EXPECT_EQ(shown.CurrentStep(), list->Items()[row].CurrentStep()) << shown.ID;
    }
}

TEST_F(ClanWindow, TheClanChatIsTheClansOwnRoom)
{
    SUCCEEDS(clan.JoinToClan(clanID, done));
    // Ann writes before the owner opens the room, so the message has to come from the room's
    // history. The room goes by the clan's id.
    VornSendTextMessageRequest hello;
    hello.MessageBody = "Who races tonight?";
    SUCCEEDS(VornModule::Get<VornChatModule>().GetOrCreateGroupChatByID(clanID)->SendMessage(hello,
                                                                                             done));

    SignInAs("owner");
    Open();
    TapAndWait("clanChat");
    // Lets time pass, so that the room fetches its messages.
    Pass(1);
    EXPECT_TRUE(Shows("Who races tonight?"));
    EXPECT_TRUE(Shows("[System]"));
    // The announcement of ann's joining is written by the system and stands in the same room as
    // the players' messages.
    EXPECT_TRUE(Shows("Player " + annName + " has joined the clan"));
    Tap("messageInput");
    Type("Me, at the port");
    TapAndWait("sendMessage");
    Pass(1);
    EXPECT_TRUE(Shows("Me, at the port"));
    const auto sent = link->Sent("SendMessageToChat");
    // One sent by ann through the module and one by the owner through the window. The second must
    // name the same clan.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent.back(), testing::HasSubstr(clanID));

    TapAndWait("clanBack");  // Leaving the room stops following it.
    // Counted after leaving, so fetches made while the room was open do not matter. The number
    // must then stand still while more time passes.
    const auto polls = link->Sent("GetMessagesFromChat").size();
    Pass(2);
    EXPECT_EQ(link->Sent("GetMessagesFromChat").size(), polls);
}

TEST_F(ClanWindow, TheMenusBadgeCountsAgainAfterEachAnswer)
{
    std::string cy;
    const engine::Object count = BadgeOverTwoJoinRequests(cy);
    EXPECT_TRUE(count.ActiveInHierarchy());
    EXPECT_EQ(count.Get<std::string>("text"), "2");

    // Answered through the module and not by taps, so the badge has to learn of it by itself. It
    // goes from 2 to 1, and hides when the last request is accepted.
    SUCCEEDS(clan.DeclineProfileJoinRequest(cy, done));
    RunFrames(2);
    EXPECT_EQ(count.Get<std::string>("text"), "1");
    SUCCEEDS(clan.AcceptProfileJoinRequest(ann, done));
    RunFrames(2);
    EXPECT_FALSE(count.ActiveInHierarchy());
}

TEST_F(ClanWindow, TheMenusBadgeShowsTheCountAskedForLastWhicheverAnswerComesFirst)
{
    std::string cy;
    const engine::Object count = BadgeOverTwoJoinRequests(cy);
    ASSERT_EQ(count.Get<std::string>("text"), "2");

    // The count after the refusal (one) is overtaken by the count after the acceptance (none).
    link->HoldNext("GetClanBadge");
    SUCCEEDS(clan.DeclineProfileJoinRequest(cy, done));
    SUCCEEDS(clan.AcceptProfileJoinRequest(ann, done));
    RunFrames(2);
    // The older count of 1 arrives last. Drawn, it would bring the badge back although no request
    // is left.
    ReleaseReplies();
    RunFrames(2);
    EXPECT_FALSE(count.ActiveInHierarchy()) << count.Get<std::string>("text");
}

}  // namespace
}  // namespace vorn
