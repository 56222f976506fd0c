/*
 * Signs players in, registers them by mail, and links or unlinks further ways into an account.
 * Each way in ends in OpenSession, which checks for bans, issues the session token and loads the
 * data asked for. Password sign-ins run in two write transactions with the password check between
 * them: the first counts the try, the second gives it back and opens the session. Other kinds are
 * reduced to a hashed identity by ProvenIdentity, and an unknown identity gets a new account.
 * Tokens are stored only as hashes, so the reply is the one place where a new one appears in full.
 */
#include <algorithm>

#include "server/rules/account_settings.h"
#include "server/rules/accounts/mail_and_password.h"
#include "server/rules/accounts/throttle.h"
#include "server/rules/call.h"
#include "server/rules/common/ids.h"
#include "server/rules/common/owner_data.h"
#include "server/rules/common/player_text.h"
#include "server/rules/economy/items.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/statistics.h"
#include "server/security/network_of.h"
#include "server/security/secrets.h"
#include "server/store/bans.h"
#include "server/store/credentials.h"

namespace server {
namespace {

using services::SignInKind;
using services::SignInReply;
using services::SignInRequest;

constexpr int kMaxSessions = 20;
// Shared by an unknown address, a wrong password and a credential that changed during the sign-in,
// so the reply does not tell them apart.
constexpr char kWrongPassword[] = "Wrong mail address or password";

// The kinds a player may link, unlink and see listed. Password, device ID, custom ID and OpenID
// are left out.
bool IsLinkable(SignInKind kind)
{
    using enum SignInKind;
    return kind == GOOGLE || kind == FACEBOOK || kind == STEAM || kind == APPLE;
}

// GetAccount sets withLinks only for the caller's own account, so other players do not see how
// someone signs in.
services::AccountInfo DescribeAccount(const Call& call, const store::Account& account,
                                      bool withLinks)
{
    services::AccountInfo info{account.id, account.displayName, account.avatarURL, account.created};
    if (withLinks)
        std::ranges::copy_if(store::CredentialKinds(call.sql, account.id),
                             std::back_inserter(info.Links), IsLinkable);
    return info;
}

services::Wallet WalletOf(const Call& call, const std::string& accountID)
{
    services::Wallet wallet;
    for (const auto& [code, currency] : BalancesOf(call, accountID).Currencies) {
        wallet.Balances[code] = currency.Value;
        // The recharge fields are read only for a rechargeable currency, for which RechargeTime
        // must hold a value.
        if (currency.Rechargeable)
            wallet.Recharges[code] = {currency.MaxRecharge, *currency.RechargeTime,
                                      currency.SecondsToRecharge};
    }
    return wallet;
}

// Fills only the parts asked for; the others keep their defaults. It runs inside the caller's
// transaction, so all parts come from the same state as the new session.
services::Preloaded Preload(const Call& call, const std::string& accountID,
                            const services::PreloadRequest& wanted)
{
    services::Preloaded loaded;
    if (wanted.Account) {
        const store::Account account = RequireAccount(call, accountID);
        loaded.Account = DescribeAccount(call, account, true);
        loaded.Profile = {account.displayName, account.avatarURL};
    }
    if (wanted.Statistics) {
        for (const std::string& name : store::StatisticsOf(call.sql, accountID)) {
            loaded.Statistics[name] = ScoreOf(call, accountID, name);
        }
    }
    if (wanted.Inventory) loaded.Inventory = InventoryOf(call, accountID);
    if (wanted.Data) loaded.Data = ReadProfileData(call, accountID, {}, false).Data;
    if (wanted.TitleData) loaded.TitleData = call.title.data;
    if (wanted.Currencies) loaded.Currencies = WalletOf(call, accountID);
    return loaded;
}

// Throws at the first active ban; inactive ones in the list are passed over. A ban without an end
// and with the reason "cheating" reads "This account is banned: cheating".
void RequireNotBanned(const Call& call, const std::string& accountID)
{
    for (const vorn::BanDetail& ban : store::BansOf(call.sql, accountID, call.now)) {
        if (!ban.Active) continue;
        const std::string until =
            ban.Expires ? " until " + ban.Expires->Format("yyyy-MM-dd HH:mm") + " UTC" : "";
        const std::string reason = ban.Reason.empty() ? "" : ": " + ban.Reason;
        throw Refusal{ErrorCode::ACTION_BLOCKED, "This account is banned" + until + reason};
    }
}

// Must run in a write transaction. The ban check comes first, so a banned player gets no token and
// pushes out no older session.
SignInReply OpenSession(const Call& call, const AccountSettings& settings,
                        const std::string& accountID, const services::PreloadRequest& wanted)
{
    RequireNotBanned(call, accountID);
    const std::string token = NewToken();
    // Makes room before the new token is added: 19 kept and one new make 20.
    store::RemoveTokens(call.sql, store::TokenPurpose::Session, accountID, kMaxSessions - 1);
    store::AddToken(call.sql, store::TokenPurpose::Session, HashSecret(token), accountID,
                    call.now + settings.sessionLifetime);
    return {.Session = {accountID, EntityOf(accountID), token},
            .Preloaded = Preload(call, accountID, wanted)};
}

/// `network` is the one that it is made from, as NetworkOf gives it.
std::string CreateAccount(const Call& call, store::Credential credential, std::string_view network)
{
    credential.accountID = NewID();
    store::AddAccount(call.sql, credential.accountID, call.now, HashWithKey(call.hashKey, network));
    store::AddCredential(call.sql, credential);
    BeginLevels(call, credential.accountID);
    return credential.accountID;
}

/// What an account is found by, for every kind but the password.
std::string ProvenIdentity(const AccountSettings& settings, const SignInRequest& request)
{
    RequireValid(!request.Secret.empty(), "The credential is empty");
    // For these two kinds the secret itself identifies the player, and no provider is asked.
    if (request.Kind == SignInKind::DEVICE_ID || request.Kind == SignInKind::CUSTOM_ID)
        return HashSecret(request.Secret);

    // Verification may have to wait for a provider, so SignIn and Link call this function outside
    // their transactions. A kind without a verifier is ACTION_BLOCKED; a credential that the
    // verifier turns down is NOT_ENOUGH_RIGHTS.
    const auto& verifier =
        Found(base::Find(settings.verifiers, request.Kind), ErrorCode::ACTION_BLOCKED,
              "This server does not offer that way to sign in");
    const std::string person = Found(verifier->Verify(request), ErrorCode::NOT_ENOUGH_RIGHTS,
                                     "The provider did not accept the sign-in");
    // Two OpenID connections may use the same ID for different people, so the connection is part
    // of the identity. Hashing it first keeps the parts apart: "ab" with "c" and "a" with "bc"
    // would otherwise both join to "abc".
    const std::string connection = request.Kind == SignInKind::OPEN_ID ? request.Identity : "";
    return HashSecret(HashSecret(connection) + person);
}

/// Which throttles a sign-in by password was counted by.
struct SignInCount {
    bool byProof = false;    ///< Only by the device proof.
    bool byCeiling = false;  ///< Also by the account's ceiling.
};

// Counts one try, or throws when a limit is reached. The result tells RefundSignInTries which
// counters to put right, so the two functions must be changed together.
SignInCount SpendSignInTries(const Call& call, std::string_view mail, std::string_view network,
                             const std::optional<store::Credential>& credential,
                             const SignInRequest& request)
{
    // A device where the owner has signed in before is spared every limit that others can fill,
    // those of its own network too: a neighbour behind the same router may be the guesser.
    if (credential && IsDeviceProofOf(call, credential->accountID, request.DeviceProof)) {
        SpendTry(call, kSignInsByProof, request.DeviceProof);
        return {.byProof = true};
    }
    SpendTry(call, kSignInsByMailAndPeer, Pair(mail, network));
    SpendTry(call, kSignInsByPeer, network);
    // The owner's own machines are spared the ceiling that guesses from many others fill.
    const bool byCeiling = !credential || !IsProvenNetwork(call, credential->accountID, network);
    if (byCeiling) SpendTry(call, kSignInsByMail, mail);
    return {.byCeiling = byCeiling};
}

/// Takes back the tries of a right password, and gives the device its proof.
std::string RefundSignInTries(const Call& call, std::string_view mail, std::string_view network,
                              const SignInCount& count, std::string_view accountID,
                              const SignInRequest& request)
{
    if (count.byProof) {
        // The guesses of others at this network are theirs to wait out.
        RefundTry(call, kSignInsByProof, request.DeviceProof);
        // Checked again because the proof may have expired or been removed since the try was
        // counted, for instance by a password reset. The device then gets a new one below.
        if (IsDeviceProofOf(call, accountID, request.DeviceProof)) {
            RenewDeviceProof(call, accountID, request.DeviceProof);
            return request.DeviceProof;
        }
    } else {
        // The pair of address and network starts afresh, but the network gets back just this one
        // try, since its guesses at other addresses still count. After five wrong passwords and
        // the right one, the pair's count is gone and the network's is back at five.
        ResetTries(call, kSignInsByMailAndPeer, Pair(mail, network));
        RefundTry(call, kSignInsByPeer, network);
        if (count.byCeiling) RefundTry(call, kSignInsByMail, mail);
    }
    return NewDeviceProof(call, accountID);
}

/// The player's data that a sign-in brings along is a read like any other of it.
void SettlePreload(std::optional<ReadCharge>& charge, const SignInReply& reply)
{
    if (!charge) return;
    std::int64_t bytes = 0;
    for (const auto& [key, record] : reply.Preloaded.Data) {
        bytes += std::ssize(key) + std::ssize(record.Value);
    }
    charge->Settle(bytes);
}

SignInReply SignInWithPassword(const Exchange& exchange, const SignInRequest& request)
{
    // The try is counted before the password is looked at, so guessing in parallel gains nothing.
    const std::string mail = CheckedMail(request.Identity);
    const std::string network = NetworkOf(exchange.peer);
    std::optional<store::Credential> credential;
    SignInCount count;
    // A transaction of its own, so a wrong password, which throws after it has ended, leaves the
    // try counted. The slow password check then runs without holding a writer.
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        credential = store::FindCredential(call.sql, SignInKind::PASSWORD, mail);
        count = SpendSignInTries(call, mail, network, credential, request);
    });

