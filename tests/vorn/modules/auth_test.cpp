/*
 * Signs players in and out by different means and checks that the local profile, the cached module
 * data, the stored credential and the server session agree. A login takes two calls, the sign-in
 * itself and GetPostAuthData, and is announced after the second has filled the modules. Held and
 * failed replies are used to interleave logins with each other and with a sign-out. The second
 * fixture runs the same client against its own server, whose outside identity providers accept any
 * secret.
 */
#include "server/server.h"
#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "support/backend_fixture.h"
#include "vorn/core/storage/credential.h"
#include "vorn/core/title_data/title_data_module.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/items/items_module.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SignIn : public support::BackendTest {
protected:
    /// Whom the server takes the caller for.
    std::string CallerID()
    {
        // The empty profile ID leaves it to the server to tell whose session this is. Comparing
        // the answer with the locally held profile ID uncovers a session that belongs to somebody
        // else.
        return RESULT_OF(VornGetAccountInfoResult, profile.GetProfileAccountInfo("", done))
            .BackendAccountInfo.PlayerID;
    }

    ICurrency& currency = VornModule::Get<VornCurrencyModule>();
    IVornItems& items = VornModule::Get<VornItemsModule>();
};

TEST_F(SignIn, SeedsTheModulesBeforeItIsAnnounced)
{
    // The checks sit inside the listener because they must hold at the moment of the event, not
    // just after the callback. The listener stays attached, so they run again for the second login
    // below.
    auth.OnLoginEvent.Add([&](const VornLoginResult& login) {
        steps.push_back("event");
        EXPECT_EQ(profile.ProfileID(), login.ProfileID);
        EXPECT_EQ(profile.CachedLevelInfo().CurrentLevel, 1);
        EXPECT_EQ(currency.CacheCurrencies().value().at("EN").ToString(), "5/5");
        EXPECT_TRUE(items.GetFromCache("street_tyres"));
        EXPECT_TRUE(
            VornModule::Get<VornTitleDataModule>().GetAllFromCache()->contains("MessageOfTheDay"));
        EXPECT_TRUE(Credential::Exist());
    });
    const auto first = RESULT_OF(VornLoginResult, auth.LoginWithDevice(done));
    EXPECT_THAT(TakeSteps(), ElementsAre("event", "done"));
    EXPECT_TRUE(first.IsNew);
    EXPECT_THAT(first.Result.Preloaded.Profile.value().DisplayName, StartsWith("Racer#"));

    // The same device leads back to the same profile, which is new the first time only.
    const auto second = RESULT_OF(VornLoginResult, auth.LoginWithDevice(done));
    EXPECT_FALSE(second.IsNew);
    EXPECT_EQ(second.ProfileID, first.ProfileID);
    EXPECT_EQ(profile.DisplayName(), first.Result.Preloaded.Profile->DisplayName);
}

TEST_F(SignIn, SigningOutResetsTheModulesAndForgetsTheCredential)
{
    SignInAs("ann");
    auth.OnLogoutEvent.Add(Note("event"));
    SUCCEEDS(auth.Logout(done));
    EXPECT_THAT(TakeSteps(), ElementsAre("event", "done"));
    EXPECT_FALSE(auth.IsLogiledIn());
    EXPECT_EQ(profile.ProfileID(), "");
    // Each of the three is empty after sign-out, so one that is still set makes the whole
    // condition true and fails the test.
    EXPECT_FALSE(profile.Avatar() || profile.AuthenticationContex() || currency.CacheCurrencies());
    EXPECT_FALSE(items.GetFromCache("street_tyres"));
    // With the credential gone there is nothing to repeat, which is a different error from a
    // failed login.
    EXPECT_EQ(ERROR_OF(auth.AutoLogin(done)), VornError::CredentialNotFound());
}

TEST_F(SignIn, SigningOutEndsTheSessionOnTheServerAndWithoutItInTheGame)
{
    SignInAs("ann");
    // Kept from before the sign-out so that it can be put back and tried afterwards.
    const auto session = services::Backend().CurrentSession();
    SUCCEEDS(auth.Logout(done));
    EXPECT_EQ(link->Sent("sign-out").size(), 1u);
    // With the old session back in the client, the request fails because the server has ended it,
    // not because the client lacks one.
    services::Backend().RestoreSession(session);
    ERROR_OF(profile.GetProfileAccountInfo("", done));
    // Clears the dead session again before ann signs in anew.
    services::Backend().ForgetSession();

    SignInAs("ann");
    link->FailNext("sign-out");
    auth.OnLogoutEvent.Add(Note("event"));
    // The player is signed out locally, with the event and a success, even though the server could
    // not be told.
    SUCCEEDS(auth.Logout(done));
    EXPECT_THAT(TakeSteps(), ElementsAre("event", "done"));
    EXPECT_FALSE(auth.IsLogiledIn());
    EXPECT_EQ(profile.ProfileID(), "");
}

