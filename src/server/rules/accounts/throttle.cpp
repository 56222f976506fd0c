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

std::string Pair(std::string_view mail, std::string_view peer)
{
    return fmt::format("{} {}", mail, peer);
}

void SpendTry(const Call& call, const Throttle& throttle, std::string_view who)
{
    const std::string subject = SubjectOf(throttle, who);
    Require(store::Attempts(call.sql, subject, call.now) < throttle.tries,
            ErrorCode::ACTION_BLOCKED, throttle.refusal);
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

void ProveNetwork(const Call& call, std::string_view accountID, std::string_view network)
{
    store::ProveNetwork(call.sql, accountID, HashSecret(network),
                        call.now + kProvenNetworkLifetime);
}

bool IsProvenNetwork(const Call& call, std::string_view accountID, std::string_view network)
{
    return store::IsProvenNetwork(call.sql, accountID, HashSecret(network), call.now);
}

}  // namespace server