    // An unknown address takes as long as a wrong password.
    if (!credential) HashPassword(request.Secret, exchange.accounts.passwordCost);
    // The && keeps an absent credential from being read.
    Require(credential && MatchesPassword(credential->passwordHash, request.Secret),
            ErrorCode::NOT_ENOUGH_RIGHTS, kWrongPassword);
    std::optional<ReadCharge> charge;
    // Held before any data is read; SettlePreload puts in the real size once the reply is
    // complete.
    if (request.Preload.Data) charge.emplace(exchange).Hold(credential->accountID);

    SignInReply reply;
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        // The password was checked outside a transaction, so the credential is compared whole with
        // the one used then. If it was changed or removed meanwhile, the sign-in fails.
        const bool isUnchanged =
            store::FindCredential(call.sql, SignInKind::PASSWORD, mail) == credential;
        Require(isUnchanged, ErrorCode::NOT_ENOUGH_RIGHTS, kWrongPassword);
        const std::string& accountID = credential->accountID;
        const std::string proof = RefundSignInTries(call, mail, network, count, accountID, request);
        ProveNetwork(call, accountID, network);
        reply = OpenSession(call, exchange.accounts, accountID, request.Preload);
        reply.DeviceProof = proof;
    });
    SettlePreload(charge, reply);
    return reply;
}

