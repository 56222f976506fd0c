/*
 * Drives a test server through its HTTP endpoints as many different callers, and checks what each
 * sign-in, registration, recovery or ban hands out, refuses and leaves in the database. Callers
 * differ by loopback address, which lets a test fill the limit of one network address, of one mail
 * address or of one device proof apart from the others. Time passes only where a test moves the
 * clock, so windows and lifetimes end without waiting. Tests that need a mailer, a verifier or a
 * proxy put it into the settings before they make their first caller.
 */
#include <mutex>
#include <regex>

#include "server/fixture.h"
#include "server/rules/accounts/throttle.h"
#include "server/sql/sql_connection.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/friends/functions.h"
#include "vorn/core/records/profile/functions.h"
#include "vorn/core/records/title/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using services::SignInKind;

// In lower case, since tests also sign in with capitals in the address and expect the recovery
// mail to go to exactly this spelling.
constexpr char kMail[] = "ada@example.org";
constexpr char kPassword[] = "correct horse";

// Fills the request by position, so the order of its first three fields matters here.
services::SignInRequest ByPassword(const std::string& password, const std::string& mail = kMail)
{
    return {SignInKind::PASSWORD, mail, password};
}

// Goes with Ada's address in every case, because it builds on the default of ByPassword.
services::SignInRequest WithProof(const std::string& password, const std::string& proof)
{
    services::SignInRequest request = ByPassword(password);
    request.DeviceProof = proof;
    return request;
}

/// Vouches for the tickets "ticket of NAME".
class TicketVerifier : public IdentityVerifier {
    // The whole ticket becomes the identity, so "ticket of ada" and "ticket of bob" are two
    // different people, while "forged" is nobody.
    std::optional<std::string> Verify(const services::SignInRequest& request) override
    {
        if (!request.Secret.starts_with("ticket of ")) return std::nullopt;
        return request.Secret;
    }
};

// Keeps mails in memory and reports each as sent, so that a test can count them and follow their
// links.
class Outbox : public Mailer {
public:
    base::Result<> Send(const Mail& mail) override
    {
        sent.push_back(mail);
        return {};
    }

    // Needs at least one mail in the box. It returns path and query without a host, ready to be
    // posted to the test server, or an empty string when the newest mail holds no link. The match
    // points into the stored mail, so its text is copied out before returning.
    std::string LastLink() const
    {
        std::smatch link;
        std::regex_search(sent.back().text, link, std::regex(R"(/recover\?token=\w+)"));
        return link.str();
    }

    // In order of sending, with the newest at the back. The test and the settings share one
    // Outbox, so mails show up here as the server sends them.
    std::vector<Mail> sent;
};

// Sets up the callers for the tests below. A refusal depends on which counts are already full, so
// the number of tries and the machine they come from are part of what each test checks.
class Accounts : public ServerTest {
protected:
    // Works once per test unless the account is deleted in between, as the address is then taken.
    // It uses up one registration of the default network address, and it counts as showing the
    // password from there, which the tests on registration and recovery limits rely on.
    ApiPlayer Register()
    {
        ApiPlayer player(URL());
        player.Adopt(player.Do(endpoints::kRegister, {kMail, kPassword, "Ada"}));
        return player;
    }

    // Asks for the caller's own account; any error at all counts as having no session.
    static bool HasSession(ApiPlayer& player) { return !player.Try(endpoints::kGetAccount).error; }

    /// A caller on another machine, told apart by its network address (127.0.0.N).
    ApiPlayer Stranger(int machine)
    {
        ApiPlayer stranger(URL());
        stranger.http.ComeFrom(fmt::format("127.0.0.{}", machine));
        return stranger;
    }

    /// "signed in", or why the sign-in from that machine was refused.
    std::string Answer(int machine, const services::SignInRequest& request)
    {
        // Each call makes a new caller without a session, so only the network address ties one
        // answer to the next.
        const auto outcome = Stranger(machine).Try(endpoints::kSignIn, request);
        return outcome.error ? outcome.error->Message : "signed in";
    }