TEST_F(SignIn, WhoseSecondCallFailsLeavesTheEarlierSessionOrNone)
{
    auth.OnLoginEvent.Add(Note("event"));
    // The sign-in itself succeeds and the login fails at its second step, when the client may
    // already hold a new session.
    link->FailNext("GetPostAuthData");
    ERROR_OF(auth.LoginWithDevice(done));
    EXPECT_FALSE(auth.IsLogiledIn() || Credential::Exist());
    // The failed login reaches its caller, but the login event is not raised.
    EXPECT_THAT(TakeSteps(), ElementsAre("done"));

    const std::string ann = SignInAs("ann");
    link->FailNext("GetPostAuthData");
    ERROR_OF(auth.LoginWithDevice(done));
    EXPECT_EQ(profile.ProfileID(), ann);
    // Asks the server as well: keeping the local profile is not enough if requests were already
    // sent under the device's session.
    EXPECT_EQ(CallerID(), ann);

    link->FailNext("GetPostAuthData");
    auth.LoginWithDevice(nullptr);
    // Called without settling first, so the sign-out overtakes the failing login. Falling back to
    // ann's session at that point would undo the sign-out.
    auth.Logout(nullptr);
    Settle();
    EXPECT_FALSE(auth.IsLogiledIn()) << "a session that was signed out must not come back";
}

TEST_F(SignIn, OfTwoAtOnceTheLaterToEndHoldsBothProfileAndSession)
{
    // Stops the device login between its two calls, which lets ann's whole login run in the
    // meantime.
    link->HoldNext("GetPostAuthData");
    auth.LoginWithDevice(nullptr);
    Settle();
    const std::string ann = SignInAs("ann");
    ReleaseReplies();
    EXPECT_NE(profile.ProfileID(), ann);
    // The device login ends last and wins. Profile and session must both be its own; one from each
    // login would send requests for the wrong player.
    EXPECT_EQ(CallerID(), profile.ProfileID());
}

TEST_F(SignIn, RegistrationSignsNobodyIn)
{
    const VornMailLoginRequest mail{"bo@example.org", "open sesame"};
    // Fails because the account does not exist yet; the same request succeeds at the end of the
    // test.
    ERROR_OF(auth.LoginWithMailAndPassword(mail, done));
    const auto bo = RESULT_OF(
        BaseAuthResult, auth.RegisterWithMailAndPassword({mail.Mail, mail.Password, "Bo"}, done));
    EXPECT_FALSE(auth.IsLogiledIn() || Credential::Exist());

    const std::string ann = SignInAs("ann");
    SUCCEEDS(auth.RegisterWithMailAndPassword({"cy@example.org", mail.Password, "Cy"}, done));
    // Registering another account while signed in leaves the current session alone.
    EXPECT_EQ(CallerID(), ann);

    const auto login = RESULT_OF(VornLoginResult, auth.LoginWithMailAndPassword(mail, done));
    // The registration created the account, so its first login does not count as new.
    EXPECT_FALSE(login.IsNew);
    EXPECT_EQ(login.ProfileID, bo.ProfileID);
    EXPECT_EQ(profile.DisplayName(), "Bo");
}

TEST_F(SignIn, ADeletedAccountIsGone)
{
    const std::string ann = SignInAs("ann");
    SUCCEEDS(profile.DeleteAccount(done));
    auth.Logout(nullptr);
    // The same name leads to a fresh profile, as the old account can no longer be found.
    EXPECT_NE(SignInAs("ann"), ann);
}

/// A server for which every outside provider vouches for anyone.
class Providers : public SignIn {
protected:
    struct Trusting : server::IdentityVerifier {
        std::optional<std::string> Verify(const services::SignInRequest& request) override
        {
            // Answers with the secret itself, so a repeated secret leads to the same account again
            // and a repeated login is not new.
            return request.Secret;
        }
    };

