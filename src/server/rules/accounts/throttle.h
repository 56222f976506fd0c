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
};

inline constexpr Throttle kSignInsByMail{"sign-in mail", 5, std::chrono::minutes(15)};
inline constexpr Throttle kSignInsByPeer{"sign-in peer", 50, std::chrono::minutes(15)};
inline constexpr Throttle kRegistrationsByPeer{"registration peer", 30, std::chrono::hours(1)};
inline constexpr Throttle kRecoveriesByMail{"recovery mail", 3, std::chrono::hours(1)};
inline constexpr Throttle kRecoveriesByPeer{"recovery peer", 20, std::chrono::hours(1)};

/// Counts a try, or refuses one too many.
void SpendTry(const Call& call, const Throttle& throttle, std::string_view who);
void RefundTry(const Call& call, const Throttle& throttle, std::string_view who);
void ResetTries(const Call& call, const Throttle& throttle, std::string_view who);

}  // namespace server