// The provider is asked first, outside any transaction. A known identity opens a session on its
// account; an unknown one creates the account on the spot and sets NewlyCreated.
SignInReply SignIn(const Exchange& exchange, const SignInRequest& request)
{
    if (request.Kind == SignInKind::PASSWORD) return SignInWithPassword(exchange, request);

    const std::string identity = ProvenIdentity(exchange.accounts, request);
    const std::string network = NetworkOf(exchange.peer);
    // Counted as mail registrations are, in the same window; only a new account counts.
    const Throttle newAccounts{"new account peer", exchange.accounts.limits.newAccountsPerHour,
                               kRegistrationsByPeer.window,
                               "Too many new accounts from your network. Please try again later"};
    // Looked at first by a reader, so that refusals, however fast they come, take no writer.
    exchange.Transact(Effect::Reads, [&](const Call& call) {
        if (!store::FindCredential(call.sql, request.Kind, identity))
            RequireTry(call, newAccounts, network);
    });
    std::optional<ReadCharge> charge;
    // No account is known yet, so the hold names none until the writer has found or created one.
    if (request.Preload.Data) charge.emplace(exchange).Hold({});
    SignInReply reply;
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        // Looked up again, as a parallel sign-in with the same identity may have created the
        // account since the read.
        const auto known = store::FindCredential(call.sql, request.Kind, identity);
        if (!known) SpendTry(call, newAccounts, network);
        const std::string accountID =
            known ? known->accountID : CreateAccount(call, {request.Kind, identity}, network);
        if (charge) charge->Hold(accountID);
        reply = OpenSession(call, exchange.accounts, accountID, request.Preload);
        reply.NewlyCreated = !known;
    });
    SettlePreload(charge, reply);
    return reply;
}

