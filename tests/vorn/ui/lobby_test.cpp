/*
 * Plays the sign-in scene and the lobby behind it by taps, and checks the drifting motion of
 * IslandFloat by itself. SignInScene begins each test without a saved credential, on the settled
 * sign-in form, and notes the name of each scene loaded from then on. Tests fill in and tap, then
 * call Play before they look at anything that waits for a reply or a scene change.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/value_controls.h"
#include "support/backend_fixture.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/storage/credential.h"
#include "vorn/ui/lobby/feature_windows.h"
#include "vorn/ui/lobby/lobby_island.h"
#include "vorn/ui/windows/ui_view.h"

namespace vorn {
namespace {

constexpr char kMail[] = "nell@example.org";
constexpr char kPassword[] = "launch control";

const AuthTemplates& Forms()
{
    return VornScriptable::Get<AuthTemplates>();
}

bool IsShown(const TemplatePath& window)
{
    // An empty handle counts as not shown, so a window without a copy gives false here instead of
    // being asked for its state.
    const engine::Object copy = UIView::GetInstance(window);
    return copy && copy.ActiveInHierarchy();
}

/// The package's sign-in scene, with the forms played by taps.
class SignInScene : public support::BackendTest {
protected:
    void SetUp() override
    {
        // Has to come before the scene loads: a credential left over from earlier would skip the
        // form and go straight to the lobby.
        Credential::Clear();
        engine::scenes::Loaded().Add(
            {&loads, [this] { sceneLoads.push_back(engine::scenes::CurrentName()); }});
        LoadScene("VornSignIn");
        Settle();
        // The listener was added before LoadScene, so the loading of the sign-in scene may be
        // noted too; dropping it leaves the list to the test's own steps.
        sceneLoads.clear();
    }

    void Fill(std::string_view input, std::string_view text)
    {
        // Type names no target, so this tap is what chooses the input that receives the text.
        Tap(input);
        Type(text);
    }

    /// Runs until no scene is on its way, with every reply in.
    void Play()
    {
        // The replies awaited here can start a scene load, and the new scene can send requests of
        // its own, hence a Settle on both sides of the wait.
        Settle();
        RunUntil("the scene to settle", [] { return !engine::scenes::IsLoading(); });
        Settle();
    }

    base::Owner loads;
    std::vector<std::string> sceneLoads;
};

TEST_F(SignInScene, WithoutASavedSignInShowsTheFormOverTheBackground)
{
    EXPECT_TRUE(IsShown(Forms().Background));
    EXPECT_TRUE(IsShown(Forms().LoginForm));
    EXPECT_FALSE(IsShown(VornScriptable::Get<PopupTemplates>().LoadingPopup));
    EXPECT_EQ(engine::scenes::CurrentName(), "VornSignIn");
}

TEST_F(SignInScene, AFailedSignInKeepsTheFormAndALaterOneLoadsTheLobbyOnce)
{
    // Nothing in this test registers the address, which is why the sign-in is turned down.
    Fill("mailInput", kMail);
    Fill("passwordInput", kPassword);
    Tap("signInButton");
    Play();
    EXPECT_TRUE(Shows("Error"));
    EXPECT_TRUE(IsShown(Forms().LoginForm));
    EXPECT_THAT(sceneLoads, testing::IsEmpty());

    Tap("closeItem");
    Tap("guestButton");
    Play();
    // ElementsAre demands exactly one entry, so a lobby loaded a second time, for instance by a
    // leftover of the failed attempt, fails here.
    EXPECT_THAT(sceneLoads, testing::ElementsAre("VornLobby"));
    EXPECT_TRUE(auth.IsLogiledIn());
}

TEST_F(SignInScene, MailSignInWithAnEmptyPasswordAsksForBothAndSendsNothing)
{
    Fill("mailInput", kMail);
    // The count is compared with itself around the tap, since the scene may already have used the
    // link while it was loading.
    const int before = link->Activity();
    Tap("signInButton");
    EXPECT_TRUE(Shows("Invalid inputs"));
    EXPECT_EQ(link->Activity(), before);
    EXPECT_FALSE(IsShown(VornScriptable::Get<PopupTemplates>().LoadingPopup));
}

TEST_F(SignInScene, ALeftFormComesBackEmpty)
{
    Fill("mailInput", kMail);
    Fill("passwordInput", kPassword);
    Tap("forgotButton");
    EXPECT_TRUE(IsShown(Forms().RecoveryForm));
    EXPECT_FALSE(IsShown(Forms().LoginForm));

    Tap("Back to sign in");
    // Both inputs were filled before the form was left, so a form that merely hid and returned
    // would still hold the address and the password.
    const engine::Object form = UIView::GetInstance(Forms().LoginForm);
    EXPECT_EQ(form.Find("mailInput").As<ui::Input>().GetText(), "");
    EXPECT_EQ(form.Find("passwordInput").As<ui::Input>().GetText(), "");
}

TEST_F(SignInScene, RegistrationChecksItsInputsAndSignsNobodyIn)
{
    Tap("registerButton");
    Fill("displayNameInput", "Nell");
    Fill("mailInput", kMail);
    Fill("passwordInput", kPassword);
    // Differs from kPassword only in its capital L, so the comparison has to respect case.
    Fill("passwordRepeatInput", "Launch control");
    const int before = link->Activity();
    // The sign-in form has a registerButton as well, tapped above; the path picks the one inside
    // the registration form.
    Tap("RegistrationForm > registerButton");
    EXPECT_TRUE(Shows("Passwords are not the same"));
    EXPECT_EQ(link->Activity(), before);
    Tap("closeItem");

    // Only the repeated password is typed again. The two can match only if the new text replaces
    // "Launch control" instead of being added to it.
    Fill("passwordRepeatInput", kPassword);
    Tap("RegistrationForm > registerButton");
    Play();
    EXPECT_TRUE(Shows("You are registered successfully"));
    // Registering leaves the player signed out, so the address and password are entered once more
    // below.
    EXPECT_FALSE(auth.IsLogiledIn());
    Tap("OK");
    EXPECT_TRUE(IsShown(Forms().LoginForm));
    EXPECT_FALSE(IsShown(Forms().RegisterForm));

    Fill("mailInput", kMail);
    Fill("passwordInput", kPassword);
    Tap("signInButton");
    Play();
    EXPECT_THAT(sceneLoads, testing::ElementsAre("VornLobby"));
}

TEST_F(SignInScene, RecoveryWithoutAnAddressSendsNothing)
{
    Tap("forgotButton");
    const int before = link->Activity();
    Tap("sendButton");
    EXPECT_TRUE(Shows("Invalid inputs"));
    EXPECT_EQ(link->Activity(), before);
}

TEST_F(SignInScene, TheSavedSignInSkipsTheFormAndSigningOutComesBack)
{
    // The guest sign-in leaves a saved credential behind, which the second load of the sign-in
    // scene then picks up.
    Tap("guestButton");
    Play();
    LoadScene("VornSignIn");
    Play();
    EXPECT_EQ(engine::scenes::CurrentName(), "VornLobby");
    EXPECT_FALSE(IsShown(VornScriptable::Get<PopupTemplates>().LoadingPopup));

    Tap("ProfileIcon");
    Tap("Account");
    Tap("Sign out");
    Play();
    EXPECT_EQ(engine::scenes::CurrentName(), "VornSignIn");
    EXPECT_TRUE(IsShown(Forms().LoginForm));
}

TEST_F(SignInScene, TheLobbyWithoutAPlayerSendsToTheSignIn)
{
    LoadScene("VornLobby");
    Play();
    EXPECT_EQ(engine::scenes::CurrentName(), "VornSignIn");
    EXPECT_TRUE(IsShown(Forms().LoginForm));
}

TEST_F(SignInScene, TheLobbyOffersOnlyTheWindowsThatExist)
{
    Tap("guestButton");
    Play();
    const engine::Object menu =
        UIView::GetInstance(VornScriptable::Get<CommonTemplates>().IconsPanel);
    EXPECT_TRUE(menu.Find("notificationButton").ActiveSelf());
    EXPECT_TRUE(menu.Find("playButton").ActiveSelf());
    // Compared with the window's existence instead of a fixed value, so the check holds with or
    // without a store.
    EXPECT_EQ(menu.Find("storeButton").ActiveSelf(), FeatureWindows::Store().has_value());
    EXPECT_FALSE(FeatureWindows::Of(WindowID::NONE).has_value());

    Tap("notificationButton");
    EXPECT_TRUE(IsShown(VornScriptable::Get<NotificationTemplates>().NotificationWindow));
    TapKey("Escape");
    sceneLoads.clear();
    Tap("playButton");
    Play();
    // A player new to the game goes on from the hub to its first race.
    EXPECT_THAT(sceneLoads, testing::Contains("Garage"));
}

TEST(IslandFloat, EasesBetweenItsEndsAndTurnsJustShortOfThem)
{
    // Amount is the whole travel, half to each side of the start: from y = 0 with Amount 1 the
    // borders are 0.5 and -0.5.
    IslandFloat island{.Speed = 3, .Amount = 1, .Up = true};
    island.Begin({0, 0});
    EXPECT_EQ(island.UpBorder, glm::vec2(0, 0.5f));
    EXPECT_EQ(island.BottomBorder, glm::vec2(0, -0.5f));

    glm::vec2 position{0, 0};
    float highest = 0;
    float lowest = 0;
    // Begins with the starting direction, so that back() is the direction travelled until the turn
    // being checked.
    std::vector<bool> directions{island.Up};
    for (int frame = 0; frame < 300; ++frame) {
        position = island.Step(position, 1.0f / 30);
        highest = std::max(highest, position.y);
        lowest = std::min(lowest, position.y);
        if (island.Up != directions.back()) {
            // Up has already flipped at this point. The island was rising if the previous
            // direction is true, so the end it came near is the upper one, 0.5.
            const float end = directions.back() ? 0.5f : -0.5f;
            EXPECT_LT(std::abs(position.y - end), IslandFloat::kTurnDistance);
            directions.push_back(island.Up);
        }
    }
    // Four entries are the starting direction and three turns, to be reached within 300 steps of
    // 1/30 s, or ten seconds.
    EXPECT_GE(directions.size(), 4u);
    EXPECT_LE(highest, 0.5f);
    EXPECT_GE(lowest, -0.5f);
    EXPECT_EQ(position.x, 0);
}

TEST(IslandFloat, StandsStillWithoutSpeed)
{
    IslandFloat island{.Speed = 0, .Amount = 1};
    island.Begin({2, 3});
    // A full second passes, yet the position must come back exactly as it went in, with no pull
    // towards either border.
    EXPECT_EQ(island.Step({2, 3}, 1), glm::vec2(2, 3));
}

}  // namespace
}  // namespace vorn
