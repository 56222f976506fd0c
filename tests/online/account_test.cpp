/*
 * Drives the online account from sign-in to deletion and checks both what the player sees and what
 * goes over the network. The fixture offers two ways in: through the screens, or directly through
 * the auth module when the forms are not the point. Requests can be failed, held back and
 * released, and counted by name, so a test can prove that nothing was sent. Replies arrive while
 * frames run, hence the RunFrames, Settle and Await calls between an action and its check.
 * Preferences and the clock control when a save is due.
 */
#include "engine/ui/value_controls.h"
#include "menu/hub_fixture.h"
#include "menu/model/save_choice.h"
#include "menu/model/views.h"
#include "online/account/auth_controller.h"
#include "online/model/views.h"
#include "race/model/race_progress.h"
#include "services/backend/backend_access.h"
#include "support/screen_reader.h"
#include "support/test_secret_store.h"
#include "vorn/core/storage/credential.h"
#include "vorn/modules/auth/auth_module.h"
#include "vorn/modules/leaderboard/leaderboard_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace online {
namespace {

using vorn::VornModule;

constexpr char kMail[] = "ada@example.org";
constexpr char kPassword[] = "burnt rubber";
constexpr char kRead[] = "GetProfilesData";
constexpr char kUpload[] = "SetProfilesMultiplyData";
// The shared beginning of the write names, kUpload included, for tests that must rule out writes
// in general.
constexpr char kAnyWrite[] = "SetProfiles";
constexpr float kToastSeconds = 4;

support::TestSecretStore& Secrets()
{
    // Casting to a reference throws if another kind of store is installed, so a test cannot go on
    // with the wrong one.
    return dynamic_cast<support::TestSecretStore&>(services::Secrets());
}

class AccountTest : public menu::HubTest {
protected:
    /// The result of an operation that is given its completion by `start`.
    template <class Result>
    Result Await(auto start)
    {
        // The outer optional means that no reply has come yet. Result may be an optional itself,
        // as in Cloud, where an empty reply still counts as an answer. The callback writes to this
        // local, so Await has to stay until the reply is in.
        std::optional<Result> result;
        start([&](const Result& reply) { result = reply; });
        RunUntil("the reply", [&] { return result.has_value(); });
        return *result;
    }

    void OpenProfile()
    {
        EnterHub();
        Open("profileButton");
    }

    void SignInByServices()
    {
        OpenProfile();
        Tap("loginButton");
        // Long enough for the sign-in to finish and for its toast to go, so that later checks of
        // the screen do not find old text.
        RunSeconds(kToastSeconds);
    }

    // Creates the account without relying on it to sign in; callers do that next. The display name
    // is the first three characters of the address, "ada" for the default. A failed assertion ends
    // this helper, not the test that called it.
    void Register(const std::string& mail = kMail)
    {
        ASSERT_TRUE(
            Await<vorn::BaseAuthResult>([&](auto done) {
                auth.RegisterWithMailAndPassword({mail, kPassword, mail.substr(0, 3)}, done);
            }).IsSuccess);
    }

    /// Past the forms, as at the start of the game.
    void SignInDirectly(const std::string& mail = kMail)
    {
        ASSERT_TRUE(Await<vorn::VornLoginResult>([&](auto done) {
                        auth.LoginWithMailAndPassword({mail, kPassword}, done);
                    }).IsSuccess);
    }

    void Fill(std::string_view input, std::string_view text)
    {
        Tap(input);
        Type(text);
    }

    // Expects the account for kMail to be registered already. A wrong password can be passed to
    // test the refusal.
    void SignInByForm(std::string_view password = kPassword)
    {
        OpenProfile();
        Open("Profile > MailLoginButton");
        Fill("mailInput", kMail);
        Fill("passwordInput", password);
        Open("loginWithMailButtonClicked");
    }

