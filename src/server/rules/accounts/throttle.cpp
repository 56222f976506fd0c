/*
 * Limits how often something may be tried, and remembers the networks and devices an account has
 * been used from. A limit is a Throttle plus a text saying who is counted; SpendTry counts,
 * RefundTry takes back and ResetTries clears. Networks and device proofs reach the store as keyed
 * hashes with an expiry, and sign-in uses them to spare owners the limits that strangers fill.
 */
#include "server/rules/accounts/throttle.h"

#include "server/security/secrets.h"
#include "server/store/credentials.h"

namespace server {
namespace {

using store::TokenPurpose;

constexpr int kMaxDeviceProofs = 20;

// The throttle's name is part of the hashed text, so one network or address has a separate count
// under each throttle. Renaming a throttle therefore starts its counts afresh.
std::string SubjectOf(const Call& call, const Throttle& throttle, std::string_view who)
{
    return HashWithKey(call.hashKey, fmt::format("{} {}", throttle.name, who));
}

}  // namespace

// A checked address contains no space, so the first space marks its end and two different pairs
// cannot give the same text.
std::string Pair(std::string_view mail, std::string_view peer)
{
    return fmt::format("{} {}", mail, peer);
}

// Counts nothing, so it also works in a read transaction. With 5 tries allowed it passes at counts
// 0 to 4.
void RequireTry(const Call& call, const Throttle& throttle, std::string_view who)
{
    Require(store::Attempts(call.sql, SubjectOf(call, throttle, who), call.now) < throttle.tries,
            ErrorCode::ACTION_BLOCKED, throttle.refusal);
}

// Needs a write transaction. The check comes before the count, so a refused try is not counted:
// with 5 allowed, the sixth is refused and the count stays at 5.
void SpendTry(const Call& call, const Throttle& throttle, std::string_view who)
{
    const std::string subject = SubjectOf(call, throttle, who);
    Require(store::Attempts(call.sql, subject, call.now) < throttle.tries,
            ErrorCode::ACTION_BLOCKED, throttle.refusal);
    store::CountAttempt(call.sql, subject, call.now, throttle.window);
}

void RefundTry(const Call& call, const Throttle& throttle, std::string_view who)
{
    store::UncountAttempt(call.sql, SubjectOf(call, throttle, who));
}

void ResetTries(const Call& call, const Throttle& throttle, std::string_view who)
{
    store::ForgetAttempts(call.sql, SubjectOf(call, throttle, who));
}

// Must hash the network exactly as IsProvenNetwork does, or the lookup would miss it.
void ProveNetwork(const Call& call, std::string_view accountID, std::string_view network)
{
    store::ProveNetwork(call.sql, accountID, HashWithKey(call.hashKey, network),
                        call.now + kProvenNetworkLifetime);
}

bool IsProvenNetwork(const Call& call, std::string_view accountID, std::string_view network)
{
    return store::IsProvenNetwork(call.sql, accountID, HashWithKey(call.hashKey, network),
                                  call.now);
}

std::string NewDeviceProof(const Call& call, std::string_view accountID)
{
    const std::string proof = NewToken();
    // Leaves 19 at most, so the new proof makes 20.
    store::RemoveTokens(call.sql, TokenPurpose::DeviceProof, accountID, kMaxDeviceProofs - 1);
    store::AddToken(call.sql, TokenPurpose::DeviceProof, HashWithKey(call.hashKey, proof),
                    accountID, call.now + kDeviceProofLifetime);
    return proof;
}

bool IsDeviceProofOf(const Call& call, std::string_view accountID, std::string_view proof)
{
    if (proof.empty()) return false;
    const auto holder = store::HolderOfToken(call.sql, TokenPurpose::DeviceProof,
                                             HashWithKey(call.hashKey, proof), call.now);
    // The proof has to belong to this very account; one earned on another account spares nothing
    // here.
    return holder && holder->id == accountID;
}

// Stores the same hash again with a fresh expiry, so the device keeps the proof it has and the
// number of proofs does not grow.
void RenewDeviceProof(const Call& call, std::string_view accountID, std::string_view proof)
{
    const std::string hash = HashWithKey(call.hashKey, proof);
    store::RemoveToken(call.sql, TokenPurpose::DeviceProof, hash);
    store::AddToken(call.sql, TokenPurpose::DeviceProof, hash, accountID,
                    call.now + kDeviceProofLifetime);
}

void RemoveDeviceProofs(const Call& call, std::string_view accountID)
{
    store::RemoveTokens(call.sql, TokenPurpose::DeviceProof, accountID);
}

}  // namespace server