    /// Guesses the password from as many machines as it takes to fill the account's ceiling.
    void GuessFromEverywhere(int guesses = 0)
    {
        // The argument is the number of wrong guesses already on the account's count. Each machine
        // stops at its own limit, so that every guess reaches the account instead of being turned
        // away earlier. With limits of 5 per machine and 20 per account, and 5 guesses already
        // made, machines 3, 4 and 5 would make the other 15. Counting starts at 3 because tests
        // give machine 2 a part of its own.
        for (int machine = 3; guesses < kSignInsByMail.tries; ++machine) {
            ApiPlayer guesser = Stranger(machine);
            for (int i = 0; i < kSignInsByMailAndPeer.tries && guesses < kSignInsByMail.tries;
                 ++i) {
                guesser.Refusal(endpoints::kSignIn, ByPassword("guess"));
                ++guesses;
            }
        }
    }
};
RUN_ON_EACH_DATABASE(Accounts);

TEST_P(Accounts, AnIDCreatesItsAccountOnceAndBringsWhatWasAskedFor)
{
    ApiPlayer player(URL());
    const auto first =
        player.Do(endpoints::kSignIn, {.Kind = SignInKind::DEVICE_ID, .Secret = "id"});
    // The first sign-in asks for nothing, so nothing may come preloaded.
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_THAT(first.Session.PlayerID, testing::MatchesRegex("[0-9A-F]{16}"));
    EXPECT_EQ(first.Preloaded, services::Preloaded{});
    player.Adopt(first);
    player.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = "[]"});
    Buy(player, "street_tyres", 200);

    const auto again =
        player.Do(endpoints::kSignIn, {.Kind = SignInKind::DEVICE_ID,
                                       .Secret = "id",
                                       .Preload = {true, true, true, true, true, true}});
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.Preloaded.Account->PlayerID, player.id);
    EXPECT_EQ(again.Preloaded.Data.at("Cars").Value, "[]");
    EXPECT_EQ(again.Preloaded.Inventory.size(), 1u);
    // A new player starts with 1000, and the tyres took 200 of it.
    EXPECT_EQ(again.Preloaded.Currencies.Balances.at("CR"), 800);
    EXPECT_EQ(again.Preloaded.Currencies.Recharges.at("EN").Max, 5);
    EXPECT_TRUE(again.Preloaded.TitleData.contains("VornChatData"));
    EXPECT_NE(SignIn("id").id, player.id) << "a custom id is not a device id";

    clock.Advance(std::chrono::days(30));
    // Nobody signed out: the session has ended by age alone.
    EXPECT_EQ(player.Refusal(endpoints::kGetAccount).FabCode, services::BackendCode::kNotSignedIn);
}

TEST_P(Accounts, RegistrationChecksItsInputAndAGeneratedNameNeverReplacesOne)
{
    ApiPlayer ada = Register();
    // Each row has a fault of its own: another spelling of Ada's address, text without an @, line
    // breaks that would add a header to a mail, a short password, a name of 33 characters. Only a
    // refusal is asked for, so a second fault in a row would hide whether the first is noticed.
    for (const services::RegisterRequest& bad :
         std::vector<services::RegisterRequest>{{" ADA@example.org", kPassword},
                                                {"nobody", kPassword},
                                                {"a@b.c\r\nBcc: x", kPassword},
                                                {"a@b.c", "short"},
                                                {"a@b.c", kPassword, std::string(33, 'x')}}) {
        EXPECT_TRUE(ada.Try(endpoints::kRegister, bad).error) << bad.Mail;
    }
    // Claims a new account even when Ada sends it, so that only the name she already has can keep
    // a generated one away.
    const vorn::FunctionPostLoginRequest generate{
        .NewlyCreated = true, .AuthGenerateName = true, .RandomNamePrefix = "Racer#"};
    EXPECT_EQ(ada.Do(functions::PostAuthMethod, generate).DisplayName, "Ada");

    ApiPlayer nameless = SignIn("nameless");
    const std::string name = nameless.Do(functions::PostAuthMethod, generate).DisplayName;
    EXPECT_THAT(name, testing::MatchesRegex("Racer#[0-9]{4}"));
    // Ada looks the other player up, which shows that the generated name was stored and not just
    // returned.
    EXPECT_EQ(ada.Do(endpoints::kGetAccount, {nameless.id}).DisplayName, name);
}

