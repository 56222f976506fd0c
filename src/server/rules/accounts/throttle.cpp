#include "server/rules/accounts/throttle.h"

#include "server/security/secrets.h"
#include "server/store/credentials.h"

namespace server {
namespace {

std::string SubjectOf(const Throttle& throttle, std::string_view who)
{
    return HashSecret(fmt::format("{} {}", throttle.name, who));
}

}  // namespace

void SpendTry(const Call& call, const Throttle& throttle, std::string_view who)
{
    const std::string subject = SubjectOf(throttle, who);
    Require(store::Attempts(call.sql, subject, call.now) < throttle.tries,
            ErrorCode::ACTION_BLOCKED, "Too many attempts. Please try again later");
    store::CountAttempt(call.sql, subject, call.now, throttle.window);
}

void RefundTry(const Call& call, const Throttle& throttle, std::string_view who)
{
    store::UncountAttempt(call.sql, SubjectOf(throttle, who));
}

void ResetTries(const Call& call, const Throttle& throttle, std::string_view who)
{
    store::ForgetAttempts(call.sql, SubjectOf(throttle, who));
}

}  // namespace server
