/*
 * Recovers a forgotten password through a link sent by mail. SendRecoveryMail stores the hash of a
 * fresh token and mails the token itself; CheckRecoveryToken tells whether a link still works;
 * ResetPassword trades it for a new password. Slow work, such as hashing a password and sending
 * mail, is kept outside the transactions.
 */
#include "server/rules/accounts/recovery.h"

#include "base/log.h"
#include "base/text.h"
#include "server/rules/account_settings.h"
#include "server/rules/accounts/mail_and_password.h"
#include "server/rules/accounts/throttle.h"
#include "server/rules/call.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/security/network_of.h"
#include "server/store/credentials.h"

namespace server {
namespace {

using store::TokenPurpose;

constexpr std::chrono::hours kLinkLifetime{1};

// The first line of the filled-in template is split off, and the rest is trimmed and ended with
// one newline. For "Hello\n\nOpen {link}" the parts are "Hello" and "Open" with the link.
Mail ComposeMail(const Exchange& exchange, const std::string& address, const std::string& token)
{
    const std::string link =
        fmt::format("{}{}?token={}", exchange.accounts.publicURL, kRecoveryPath, token);
    const std::string whole = base::ReplaceAll(exchange.title.recoveryMail, "{link}", link);
    // Without a newline find gives npos; the minimum turns that into the text's length, so that
    // the substr for the rest stays in range and yields nothing.
    const std::size_t lineEnd = std::min(whole.find('\n'), whole.size());
    return {address, whole.substr(0, lineEnd),
            std::string(base::Trim(whole.substr(lineEnd))) + '\n'};
}

/// Succeeds for an address without an account too.
services::Done SendRecoveryMail(const Exchange& exchange, const services::RecoveryRequest& request)
{
    Mailer& mailer = Found(exchange.accounts.mailer.get(), ErrorCode::ACTION_BLOCKED,
                           "This server cannot send mail, so it cannot recover a password");
    const std::string address = CheckedMail(request.Mail);
    const std::string token = NewToken();
    const std::string network = NetworkOf(exchange.peer);

    // Declared outside the transaction because the code after it decides by this whether to send.
    std::optional<store::Credential> credential;
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        credential = store::FindCredential(call.sql, services::SignInKind::PASSWORD, address);
        SpendTry(call, kRecoveriesByMailAndPeer, Pair(address, network));
        SpendTry(call, kRecoveriesByPeer, network);
        // A network proven for the account is spared the limit per address, so requests made
        // elsewhere cannot use up the owner's tries. An unknown address always counts against it.
        if (!credential || !IsProvenNetwork(call, credential->accountID, network))
            SpendTry(call, kRecoveriesByMail, address);
        if (!credential) return;
        store::AddToken(call.sql, TokenPurpose::Recovery, HashSecret(token), credential->accountID,
                        call.now + kLinkLifetime);
    });
    // The same answer as after a mail that was sent, so the reply does not tell whether the
    // address has an account.
    if (!credential) return {};

    // Sent after the transaction, so the token is stored before the link can be opened. If sending
    // fails, the token stays stored until its hour is over.
    if (const auto sent = mailer.Send(ComposeMail(exchange, address, token)); !sent) {
        base::log::Warning("a recovery mail was not sent: {}", sent.Error());
        throw Refusal{ErrorCode::ACTION_BLOCKED,
                      "The mail could not be sent. Please try again later"};
    }
    return {};
}

// Looks the token up by its hash. Unknown, used and expired tokens all meet the same refusal.
std::string AccountOfLink(const Call& call, std::string_view token)
{
    return Found(
               store::HolderOfToken(call.sql, TokenPurpose::Recovery, HashSecret(token), call.now),
               ErrorCode::ACTION_BLOCKED,
               "This link has expired or was already used. Ask for a new one in the game")
        .id;
}

}  // namespace

void CheckRecoveryToken(const Exchange& exchange, std::string_view token)
{
    exchange.Transact(Effect::Reads, [&](const Call& call) { AccountOfLink(call, token); });
}

void ResetPassword(const Exchange& exchange, std::string_view token, std::string_view password)
{
    // A dead link is refused before the costly hash is made.
    CheckRecoveryToken(exchange, token);
    CheckNewPassword(password);
    const std::string hash = HashPassword(password, exchange.accounts.passwordCost);
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        // Looked up again, since another request may have used the link while the password was
        // being hashed.
        const std::string accountID = AccountOfLink(call, token);
        // The address that comes back is the key under which failed sign-ins were counted;
        // clearing those tries lets the owner sign in at once.
        const std::string address = store::SetPasswordHash(call.sql, accountID, hash);
        const std::string network = NetworkOf(exchange.peer);
        ResetTries(call, kSignInsByMail, address);
        ResetTries(call, kSignInsByMailAndPeer, Pair(address, network));
        ProveNetwork(call, accountID, network);
        // Every recovery link of the account goes, not just this one, and so does each session and
        // device proof gained with the old password.
        store::RemoveTokens(call.sql, TokenPurpose::Recovery, accountID);
        store::RemoveTokens(call.sql, TokenPurpose::Session, accountID);
        RemoveDeviceProofs(call, accountID);
    });
}

void AddRecoveryOperations(Operations& operations)
{
    operations.Takes(endpoints::kSendRecoveryMail, SendRecoveryMail);
}

}  // namespace server