TEST_P(Accounts, RegistrationCannotBeUsedToTryAddressesWithoutEnd)
{
    ApiPlayer ada = Register();
    // The address is taken, so every one of these registrations fails, and failing must still use
    // up a try.
    const auto refusal = [&] {
        return ada.Refusal(endpoints::kRegister, {kMail, kPassword}).Message;
    };
    // Starts at 1 because Register has used the first try. With a limit of 10 the loop would make
    // 9 more, and the eleventh would be stopped.
    for (int tries = 1; tries < kRegistrationsByPeer.tries; ++tries) {
        ASSERT_THAT(refusal(), HasSubstr("already has an account"));
    }
    EXPECT_THAT(refusal(), HasSubstr("Too many attempts"));
    clock.Advance(kRegistrationsByPeer.window);
    // Needs a fresh address: the old one would be refused as taken, whatever the limit says.
    EXPECT_FALSE(ada.Try(endpoints::kRegister, {"bo@example.org", kPassword}).error);
}

TEST_P(Accounts, WrongPasswordsLockAnAddressForAWhile)
{
    ApiPlayer ada = Register();
    // The answer for an address without an account is the yardstick for the loop below. A wrong
    // password has to read the same, or the message would tell who has an account.
    const std::string unknown =
        ada.Refusal(endpoints::kSignIn, ByPassword(kPassword, "bob@example.org")).Message;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ada.Refusal(endpoints::kSignIn, ByPassword("guess")).Message, unknown);
    }
    // Even the right password is refused now, so a guesser cannot learn that he has found it.
    EXPECT_THAT(ada.Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("Too many"));
    clock.Advance(15min);
    // Sixty correct sign-ins in a row show that success uses up no tries, and the capitals show
    // that spelling does not lead to another account.
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(
            ada.Do(endpoints::kSignIn, ByPassword(kPassword, "Ada@Example.org")).Session.PlayerID,
            ada.id);
    }

    // One guess at each of fifty addresses leaves every mail address far from its limit and fills
    // only the count of the network address.
    for (int i = 0; i < 50; ++i) {
        ada.Refusal(endpoints::kSignIn, ByPassword("guess", fmt::format("user{}@example.org", i)));
    }
    EXPECT_THAT(ada.Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("Too many"));
}

TEST_P(Accounts, AGuesserElsewhereLocksOutOnlyHimselfUntilTheAccountsCeiling)
{
    ApiPlayer ada = Register();
    ApiPlayer guesser = Stranger(2);
    for (int i = 0; i < kSignInsByMailAndPeer.tries; ++i) {
        ASSERT_THAT(guesser.Refusal(endpoints::kSignIn, ByPassword("guess")).Message,
                    HasSubstr("Wrong mail address"));
    }
    EXPECT_THAT(guesser.Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("Too many"));
    // Ada's success must leave the guesser's tries on the account's count, which is why the next
    // step passes them on as already made.
    EXPECT_EQ(ada.Do(endpoints::kSignIn, ByPassword(kPassword)).Session.PlayerID, ada.id);

    // Spread over many machines, the guesses still meet the account's own ceiling.
    GuessFromEverywhere(kSignInsByMailAndPeer.tries);
    // This machine has made no wrong guess, so it is the account's own count that turns it away.
    EXPECT_THAT(Stranger(250).Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("Too many"));
    // The owner's own machine has shown the password before, so the ceiling leaves it alone.
    EXPECT_EQ(ada.Do(endpoints::kSignIn, ByPassword(kPassword)).Session.PlayerID, ada.id);
    clock.Advance(kSignInsByMail.window);
    // Once the window has passed, a machine that never showed the password before gets in with it.
    EXPECT_EQ(Stranger(250).Do(endpoints::kSignIn, ByPassword(kPassword)).Session.PlayerID, ada.id);

    // A machine is trusted only for a while after the password was last shown from it.
    clock.Advance(kProvenNetworkLifetime);
    // Counts from zero again, since the earlier guesses have left their window.
    GuessFromEverywhere();
    EXPECT_THAT(ada.Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("Too many"));
}

