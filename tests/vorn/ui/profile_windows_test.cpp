/*
 * Plays through the profile window and the player's corner in the lobby: levels, renaming, tabs
 * and avatars. The lobby tests sign in first, act through taps, and compare the window, the corner
 * and the profile, which must agree once the replies have settled. Held replies check that a late
 * answer doesn't undo what the player did since. The tests at the end take a single avatar row
 * without its window, give it states directly and look at which part it shows and what it hands to
 * its actions.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/ui/profile/profile_windows.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

const ProfileTemplates& Windows()
{
    return VornScriptable::Get<ProfileTemplates>();
}

// Looks below the given root, so the same name can be read from the corner, the window or a row
// without mixing them up.
std::string TextOf(const engine::Object& root, std::string_view name)
{
    return root.Find(name).Get<std::string>("text");
}

/// The player's corner and the profile window, in the package's lobby.
class ProfileWindowsTest : public support::BackendTest {
protected:
    void SetUp() override
    {
        // Comes before the lobby is loaded, so the corner has a player to draw from the start.
        SignInAs("nell");
        LoadScene("VornLobby");
        Settle();
    }

    engine::Object Corner() const { return UIView::GetInstance(Windows().ProfileIcon); }
};

TEST_F(ProfileWindowsTest, TheCornerFillsTheBarBetweenTheLevelsEnds)
{
    SUCCEEDS(profile.AddExpirienceToProfile(150, done));
    const LevelInfo& level = profile.CachedLevelInfo();
    // Guards the division below: two equal bounds would divide by zero.
    ASSERT_GT(level.NextLevelExp, level.PrevLevelExp);
    EXPECT_EQ(TextOf(Corner(), "levelLabel"), std::to_string(level.CurrentLevel));
    EXPECT_EQ(TextOf(Corner(), "expLabel"),
              std::to_string(level.CurrentExp) + "/" + std::to_string(level.NextLevelExp));
    // The bar counts from the start of the level while the label shows full totals. With bounds of
    // 100 and 300 and 150 points, the label reads "150/300" and the bar stands at 50 / 200 = 0.25.
    // Without the casts, whole-number division would give 0.
    const float share = static_cast<float>(level.CurrentExp - level.PrevLevelExp) /
                        static_cast<float>(level.NextLevelExp - level.PrevLevelExp);
    EXPECT_FLOAT_EQ(Corner().Find("expSlider").Get<float>("value"), share);
}

TEST_F(ProfileWindowsTest, RenamingToNothingIsRefusedWithoutACall)
{
    Tap("ProfileIcon");
    Tap("renameButton");
    Tap("editInput");
    Type("");
    // Counted just before the press, so that only a call made by saving could change it.
    const auto before = link->Sent("UpdateProfileDisplayName").size();
    Tap("saveNameButton");
    EXPECT_TRUE(Shows("Invalid inputs"));
    EXPECT_EQ(link->Sent("UpdateProfileDisplayName").size(), before);
}

TEST_F(ProfileWindowsTest, ANewNameReachesTheWindowAndTheCorner)
{
    Tap("ProfileIcon");
    Tap("renameButton");
    Tap("editInput");
    Type("Nitro Nell");
    // The Return key saves the name here, without the save button.
    TapKey("Return");
    Settle();
    const engine::Object window = UIView::GetInstance(Windows().AccountForm);
    EXPECT_EQ(TextOf(window, "nicknameLabel"), "Nitro Nell");
    // The window has gone back from the edit panel to the plain name.
    EXPECT_TRUE(window.Find("namePanel").ActiveSelf());
    EXPECT_EQ(TextOf(Corner(), "nickNameLabel"), "Nitro Nell");
}

TEST_F(ProfileWindowsTest, ALateAccountReplyLeavesTheNameBeingChanged)
{
    // Set before the window opens, as the opening is what asks for the account.
    link->HoldNext("info");
    Tap("ProfileIcon");
    Tap("renameButton");
    ReleaseReplies();
    const engine::Object window = UIView::GetInstance(Windows().AccountForm);
    // The account's reply arrived during the edit. Filling in the window must not switch back to
    // the name panel and take the field away from the player.
    EXPECT_TRUE(window.Find("editPanel").ActiveSelf());
    EXPECT_FALSE(window.Find("namePanel").ActiveSelf());
}

TEST_F(ProfileWindowsTest, TabsShowOneSectionAndTheWindowReopensOnTheLastOne)
{
    Tap("ProfileIcon");
    const auto window = UIView::GetInstance<ProfileWindows>(Windows().AccountForm);
    window->OnTabSelected("avatar");
    EXPECT_EQ(window->Section(), ProfileSection::AVATAR);
    EXPECT_FALSE(window->Self().Find("infoSection").ActiveSelf());
    EXPECT_TRUE(window->Self().Find("avatarSection").ActiveSelf());
    // No section has this name, so the call must leave the avatar section selected.
    window->OnTabSelected("garage");
    EXPECT_EQ(window->Section(), ProfileSection::AVATAR);

    TapKey("Escape");
    EXPECT_FALSE(window->Self().ActiveSelf());
    // Opening again goes to the avatar section, not to the one that the window first showed.
    Tap("ProfileIcon");
    EXPECT_TRUE(window->Self().Find("avatarSection").ActiveSelf());
}

TEST_F(ProfileWindowsTest, ChoosingAnAvatarMarksItAndReachesTheCorner)
{
    Tap("ProfileIcon");
    Tap("Avatar");
    Settle();
    // The number picks the second card of that name, the wrench. Without a number, as in the next
    // test, the first card is taken.
    Tap("avatarCard #2");
    Settle();
    ASSERT_TRUE(profile.Avatar().has_value());
    EXPECT_EQ(profile.Avatar()->AvatarID, "wrench");
    EXPECT_TRUE(Shows("In use"));
    EXPECT_EQ(Corner().Find("picture").Get<std::string>("picture"), "Mecanic1");
}

TEST_F(ProfileWindowsTest, TheAvatarListShowsTheChoiceMadeLastHoweverLateTheFirstIsAnswered)
{
    Tap("ProfileIcon");
    Tap("Avatar");
    Settle();
    // Holds the answer to the first choice only. The second choice is sent and answered meanwhile,
    // so the wrench's reply is the last to arrive and must not take the mark from the rookie.
    link->HoldNext("UpdateProfileAvatarID");
    Tap("avatarCard #2");
    Settle();
    Tap("avatarCard");
    Settle();
    ReleaseReplies();
    RunFrames(2);
    const auto rows =
        UIView::GetInstance(Windows().AccountForm).GetComponentsInChildren<AvatarStateDrawer>();
    // Stops here if a row is missing, since the next lines index the first two.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->Self().Get<engine::Object>("selectedState").ActiveSelf()) << "the rookie";
    EXPECT_FALSE(rows[1]->Self().Get<engine::Object>("selectedState").ActiveSelf()) << "the wrench";
    // The profile keeps, and its corner shows, the choice that the server kept.
    ASSERT_TRUE(profile.Avatar().has_value());
    EXPECT_EQ(profile.Avatar()->AvatarID, "rookie");
    EXPECT_EQ(Corner().Find("picture").Get<std::string>("picture"), "Racer");
}

/// One row of the selector, for each state that an avatar can be in.
class AvatarRow : public support::GameTest {
protected:
    void SetUp() override
    {
        LoadScene("VornSignIn");
        // Makes the row straight from its template under the root canvas, with no list or window
        // to feed it.
        row = engine::Template::Load(Windows().AvatarState)
                  .Instantiate<AvatarStateDrawer>(UIView::RootCanvas());
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        // Collects all the parts that are showing, so a check for one name also proves that the
        // other three are hidden.
        for (const char* state : {"lockItem", "availableItem", "selectedItem", "purchaseItem"}) {
            if (row->Self().Find(state).ActiveSelf()) shown.emplace_back(state);
        }
        return shown;
    }

    engine::Ref<AvatarStateDrawer> row;
};

TEST_F(AvatarRow, ShowsOnlyTheStateThatApplies)
{
    VornAvatarState state;
    state.ID = "tuner";
    // Sets both flags on purpose: the chosen avatar is also available, and only the selected part
    // may show.
    state.IsAvailable = state.Selected = true;
    row->Display(state);
    EXPECT_THAT(Shown(), testing::ElementsAre("selectedItem"));

    // Clears the flags of the last case, while the row stays the same. Each case therefore also
    // checks that the part shown before has been hidden.
    state = {};
    state.ID = "tuner";
    state.HasPrice = true;
    state.Price = VornPrice{"CR", 500};
    row->Display(state);
    EXPECT_THAT(Shown(), testing::ElementsAre("purchaseItem"));
    EXPECT_EQ(TextOf(row->Self(), "currencyValue"), "500");

    state = {};
    state.ID = "vez";
    // A lock by level shows the lock alone, and its text takes the number from LevelLimit.
    state.LockedByLevel = state.HasLevelLimit = true;
    state.LevelLimit = 10;
    row->Display(state);
    EXPECT_THAT(Shown(), testing::ElementsAre("lockItem"));
    EXPECT_EQ(TextOf(row->Self(), "lockLabel"), "avatar available at level 10");
}

TEST_F(AvatarRow, PassesItsOwnStateToTheActions)
{
    std::vector<std::string> chosen;
    VornAvatarState state;
    state.ID = "dealer";
    // Each action notes its own word with the id it received, so the test sees both that the right
    // one ran and that it got the state last displayed.
    row->SetCallbacks([&](const VornAvatarState& picked) { chosen.push_back("use " + picked.ID); },
                      [&](const VornAvatarState& picked) { chosen.push_back("buy " + picked.ID); });
    row->Display(state);
    row->SelectClick();
    row->PurchaseClick();
    EXPECT_THAT(chosen, testing::ElementsAre("use dealer", "buy dealer"));
}

}  // namespace
}  // namespace vorn
