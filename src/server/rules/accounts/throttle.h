#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "server/rules/call.h"

namespace server {

/// Allows a number of tries in a window of time, counted for all servers together.
struct Throttle {
    std::string_view name;
    int tries = 0;
    std::chrono::minutes window;
    std::string_view refusal = "Too many attempts. Please try again later";
};

// A guesser is slowed where he guesses from, so that the owner, elsewhere, still gets in. The wide
// ceiling of an address stops one who spreads his guesses over many machines.
inline constexpr Throttle kSignInsByMailAndPeer{"sign-in mail peer", 5, std::chrono::minutes(15)};
inline constexpr Throttle kSignInsByPeer{"sign-in peer", 50, std::chrono::minutes(15)};
inline constexpr Throttle kSignInsByMail{"sign-in mail", 100, std::chrono::minutes(15)};
// A sign-in with a device proof of the account counts only for the proof, so that guesses from
// anywhere, its own network too, never lock out a device where the owner has signed in before.
inline constexpr Throttle kSignInsByProof{"sign-in proof", 5, std::chrono::minutes(15)};
inline constexpr Throttle kRegistrationsByPeer{"registration peer", 30, std::chrono::hours(1)};
// Likewise, nobody uses up the recovery mails of another; the ceiling spares the mailbox.
inline constexpr Throttle kRecoveriesByMailAndPeer{"recovery mail peer", 3, std::chrono::hours(1)};
inline constexpr Throttle kRecoveriesByPeer{"recovery peer", 20, std::chrono::hours(1)};
inline constexpr Throttle kRecoveriesByMail{"recovery mail", 20, std::chrono::hours(1)};

// The game signs in again with the kept password whenever it starts, so a player who plays at all
// keeps his own machines trusted; a month is as long as a session lasts by default.
inline constexpr std::chrono::days kProvenNetworkLifetime{30};
// Renewed by each sign-in that shows it; one left unused for half a year is likely on a device
// that nobody plays any more.
inline constexpr std::chrono::days kDeviceProofLifetime{180};

/// What a throttle that counts for a pair is given. The peer is given as NetworkOf gives it.
std::string Pair(std::string_view mail, std::string_view peer);

/// Refuses a try that would be one too many, without counting it.
void RequireTry(const Call& call, const Throttle& throttle, std::string_view who);
/// Counts a try, or refuses one too many.
void SpendTry(const Call& call, const Throttle& throttle, std::string_view who);
void RefundTry(const Call& call, const Throttle& throttle, std::string_view who);
void ResetTries(const Call& call, const Throttle& throttle, std::string_view who);

/// Spares the network the account's ceilings for a while: the owner has shown the password there.
void ProveNetwork(const Call& call, std::string_view accountID, std::string_view network);
bool IsProvenNetwork(const Call& call, std::string_view accountID, std::string_view network);

/// A new proof, kept by the device, that the account's password was shown there.
std::string NewDeviceProof(const Call& call, std::string_view accountID);
/// Whether the proof is a live one of the account; an empty one is not.
bool IsDeviceProofOf(const Call& call, std::string_view accountID, std::string_view proof);
/// Gives a live proof its full lifetime again.
void RenewDeviceProof(const Call& call, std::string_view accountID, std::string_view proof);
/// Takes back every proof of the account: it may have been taken by someone who knew an old
/// password, or who was shut out.
void RemoveDeviceProofs(const Call& call, std::string_view accountID);

}  // namespace server