TEST_P(Accounts, OnlyATrustedProxyNamesTheClientWhoseTriesCount)
{
    settings.listen.trustedProxies = {"127.0.0.2"};
    // The server sees the loopback address as its peer, and the header names someone else. Only
    // for machine 2 may the header count.
    const auto via = [&](int machine, const std::string& forwardedFor) {
        ApiPlayer caller = Stranger(machine);
        caller.http.AddHeader("X-Forwarded-For: " + forwardedFor);
        return caller;
    };
    ApiPlayer ada = via(2, "198.51.100.7");
    ada.Adopt(ada.Do(endpoints::kRegister, {kMail, kPassword, "Ada"}));

    // A peer that is no proxy names another address with every guess, and the owner's too.
    std::vector<std::string> answers;
    for (int i = 0; i < 8; ++i) {
        const std::string named = i % 2 ? "198.51.100.7" : fmt::format("203.0.113.{}", i);
        answers.push_back(via(3, named).Refusal(endpoints::kSignIn, ByPassword("guess")).Message);
    }
    // All eight guesses count against machine 3, so five are answered as wrong and three are
    // stopped. Had the header been believed, four would have gone to the owner's address and one
    // to each of the others, and none would have been stopped.
    EXPECT_THAT(answers, testing::Contains(HasSubstr("Too many")).Times(3));
    EXPECT_EQ(ada.Do(endpoints::kSignIn, ByPassword(kPassword)).Session.PlayerID, ada.id);

    // Through the proxy, each client counts apart from the others.
    for (int i = 0; i < kSignInsByMailAndPeer.tries; ++i) {
        // Each pass makes a new connection, so the tries add up only through the address in the
        // header.
        via(2, "203.0.113.5").Refusal(endpoints::kSignIn, ByPassword("guess"));
    }
    EXPECT_THAT(via(2, "203.0.113.5").Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("Too many"));
    // This client has never shown the password, so the account's count must still have room. It
    // holds the guesses from machine 3 and those of the client before.
    EXPECT_EQ(via(2, "203.0.113.6").Do(endpoints::kSignIn, ByPassword(kPassword)).Session.PlayerID,
              ada.id);
}

TEST_P(Accounts, TheOwnersDeviceSignsInWhileStrangersKeepTheCeilingFull)
{
    ApiPlayer phone = Stranger(2);
    const auto registered = phone.Do(endpoints::kRegister, {kMail, kPassword, "Ada"});
    phone.Adopt(registered);
    const std::string proof = registered.DeviceProof;
    // The made-up proof below has the same length, so that it is not turned away for its shape.
    ASSERT_THAT(proof, testing::SizeIs(64));
    // Bob's proof is a real one, but belongs to another account.
    ApiPlayer bob(URL());
    const std::string bobsProof =
        bob.Do(endpoints::kRegister, {"bob@example.org", kPassword}).DeviceProof;

    // The phone has moved to a network that the password was never shown from.
    GuessFromEverywhere();
    // Shows that the ceiling is full; without this the sign-in with a proof would prove nothing.
    EXPECT_THAT(Answer(200, ByPassword(kPassword)), HasSubstr("Too many"));
    const auto moved = Stranger(201).Try(endpoints::kSignIn, WithProof(kPassword, proof));
    ASSERT_FALSE(moved.error);
    EXPECT_EQ(moved.value.Session.PlayerID, phone.id);
    // The device gets the proof it already has, so it need not replace what it keeps.
    EXPECT_EQ(moved.value.DeviceProof, proof);
    // Another account's proof, an invented one and a session token: none may open the way past the
    // ceiling.
    for (const std::string& other : {bobsProof, std::string(64, 'a'), phone.token}) {
        EXPECT_THAT(Answer(202, WithProof(kPassword, other)), HasSubstr("Too many")) << other;
    }

    // A proof that has been taken from the device lets its holder make only a few guesses.
    for (int i = 0; i < kSignInsByProof.tries; ++i) {
        // Every guess comes from a different machine, so only the proof's own count can fill. The
        // answer is "wrong" and not "too many" although the account's ceiling is full, which shows
        // that the proof still gets its holder a hearing.
        EXPECT_THAT(Answer(210 + i, WithProof("guess", proof)), HasSubstr("Wrong mail address"));
    }
    EXPECT_THAT(Answer(220, WithProof(kPassword, proof)), HasSubstr("Too many"));

    // One that the account has not shown for its whole lifetime is forgotten.
    clock.Advance(kDeviceProofLifetime);
    // Below the ceiling the right password is enough, so the ceiling has to be full again before
    // the old proof can be seen to fail.
    GuessFromEverywhere();
    EXPECT_THAT(Answer(230, WithProof(kPassword, proof)), HasSubstr("Too many"));
}