    /// Leaves the player signed out, with an overdue save that is poorer than the one returned.
    menu::CloudCopy MakeAccountWithCopy()
    {
        Register();
        SignInDirectly();
        // A copy, so the player's own save keeps its coins and differs from what goes to the
        // cloud. That difference is what later makes the game ask which save to keep.
        core::SavedGame richer = player.GetSavedGame();
        richer.profile.coinsAmount = 777'000;
        controller.SaveProfileInfo(menu::MakeCloudCopy(richer));
        // The upload has to leave before LogOut ends the session.
        RunFrames();
        controller.LogOut();
        // Clears any question left by this first session, so that a choice seen later comes from
        // the sign-in under test.
        menu::SetSaveChoicePending(false);
        engine::Prefs().SetString("NextDateToSave", "1");
        return menu::MakeCloudCopy(richer);
    }

    menu::CloudCopy Cloud()
    {
        // Lets writes already on their way arrive before the read. A failed read has no value and
        // throws below, so it cannot pass for an empty cloud.
        RunFrames();
        return Await<std::optional<menu::CloudCopy>>(
                   [&](auto done) { controller.GetAllPlayerData(done); })
            .value();
    }

    int Score(const std::string& statistic)
    {
        vorn::VornGetLeaderboardRequest request{.StatisticName = statistic, .MaxCount = 10};
        const auto board = Await<vorn::VornGetLeaderboardResult>([&](auto done) {
            VornModule::Get<vorn::VornLeaderboardModule>().GetLeadearboard(request, done);
        });
        EXPECT_TRUE(board.IsSuccess);
        // Zero stands both for an empty board and for a score of zero. The first entry is the
        // player's as long as a test has one scoring account.
        return board.Leaderboard.empty() ? 0 : board.Leaderboard[0].StatisticValue;
    }

    void Win(int races)
    {
        for (int race = 0; race < races; ++race) {
            race::UpdateProfile(true, {}, {});
        }
        RunFrames();
    }