// Input that is malformed is refused before a try is counted. The count has its own transaction,
// so it stands even if the address proves to be taken, and the hash is made between the two
// transactions.
SignInReply Register(const Exchange& exchange, const services::RegisterRequest& request)
{
    const std::string mail = CheckedMail(request.Mail);
    CheckNewPassword(request.Password);
    const std::string name =
        request.DisplayName.empty() ? "" : CheckedName(exchange.title.chat, request.DisplayName);
    // Counted whatever comes of it: each try costs a hash, and tells whether an address is in use.
    const std::string network = NetworkOf(exchange.peer);
    exchange.Transact(Effect::Writes,
                      [&](const Call& call) { SpendTry(call, kRegistrationsByPeer, network); });
    const std::string hash = HashPassword(request.Password, exchange.accounts.passwordCost);

    SignInReply reply;
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        // Checked in the transaction that adds the credential, so that two registrations of one
        // address cannot both pass.
        RequireValid(!store::FindCredential(call.sql, SignInKind::PASSWORD, mail),
                     "This mail address already has an account");
        const std::string accountID =
            CreateAccount(call, {SignInKind::PASSWORD, mail, "", hash}, network);
        // The account was made just above, so the fields not named here can go in at their
        // defaults.
        store::SaveAccount(call.sql, {.id = accountID, .displayName = name});
        ProveNetwork(call, accountID, network);
        // Nothing is preloaded, which is why a registration needs no ReadCharge.
        reply = OpenSession(call, exchange.accounts, accountID, {});
        reply.NewlyCreated = true;
        reply.DeviceProof = NewDeviceProof(call, accountID);
    });
    return reply;
}

/// Ends the caller's session, and no other of the account.
services::Done SignOut(const Exchange& exchange, const services::Done&)
{
    exchange.TransactAsCaller(Effect::Writes, [&](const Call& call) {
        // The store knows sessions by hash, so this must hash the token just as OpenSession does.
        store::RemoveToken(call.sql, store::TokenPurpose::Session, HashSecret(exchange.token));
    });
    return {};
}

services::Done Link(const Exchange& exchange, const services::LinkRequest& request)
{
    // The session is checked first so that a stranger cannot make the server call a provider.
    exchange.TransactAsCaller(Effect::Reads, [](const Call&) {});
    RequireValid(IsLinkable(request.Kind), "That kind of account cannot be linked");
    const std::string identity =
        ProvenIdentity(exchange.accounts, {.Kind = request.Kind, .Secret = request.Secret});

    exchange.TransactAsCaller(Effect::Writes, [&](const Call& call) {
        // Linking what the caller has already linked succeeds and changes nothing. The return
        // leaves only the lambda.
        if (const auto linked = store::FindCredential(call.sql, request.Kind, identity)) {
            return RequireValid(linked->accountID == call.caller.id,
                                "That account is linked to another player");
        }
        // An account holds at most one credential of each linkable kind, so Unlink needs no more
        // than the kind to find it.
        RequireValid(
            !vorn::Contains(store::CredentialKinds(call.sql, call.caller.id), request.Kind),
            "Another account of that kind is already linked");
        store::AddCredential(call.sql, {request.Kind, identity, call.caller.id});
    });
    return {};
}

services::Done Unlink(const Call& call, const services::LinkRequest& request)
{
    const auto kinds = store::CredentialKinds(call.sql, call.caller.id);
    RequireValid(IsLinkable(request.Kind) && vorn::Contains(kinds, request.Kind),
                 "No account of that kind is linked");
    // All kinds count here, also those that cannot be linked: a player with a device ID and Google
    // may drop Google, but one with Google alone may not.
    Require(kinds.size() > 1, ErrorCode::ACTION_BLOCKED, "That is the only way into this account");
    store::RemoveCredential(call.sql, call.caller.id, request.Kind);
    return {};
}

services::AccountInfo GetAccount(const Call& call, const services::AccountRequest& request)
{
    // An empty player ID means the caller.
    const bool isOwn = request.PlayerID.empty() || request.PlayerID == call.caller.id;
    return DescribeAccount(call, isOwn ? call.caller : RequireAccount(call, request.PlayerID),
                           isOwn);
}

}  // namespace

void AddSignInOperations(Operations& operations)
{
    // Operations given to Takes receive the Exchange and open their own transactions, which lets
    // them hash or call a provider in between. Unlink and GetAccount need none of that and work on
    // a Call.
    operations.Takes(endpoints::kSignIn, SignIn);
    operations.Takes(endpoints::kRegister, Register);
    operations.Takes(endpoints::kSignOut, SignOut);
    operations.Takes(endpoints::kLink, Link);
    operations.Writes(endpoints::kUnlink, Unlink);
    operations.Reads(endpoints::kGetAccount, GetAccount);
}

}  // namespace server