TEST_P(Accounts, AStrangerAtTheOwnersAddressLocksOutNeitherHerDeviceNorItsProof)
{
    ApiPlayer phone = Stranger(2);
    const auto registered = phone.Do(endpoints::kRegister, {kMail, kPassword, "Ada"});
    phone.Adopt(registered);
    const std::string proof = registered.DeviceProof;

    // Someone behind the same router guesses her password...
    for (int i = 0; i < kSignInsByMailAndPeer.tries; ++i) {
        // Same machine number as the phone, so both stand behind one network address.
        ASSERT_THAT(Answer(2, ByPassword("guess")), HasSubstr("Wrong mail address"));
    }
    EXPECT_THAT(Answer(2, ByPassword(kPassword)), HasSubstr("Too many"));
    // A sign-in with a proof is not held to the count that the neighbour has just filled.
    EXPECT_EQ(Answer(2, WithProof(kPassword, proof)), "signed in");
    // ...and her sign-in gives him none of his tries back.
    EXPECT_THAT(Answer(2, ByPassword(kPassword)), HasSubstr("Too many"));

    // Then everyone else's, until the whole address is stopped.
    for (int i = 0; i < kSignInsByPeer.tries; ++i) {
        // The answers go unchecked: the guesses made above may count toward the same limit, so the
        // last of these may already be refused.
        Answer(2, ByPassword("guess", fmt::format("user{}@example.org", i)));
    }
    // Nobody has guessed at Bob's address, so this refusal comes from the network address alone.
    EXPECT_THAT(Answer(2, ByPassword(kPassword, "bob@example.org")), HasSubstr("Too many"));
    EXPECT_EQ(Answer(2, WithProof(kPassword, proof)), "signed in");
}

TEST_P(Accounts, ABanOrANewPasswordTakesBackTheProofsOfEveryDevice)
{
    const auto outbox = std::make_shared<Outbox>();
    settings.accounts.mailer = outbox;
    ApiPlayer staff = SignInAs(Right::Operator);
    ApiPlayer phone = Stranger(2);
    const auto registered = phone.Do(endpoints::kRegister, {kMail, kPassword, "Ada"});
    phone.Adopt(registered);
    // A second device with a proof of its own, to show that the ban reaches more than the one that
    // registered.
    const std::string tablet =
        Stranger(150).Do(endpoints::kSignIn, ByPassword(kPassword)).DeviceProof;

    // The ban lasts two hours, and the clock then moves past it. What still fails afterwards is
    // the proof, not the player.
    staff.Do(functions::BanProfileMethod, {{phone.id}, "Jump start", 2});
    clock.Advance(2h);
    GuessFromEverywhere();
    EXPECT_THAT(Answer(200, WithProof(kPassword, registered.DeviceProof)), HasSubstr("Too many"));
    EXPECT_THAT(Answer(200, WithProof(kPassword, tablet)), HasSubstr("Too many"));

    // The game is given a new proof at its next sign-in, which a new password takes back too.
    clock.Advance(kSignInsByMail.window);
    // With the ceiling empty again the password alone suffices. The old proof does no harm, and a
    // new one comes back in its place.
    const std::string renewed =
        Stranger(201).Do(endpoints::kSignIn, WithProof(kPassword, tablet)).DeviceProof;
    EXPECT_NE(renewed, tablet);
    phone.Do(endpoints::kSendRecoveryMail, {kMail});
    // In a form body a plus sign stands for a space, so the password becomes "new and better".
    EXPECT_EQ(phone.http.Post(outbox->LastLink(), "password=new+and+better").status, 200);
    GuessFromEverywhere();
    // The password is the new, correct one, so only the withdrawn proof can be the reason for the
    // refusal.
    EXPECT_THAT(Answer(202, WithProof("new and better", renewed)), HasSubstr("Too many"));
}

TEST_P(Accounts, SigningOutEndsThatSessionAndNoOther)
{
    ApiPlayer ada = Register();
    ApiPlayer other(URL());
    other.Adopt(other.Do(endpoints::kSignIn, ByPassword(kPassword)));
    ada.Do(endpoints::kSignOut);
    EXPECT_FALSE(HasSession(ada));
    EXPECT_TRUE(HasSession(other));
    // A second sign-out is refused like any other call without a session.
    EXPECT_EQ(ada.Refusal(endpoints::kSignOut).FabCode, services::BackendCode::kNotSignedIn);
    // Two sessions were opened, by registering and by signing in. One row left means that signing
    // out removes the row.
    EXPECT_EQ(SqlConnection::Open(settings.database)
                  ->Count("SELECT COUNT(*) FROM tokens WHERE purpose = 'Session'"),
              1);
}