    // Members are initialised after the base fixture is built, so whatever it sets up is there
    // when these references are taken.
    AuthController& controller = AuthController::Required();
    vorn::IAuth& auth = VornModule::Get<vorn::VornAuthModule>();
    vorn::IProfile& backendProfile = VornModule::Get<vorn::VornProfileModule>();
};

TEST_F(AccountTest, NothingIsSentOrCountedWhileSignedOut)
{
    // Thirty wins and thirty updates are past the points, 11 and 26, at which a signed-in player
    // would cause a request.
    Win(30);
    controller.UpdatePlayerName("Nova");
    controller.SaveProfileInfo({{"Profile", "{}"}});
    for (int race = 0; race < 30; ++race) {
        controller.UpdateProfile();
    }
    EnterHub();
    EXPECT_GT(profile.rank, 0);
    EXPECT_EQ(Network().Sent(), 0);
    EXPECT_FALSE(engine::Prefs().HasKey("NextDateToSave"));
    EXPECT_FALSE(engine::Prefs().HasKey("RaceLeaderboard"));
}

TEST_F(AccountTest, ANewAccountGetsTheNameTheRankAndTheProfileAlone)
{
    profile.playerName = "Nova";
    profile.rank = 4;
    OpenProfile();
    Tap("loginButton");
    // The session exists before the waiting message goes. The message is still up at 1.3 seconds
    // and must be gone at 1.7.
    RunSeconds(1.3f);
    EXPECT_TRUE(controller.IsLogin());
    EXPECT_TRUE(Shows("Connecting to game services"));
    RunSeconds(0.4f);
    EXPECT_FALSE(Shows("Connecting to game services"));

    EXPECT_FALSE(IsOpen(menu::views::ChooseDataScreen));
    EXPECT_EQ(backendProfile.DisplayName(), "Nova");
    // The avatar id is the rank plus one: rank 4 is sent as "5", and the experience added below
    // lifts it to "6".
    EXPECT_EQ(backendProfile.Avatar()->AvatarID, "5");
    EXPECT_THAT(Cloud(), testing::ElementsAre(testing::Key("Profile")));

    profile.AdXp(1000);
    RunFrames();
    EXPECT_EQ(backendProfile.Avatar()->AvatarID, "6");
}

TEST_F(AccountTest, ANameThatTheServerTurnsDownIsToldAndTheOldOneStays)
{
    profile.playerName = "Nova";
    SignInByServices();
    // The escape takes exactly four hex digits, so this is an A, a zero-width space and the
    // letters "da".
    controller.UpdatePlayerName("A\u200Bda");
    RunFrames(3);
    EXPECT_TRUE(
        Shows("A name cannot hold invisible characters, nor ones that turn the writing around"));
    EXPECT_EQ(backendProfile.DisplayName(), "Nova");
}

TEST_F(AccountTest, AFailedServicesSignInEndsTheWaitAndLeavesTheMailOne)
{
    // Run once for each cause, since both must end the same way: a message, no endless wait and no
    // session.
    const auto expectFailure = [&] {
        OpenProfile();
        Tap("loginButton");
        RunSeconds(2);
        EXPECT_TRUE(Shows("Failed login!"));
        EXPECT_FALSE(Shows("Connecting to game services"));
        EXPECT_FALSE(controller.IsLogin());
    };
    Network().Fail("GetPostAuthData");
    expectFailure();

    Network().Restore();
    Secrets().isLasting = false;
    expectFailure();
    // The secret store still cannot keep anything lasting here, yet signing in by mail has to
    // work.
    Register();
    SignInByForm();
    EXPECT_TRUE(controller.IsLogin());
}

TEST_F(AccountTest, TheGameRunsWhileTheSecretStoreIsLockedAndSignsInAfterwards)
{
    vorn::CustomIDCredential credential;
    credential.CustomID = "kept from the last run";
    // Saved before the store is locked, as a credential from an earlier run would be. After
    // unlocking, the sign-in must follow with no further tap.
    vorn::Credential::Save(credential);
    Secrets().isLocked = true;
    OpenProfile();
    EXPECT_FALSE(controller.IsLogin());
    Secrets().isLocked = false;
    Settle();
    EXPECT_TRUE(controller.IsLogin());
}

TEST_F(AccountTest, TheSaveGoesUpEveryHalfHourAtMost)
{
    SignInByServices();
    const int before = Network().Sent(kUpload);
    // Returns the total since the start, not the uploads of this one step.
    const auto uploadsAfter = [&](int minutes) {
        Clock().Advance(std::chrono::minutes(minutes));
        controller.Save();
        return Network().Sent(kUpload) - before;
    };
    // Without a stored date, the first Save only sets one, however long the wait was. Then 29
    // minutes are too few, and one more completes the half hour.
    EXPECT_EQ(uploadsAfter(600), 0);
    EXPECT_EQ(uploadsAfter(29), 0);
    EXPECT_EQ(uploadsAfter(1), 1);
    EXPECT_EQ(Cloud(), menu::MakeCloudCopy(player.GetSavedGame()));

    Network().Fail();
    // A failed upload counts as sent and also starts a new half hour, so 29 minutes later there is
    // no retry.
    EXPECT_EQ(uploadsAfter(45), 2);
    EXPECT_EQ(uploadsAfter(29), 2);

    // A date that cannot be read is treated like a missing one: the first Save sets a new date,
    // and the upload follows 30 minutes later.
    engine::Prefs().SetString("NextDateToSave", "soon");
    EXPECT_EQ(uploadsAfter(600), 2);
    EXPECT_EQ(uploadsAfter(30), 3);
}

TEST_F(AccountTest, AFailedOrUnansweredReadIsNotTakenForAnEmptyCloud)
{
    const menu::CloudCopy copy = MakeAccountWithCopy();
    // Taken after the setup, whose own upload must not count.
    const int writes = Network().Sent(kAnyWrite);
    for (const auto fault : {&support::Network::Fail, &support::Network::Hold}) {
        (Network().*fault)(kRead);
        // The save is overdue, so Save would upload if the unread cloud were taken for empty.
        // Instead the choice stays open, and its local button cannot be pressed while the cloud
        // copy is unknown.
        SignInByForm();
        controller.Save();
        EnterHub();
        EXPECT_TRUE(IsOpen(menu::views::ChooseDataScreen));
        EXPECT_FALSE(support::PressPointOf("localButton"));

        Network().Restore();
        EXPECT_EQ(Cloud(), copy);
        EXPECT_EQ(Network().Sent(kAnyWrite), writes);
        // Signs out so that the second fault starts from the same state as the first.
        controller.LogOut();
    }
}

TEST_F(AccountTest, ALateReplyAboutOneAccountDecidesNothingForTheNext)
{
    const menu::CloudCopy copy = MakeAccountWithCopy();
    Register("bob@example.org");
    SignInDirectly("bob@example.org");
    Network().Hold(kRead);
    controller.CheckCloudProfile();
    // Filled beforehand, so that finding it empty at the end proves the callback ran and was given
    // nothing, not the copy of either account.
    std::optional<menu::CloudCopy> lateCopy = copy;
    controller.GetAllPlayerData([&](auto reply) { lateCopy = reply; });
    controller.LogOut();
    SignInDirectly();

    // Both held replies belong to the account that has signed out. If they were taken as news
    // about the current one, the overdue Save below could overwrite its cloud copy.
    Network().Restore();
    RunFrames(2);
    controller.Save();
    EXPECT_FALSE(lateCopy);
    EXPECT_EQ(Cloud(), copy);
}

TEST_F(AccountTest, ASaveThatIsNewToTheAccountIsNeverSentUnasked)
{
    const menu::CloudCopy copy = MakeAccountWithCopy();
    // With no date stored, nothing is uploaded during the services sign-in. That account has no
    // cloud copy, so no choice is pending; the date is then made overdue again for the switch.
    engine::Prefs().DeleteKey("NextDateToSave");
    SignInByServices();
    EXPECT_FALSE(menu::IsSaveChoicePending());
    engine::Prefs().SetString("NextDateToSave", "1");

    // For a while the session is the other account's, and the profile still the first one's.
    Network().Hold("GetPostAuthData");
    // No callback is needed, as the reply that completes the sign-in is held back. The Save below
    // falls into that gap and must not send the local save to the account just entered.
    auth.LoginWithMailAndPassword({kMail, kPassword}, nullptr);
    RunFrames(3);
    const int writes = Network().Sent(kAnyWrite);
    controller.Save();
    Network().Restore();
    EnterHub();
    EnterHub();

    EXPECT_TRUE(IsOpen(menu::views::ChooseDataScreen));
    EXPECT_EQ(Network().Sent(kAnyWrite), writes);
    EXPECT_EQ(Cloud(), copy);
}

TEST_F(AccountTest, ElevenWinsSendTenPointsAndEvery26thRaceRefreshesTheOnlineState)
{
    SignInByServices();
    // The eleventh win sends ten points and empties the counter. So 10 wins give 0, 11 give 10,
    // and 32 give 20, with ten wins waiting.
    Win(10);
    EXPECT_EQ(Score("WinD"), 0);
    Win(1);
    EXPECT_EQ(Score("WinD"), 10);
    Win(21);
    for (const char* statistic : {"WinM", "WinW", "WinD"}) {
        EXPECT_EQ(Score(statistic), 20) << statistic;
    }

    const int before = Network().Sent("UpdateProfileOnlineState");
    for (int race = 1; race <= 52; ++race) {
        controller.UpdateProfile();
        // Whole division gives the expected count: 0 up to race 25, 1 from race 26 and 2 at race
        // 52.
        ASSERT_EQ(Network().Sent("UpdateProfileOnlineState") - before, race / 26);
    }
}

TEST_F(AccountTest, OnlyASuccessfulDeletionRemovesAnything)
{
    Register();
    SignInByForm();
    Win(14);
    // Read while the account exists, for the checks after the deletion.
    const std::string deletedID = controller.GetProfileID();
    Open("deleteAccountButton");
    Network().Fail();
    Open("DeleteAccountPopup > Delete");
    EXPECT_TRUE(controller.IsLogin());
    EXPECT_TRUE(vorn::Credential::Exist());
    // Of the 14 wins, 11 were used up by the points sent, which leaves 3. The failed deletion must
    // keep them, along with the session and the credential.
    EXPECT_EQ(engine::Prefs().GetInt("RaceLeaderboard"), 3);

    Network().Restore();
    Open("DeleteAccountPopup > Delete");
    EXPECT_FALSE(vorn::Credential::Exist());
    EXPECT_FALSE(engine::Prefs().HasKey("RaceLeaderboard"));
    EXPECT_FALSE(Shows(deletedID));

    // The same address is registered again to show that the new account inherits neither data nor
    // score. The old id is then queried directly, because the new account's own reads would not
    // reveal data left under it.
    Register();
    SignInDirectly();
    EXPECT_THAT(Cloud(), testing::IsEmpty());
    EXPECT_EQ(Score("WinM"), 0);
    EXPECT_THAT(Await<vorn::VornGetProfileDataResult>([&](auto done) {
                    backendProfile.GetProfileDataByPlayerID(deletedID, "Profile", done);
                }).Data,
                testing::IsEmpty());
}

TEST_F(AccountTest, TheFormsCheckTheirInputsAndKeepThemOnlyAfterAFailure)
{
    const auto textOf = [](std::string_view input) {
        return support::FindItems(input).at(0).As<ui::Input>().GetText();
    };
    const auto expectRefusal = [&](std::string_view button, std::string_view toast) {
        const int requests = Network().Sent();
        // An unchanged request count shows that the form refuses by itself, without asking the
        // server. The wait at the end lets the toast go, so it cannot satisfy the next check.
        Open(button);
        EXPECT_TRUE(Shows(toast));
        EXPECT_EQ(Network().Sent(), requests);
        RunSeconds(kToastSeconds);
    };
    Register();
    SignInByForm("wrong password");
    EXPECT_FALSE(controller.IsLogin());
    // The field keeps the text after the failure, while the screen must not show it in the clear.
    EXPECT_EQ(textOf("passwordInput"), "wrong password");
    EXPECT_FALSE(Shows("wrong password"));
    RunSeconds(kToastSeconds);
    Fill("mailInput", "");
    expectRefusal("loginWithMailButtonClicked", "Invalid inputs.");

    Open("registerWithMailButtonClicked");
    EXPECT_THAT(textOf("displayNameInput"), testing::MatchesRegex("Racer#[0-9]{4}"));
    Fill("mailInput", kMail);
    Fill("passwordInput", kPassword);
    // An empty repeat field counts as missing input, not as a mismatch, so the message differs
    // from the next case.
    expectRefusal("registrationButton", "Invalid inputs.");
    Fill("repeatPasswordInput", "burnt toast");
    expectRefusal("registrationButton", "Passwords are not the same.");

    // The address is taken. A second Return while the reply is out sends nothing more.
    Fill("repeatPasswordInput", kPassword);
    const int before = Network().Sent("register");
    // Holding the reply keeps the first request open while the second key press arrives.
    Network().Hold();
    TapKey("Return");
    TapKey("Return");
    Network().Restore();
    Settle();
    EXPECT_EQ(Network().Sent("register"), before + 1);
    EXPECT_EQ(textOf("repeatPasswordInput"), kPassword);

    // Leaving a form clears its password, in contrast to the failed attempts above. The check is
    // made on both forms, then two steps back lead to the profile.
    GoBack();
    EXPECT_EQ(textOf("passwordInput"), "");
    Open("registerWithMailButtonClicked");
    EXPECT_EQ(textOf("passwordInput"), "");
    GoBack();
    GoBack();
    EXPECT_FALSE(IsOpen(online::views::LoginForm));
    EXPECT_TRUE(IsOpen(menu::views::Profile));
}

}  // namespace
}  // namespace online