    static server::Settings TrustingSettings()
    {
        using enum services::SignInKind;
        server::Settings settings;
        settings.accounts.passwordCost = server::PasswordCost::Cheap;
        for (const auto kind : {GOOGLE, FACEBOOK, STEAM, APPLE, OPEN_ID, PLAYSTATION}) {
            settings.accounts.verifiers[kind] = std::make_shared<Trusting>();
        }
        return settings;
    }

    // The server member is already constructed when SetUp runs, so its URL is ready. No test has
    // signed in yet, so their requests go through this link.
    void SetUp() override { link = &support::BackendLink::Install(server.URL()); }

    server::Server server{TrustingSettings()};
};

TEST_F(Providers, AutoLoginRepeatsTheLastSignInOfEveryKind)
{
    // The password login in the table needs an existing account, while the other kinds create
    // theirs on first use.
    SUCCEEDS(auth.RegisterWithMailAndPassword({"bo@example.org", "open sesame", "Bo"}, done));
    const std::string secret(64, 'x');
    // Pairs the kind's name, as it must appear in the request, with the login that sends it.
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"DEVICE_ID", [&] { auth.LoginWithDevice(nullptr); }},
        {"CUSTOM_ID", [&] { auth.LoginWithCustomID(secret, nullptr); }},
        {"PASSWORD",
         [&] {
             auth.LoginWithMailAndPassword({"bo@example.org", "open sesame"}, nullptr);
         }},
        {"GOOGLE", [&] { auth.LoginWithGoolge(secret, nullptr); }},
        {"FACEBOOK", [&] { auth.LoginWithFacebook(secret, nullptr); }},
        {"STEAM", [&] { auth.LoginWithSteam(secret, nullptr); }},
        {"APPLE", [&] { auth.LoginWithApple(secret, nullptr); }},
        {"OPEN_ID", [&] { auth.LoginWithOpenID("connection", secret, nullptr); }},
        {"PLAYSTATION",
         [&] {
             auth.LoginWithPlaystation({secret, 7, "back"}, nullptr);
         }},
    };
    for (const auto& [kind, signIn] : kinds) {
        SCOPED_TRACE(kind);
        signIn();
        Settle();
        // Copied here because the automatic logins below send further requests.
        const std::string request = link->Sent("sign-in").back();
        EXPECT_THAT(request, testing::HasSubstr(kind));

        // A failed automatic login must keep the credential, or the second attempt would have
        // nothing to repeat.
        link->FailNext("sign-in");
        ERROR_OF(auth.AutoLogin(done));
        EXPECT_FALSE(RESULT_OF(VornLoginResult, auth.AutoLogin(done)).IsNew);
        // The whole request is compared, so each value that the first login sent must have been
        // stored, not just its kind.
        EXPECT_EQ(link->Sent("sign-in").back(), request);
    }
}

TEST_F(Providers, LinksReachTheProfileAfterTheCallback)
{
    SignInAs("ann");
    profile.OnLinkedAccountInfoChanged.Add(Note("event"));
    link->FailNext("link");
    ERROR_OF(auth.LinkAppleAccount("a", done));
    SUCCEEDS(auth.LinkSteamAccount("s", done));
    // The failed link gives a callback without an event; the successful one gives both, callback
    // first.
    EXPECT_THAT(TakeSteps(), ElementsAre("done", "done", "event"));

    // Compares the cached links with a fresh answer from the server. Flags left out of the
    // argument are false, so a link that should be gone is noticed too.
    const auto expectLinks = [&](AccountLinkedInfo links) {
        EXPECT_EQ(profile.LinkedAccounts(), links);
        EXPECT_EQ(
            RESULT_OF(VornGetAccountLinkedInfoResult, profile.GetAccountLinkedInfo(done)).Info,
            links);
    };
    SUCCEEDS(auth.LinkGoogleAccount("g", done));
    // The Steam link is still there from the start of the test.
    expectLinks({.GoogleLinked = true, .SteamLinked = true});
    SUCCEEDS(auth.LinkAppleAccount("a", done));
    SUCCEEDS(auth.UnlinkSteamAccount(done));
    expectLinks({.AppleLinked = true, .GoogleLinked = true});
    SUCCEEDS(auth.LinkFacebookAccount("f", done));
    SUCCEEDS(auth.UnlinkGoogleAccount(done));
    expectLinks({.FacebookLinked = true, .AppleLinked = true});
    SUCCEEDS(auth.UnlinkFacebookAccount(done));
    SUCCEEDS(auth.UnlinkAppleAccount(done));
    expectLinks({});
}

}  // namespace
}  // namespace vorn