TEST_P(Accounts, SecretsAreStoredOnlyAsHashes)
{
    ApiPlayer ada(URL());
    const auto registered = ada.Do(endpoints::kRegister, {kMail, kPassword, "Ada"});
    ada.Adopt(registered);
    SignIn("a custom id");
    const auto sql = SqlConnection::Open(settings.database);
    // Joins all the rows into one text, so that each secret needs a single search. A new table or
    // column that holds secrets has to be added to this query to be covered.
    const std::string stored = fmt::to_string(
        fmt::join(sql->All<std::string>(
                      "SELECT identity || password_hash FROM credentials UNION SELECT hash FROM "
                      "tokens UNION SELECT network FROM proven_networks UNION SELECT subject "
                      "FROM attempts"),
                  " "));
    // Also proves that the query found something, since the searches below would all pass on an
    // empty text.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
    // An address is too easy to guess for a hash of its own; its hash takes a key of the server.
    for (const std::string& secret :
         {ada.token, std::string(kPassword), std::string("a custom id"), registered.DeviceProof,
          HashSecret(registered.DeviceProof), std::string("127.0.0.1"), HashSecret("127.0.0.1")}) {
        // Two of these are hashes themselves. Finding one would mean that the proof or the address
        // is stored under HashSecret alone.
        EXPECT_THAT(stored, testing::Not(HasSubstr(secret)));
    }
}

TEST_P(Accounts, AProviderIsBelievedOnlyThroughItsVerifier)
{
    // Only this kind gets a verifier, and the loop below goes through kinds that have none.
    settings.accounts.verifiers[SignInKind::STEAM] = std::make_shared<TicketVerifier>();
    ApiPlayer ada = Register();
    using enum SignInKind;
    for (const auto kind : {NONE, GOOGLE, FACEBOOK, APPLE, OPEN_ID, PLAYSTATION}) {
        // Sends a ticket that the verifier would accept, so that the missing verifier is the only
        // reason to refuse.
        EXPECT_TRUE(ada.Try(endpoints::kSignIn, {.Kind = kind, .Secret = "ticket of ada"}).error);
        EXPECT_TRUE(ada.Try(endpoints::kLink, {kind, "ticket of ada"}).error);
    }
    EXPECT_TRUE(ada.Try(endpoints::kSignIn, {.Kind = STEAM, .Secret = "forged"}).error);

    ApiPlayer bob(URL());
    bob.Adopt(bob.Do(endpoints::kSignIn, {.Kind = STEAM, .Secret = "ticket of bob"}));
    // Without this link Bob could never sign in again. Ada may remove hers further down because
    // she has a password as well.
    EXPECT_THAT(bob.Refusal(endpoints::kUnlink, {STEAM}).Message, HasSubstr("only way"));
    EXPECT_THAT(ada.Refusal(endpoints::kLink, {STEAM, "ticket of bob"}).Message,
                HasSubstr("another player"));

    ada.Do(endpoints::kLink, {STEAM, "ticket of ada"});
    EXPECT_EQ(
        ada.Do(endpoints::kSignIn, {.Kind = STEAM, .Secret = "ticket of ada"}).Session.PlayerID,
        ada.id);
    EXPECT_THAT(ada.Do(endpoints::kGetAccount).Links, ElementsAre(STEAM));
    // Bob sees Ada's account, but not how she signs in.
    EXPECT_THAT(bob.Do(endpoints::kGetAccount, {ada.id}).Links, IsEmpty());
    ada.Do(endpoints::kUnlink, {STEAM});
    EXPECT_THAT(ada.Do(endpoints::kGetAccount).Links, IsEmpty());
}

TEST_P(Accounts, RecoveryFailsAndSaysSoWithoutAMailer)
{
    EXPECT_THAT(Register().Refusal(endpoints::kSendRecoveryMail, {kMail}).Message,
                HasSubstr("cannot send mail"));
}

