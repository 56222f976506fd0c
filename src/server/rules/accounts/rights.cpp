/*
 * Grants or withdraws the operator or moderator right of one account, named by its ID or its mail
 * address, within a single write transaction.
 */
#include "server/rules/accounts/rights.h"

#include "server/rules/accounts/mail_and_password.h"
#include "server/rules/call.h"
#include "server/store/credentials.h"

namespace server {
namespace {

std::string AccountID(const Call& call, std::string_view idOrMail)
{
    // Anything without an '@' is taken as an ID. An address is found only through a password
    // credential; without one the ID handed to RequireAccount is empty.
    if (idOrMail.find('@') == idOrMail.npos) return std::string(idOrMail);
    const auto credential =
        store::FindCredential(call.sql, services::SignInKind::PASSWORD, CheckedMail(idOrMail));
    return credential ? credential->accountID : "";
}

}  // namespace

void SetRight(const Exchange& exchange, std::string_view idOrMail, Right right, bool isGranted)
{
    exchange.Transact(Effect::Writes, [&](const Call& call) {
        store::Account account = RequireAccount(call, AccountID(call, idOrMail));
        (right == Right::Operator ? account.isOperator : account.isModerator) = isGranted;
        store::SaveAccount(call.sql, account);
    });
}

}  // namespace server
