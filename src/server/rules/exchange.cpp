/*
 * Runs rule code inside database transactions, with or without a signed-in caller.
 * TransactAsCaller builds on Transact: it finds the session's holder, settles whom the request is
 * about, and only then runs the work, all in one transaction.
 */
#include "server/rules/exchange.h"

#include "base/clock.h"
#include "server/rules/account_settings.h"
#include "server/rules/call.h"
#include "server/security/secrets.h"
#include "server/sql/database.h"
#include "server/store/credentials.h"

namespace server {
namespace {

// The order matters: OperatorOnly is checked before the shortcut for the caller's own id, so it
// binds even operators' requests about themselves. SelfOrOperator needs the right only when
// another account is named.
std::string SubjectID(const Call& call, Subject subject, std::string_view profileID)
{
    if (subject == Subject::OperatorOnly) RequireOperator(call);
    if (profileID.empty() || profileID == call.caller.id) return call.caller.id;
    Require(subject != Subject::Self, ErrorCode::NOT_ENOUGH_RIGHTS);
    if (subject == Subject::SelfOrOperator) RequireOperator(call);
    return RequireAccount(call, profileID).id;
}

}  // namespace

std::string_view CallerOf(const Call& call)
{
    return call.caller.id;
}

void Exchange::Transact(Effect effect, const Work& work) const
{
    const auto run = [&](Sql& sql) {
        work(Call{.sql = sql, .title = title, .now = base::UtcNow(), .hashKey = accounts.hashKey});
    };
    effect == Effect::Writes ? database.Write(run) : database.Read(run);
}

void Exchange::TransactAsCaller(Effect effect, const Work& work, Subject subject,
                                std::string_view profileID) const
{
    const std::string hash = HashSecret(token);
    // Takes the Call by value, because the work receives it const and the caller and subject must
    // be filled in first.
    Transact(effect, [&](Call call) {
        const auto holder =
            store::HolderOfToken(call.sql, store::TokenPurpose::Session, hash, call.now);
        if (!holder) throw NotSignedIn();
        call.caller = *holder;
        call.subjectID = SubjectID(call, subject, profileID);
        work(call);
    });
}

}  // namespace server