TEST_P(Accounts, ARecoveryLinkSetsAPasswordOnceAndEndsAllSessions)
{
    const auto outbox = std::make_shared<Outbox>();
    settings.accounts.mailer = outbox;
    ApiPlayer ada = Register();
    // The request succeeds although no mail goes out, so the answer does not tell whether the
    // address has an account.
    ada.Do(endpoints::kSendRecoveryMail, {"nobody@example.org"});
    EXPECT_THAT(outbox->sent, IsEmpty());

    ada.Do(endpoints::kSendRecoveryMail, {kMail});
    // A link is dead once a full hour has passed.
    clock.Advance(1h);
    EXPECT_EQ(ada.http.Post(outbox->LastLink(), "password=too+late").status, 400);

    ada.Do(endpoints::kSendRecoveryMail, {kMail});
    const std::string link = outbox->LastLink();
    EXPECT_EQ(outbox->sent.back().to, kMail);
    // The form names no action, so a browser posts it back to the page's own address, with the
    // token still in it.
    EXPECT_THAT(ada.http.Get(link).body, HasSubstr("<form method=\"post\" >"));
    // A session token is a valid token, but not for this purpose.
    EXPECT_EQ(ada.http.Post("/recover?token=" + ada.token, "password=by+a+session").status, 400);
    ApiPlayer phone = Stranger(240);
    // A password that is refused must not use up the link, because the next line needs it again.
    EXPECT_EQ(phone.http.Post(link, "password=abc").status, 400);
    // Decodes to "new & better": the plus signs are spaces and %26 is the ampersand.
    EXPECT_EQ(phone.http.Post(link, "password=new+%26+better").status, 200);
    EXPECT_EQ(phone.http.Post(link, "password=once+more").status, 400);

    EXPECT_FALSE(HasSession(ada));
    EXPECT_TRUE(ada.Try(endpoints::kSignIn, ByPassword(kPassword)).error);
    EXPECT_EQ(ada.Do(endpoints::kSignIn, ByPassword("new & better")).Session.PlayerID, ada.id);

    // Where the new password was set counts as the owner's own machine.
    GuessFromEverywhere();
    EXPECT_EQ(phone.Do(endpoints::kSignIn, ByPassword("new & better")).Session.PlayerID, ada.id);
}

TEST_P(Accounts, OthersCannotUseUpTheOwnersRecoveryMails)
{
    const auto outbox = std::make_shared<Outbox>();
    settings.accounts.mailer = outbox;
    ApiPlayer ada = Register();
    ApiPlayer stranger = Stranger(2);
    for (int i = 0; i < kRecoveriesByMailAndPeer.tries; ++i) {
        stranger.Do(endpoints::kSendRecoveryMail, {kMail});
    }
    EXPECT_THAT(stranger.Refusal(endpoints::kSendRecoveryMail, {kMail}).Message,
                HasSubstr("Too many"));
    // Ada asks from another network address, so the share that the stranger has used up is not
    // hers.
    ada.Do(endpoints::kSendRecoveryMail, {kMail});
    EXPECT_EQ(std::ssize(outbox->sent), kRecoveriesByMailAndPeer.tries + 1);

    // However many machines ask, strangers get no more than the mailbox's ceiling sent to it...
    const auto fromStrangers = [&] { return std::ssize(outbox->sent) - 1; };
    // One request per machine keeps each far from its own limit. The loop ends because every
    // request adds a mail.
    for (int machine = 3; fromStrangers() < kRecoveriesByMail.tries; ++machine) {
        Stranger(machine).Do(endpoints::kSendRecoveryMail, {kMail});
    }
    EXPECT_THAT(Stranger(250).Refusal(endpoints::kSendRecoveryMail, {kMail}).Message,
                HasSubstr("Too many"));
    // Ada's first mail has taken no place under the ceiling, or the strangers would have been
    // stopped one short of it.
    EXPECT_EQ(fromStrangers(), kRecoveriesByMail.tries);

    // ...while the owner, asking from where she has shown her password, still gets hers.
    ada.Do(endpoints::kSendRecoveryMail, {kMail});
    // All the mails the strangers could get, and Ada's two.
    EXPECT_EQ(std::ssize(outbox->sent), kRecoveriesByMail.tries + 2);
}

TEST_P(Accounts, ABanShutsAPlayerOutUntilItEndsOrIsRevoked)
{
    ApiPlayer staff = SignInAs(Right::Operator);
    ApiPlayer ada = Register();
    staff.Do(functions::BanProfileMethod, {{ada.id}, "Jump start", 2});
    EXPECT_FALSE(HasSession(ada));
    // The test clock stands at noon when the two hours begin.
    EXPECT_THAT(ada.Refusal(endpoints::kSignIn, ByPassword(kPassword)).Message,
                HasSubstr("until 2025-06-02 14:00 UTC: Jump start"));
    clock.Advance(2h);
    ada.Do(endpoints::kSignIn, ByPassword(kPassword));

    // Zero hours means a ban without an end, which is why it is still active twenty days later.
    const auto forGood = staff.Do(functions::BanProfileMethod, {{ada.id}, "", 0});
    clock.Advance(std::chrono::days(20));
    // The list keeps the ban that has run out, ahead of the one still in force.
    EXPECT_THAT(
        Each(staff.Do(functions::GetProfileBansMethod, {ada.id}).BanList, &vorn::BanDetail::Active),
        ElementsAre(false, true));
    staff.Do(functions::RevokeBanProfileMethod, {.BanID = forGood.BanId});
    ada.Do(endpoints::kSignIn, ByPassword(kPassword));
}

TEST_P(Accounts, DeletingOneLeavesNothingOfItAndHandsItsClanOn)
{
    ApiPlayer ada = Register();
    ApiPlayer bob = SignIn("bob");
    const std::string clan =
        ada.Do(functions::CreateClanMethod, {.DisplayName = "Night Shift"}).ClanID;
    bob.Do(functions::JoinToClanMethod, {.ClanID = clan});
    ada.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = "[]"});
    ada.Do(functions::SendFriendRequestMethod, {.FriendProfileID = bob.id});
    ada.Do(functions::SendMessageToChatMethod, {.ChatID = "en", .MessageBody = "Bye"});
    // The chat of two players is named by both ids, the smaller first, so that either side arrives
    // at the same name.
    bob.Do(functions::SendMessageToChatMethod,
           {.ChatID = std::min(ada.id, bob.id) + std::max(ada.id, bob.id), .MessageBody = "Stay"});
    Buy(ada, "street_tyres", 200);

    ada.Do(functions::DeleteAccountMethod);

    EXPECT_FALSE(HasSession(ada));
    // Counts cannot be negative, so a sum of 0 means that each one is 0. Most tables are counted
    // whole, so Bob must own no rows in them for this to hold. Scores and data usage are narrowed
    // to Ada ($1), and the clan's own chat ($2) is left out. Bob's message to Ada has to go too.
    EXPECT_EQ(SqlConnection::Open(settings.database)
                  ->Count("SELECT (SELECT COUNT(*) FROM owner_data) + (SELECT COUNT(*) FROM items) "
                          "+ (SELECT COUNT(*) FROM balances) "
                          "+ (SELECT COUNT(*) FROM friends) + (SELECT COUNT(*) FROM dialogs) + "
                          "(SELECT COUNT(*) FROM messages WHERE chat_id <> $2) "
                          "+ (SELECT COUNT(*) FROM scores WHERE owner_id = $1) "
                          "+ (SELECT COUNT(*) FROM data_usage WHERE owner_id = $1)",
                          ada.id, clan),
              0);
    // Bob had merely joined; with the founder gone he runs the clan.
    EXPECT_EQ(bob.Do(functions::PostAuthMethod).ClanRoleID, "admins");
    // The mail address is free again, but the new account is not the old one come back.
    EXPECT_NE(Register().id, ada.id);
}

TEST_P(Accounts, NobodyIsGivenTheServersOwnTitleKeys)
{
    const std::vector<std::string> keys{"VornFunctionsMasterKey", "VornFunctionsURLKey",
                                        "VornStorageConnectionString"};
    for (const std::string& key : keys) {
        // Puts the keys there first, so that their absence below is the server's doing.
        EditTitle("title/" + key + ".json", "", "{}");
    }
    ApiPlayer staff = SignInAs(Right::Operator);
    const auto all = staff.Do(functions::GetAllTitleDataMethod).Data;
    const auto preloaded =
        staff
            .Do(endpoints::kSignIn,
                {.Kind = SignInKind::CUSTOM_ID, .Secret = "x", .Preload = {.TitleData = true}})
            .Preloaded;
    // As both answers are equal, looking for the keys in one of them covers the other.
    EXPECT_EQ(preloaded.TitleData, all);
    // An ordinary key can be read by name, so the refusals below concern the keys and not the
    // method.
    EXPECT_EQ(staff.Do(functions::GetTitleDataByKeyMethod, {.Key = "MessageOfTheDay"}).RawData,
              all.at("MessageOfTheDay"));
    for (const std::string& key : keys) {
        EXPECT_FALSE(all.contains(key));
        // The error is the one for data not found, even for an operator.
        EXPECT_EQ(staff.Refused(functions::GetTitleDataByKeyMethod, {.Key = key}),
                  ErrorCode::TITLE_DATA_NOT_FOUND);
    }
}

}  // namespace
}  // namespace server
