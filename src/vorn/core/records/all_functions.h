#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "vorn/core/records/achievements/functions.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/battle_pass/functions.h"
#include "vorn/core/records/calendar/functions.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/clan/functions.h"
#include "vorn/core/records/crafting/functions.h"
#include "vorn/core/records/currency/functions.h"
#include "vorn/core/records/events/functions.h"
#include "vorn/core/records/friends/functions.h"
#include "vorn/core/records/inventory/functions.h"
#include "vorn/core/records/items/functions.h"
#include "vorn/core/records/leaderboard/functions.h"
#include "vorn/core/records/matchmaking/functions.h"
#include "vorn/core/records/notifications/functions.h"
#include "vorn/core/records/profile/functions.h"
#include "vorn/core/records/roulette/functions.h"
#include "vorn/core/records/store/functions.h"
#include "vorn/core/records/tasks/functions.h"
#include "vorn/core/records/title/functions.h"
#include "vorn/core/records/tooling/functions.h"

/// The whole table of cloud functions. It is heavy: for one feature, include that feature's
/// functions.h.
namespace vorn::AzureFunctions {

/// Every function that the client calls, feature by feature. The server offers each of them.
inline constexpr auto kClientFunctions = std::tuple_cat(
    kAuthFunctions, kProfileFunctions, kCurrencyFunctions, kItemsFunctions, kInventoryFunctions,
    kCraftingFunctions, kStoreFunctions, kRouletteFunctions, kBattlePassFunctions,
    kAchievementsFunctions, kTasksFunctions, kCalendarFunctions, kEventsFunctions,
    kFriendsFunctions, kLeaderboardFunctions, kMatchmakingFunctions, kTitleFunctions,
    kNotificationsFunctions, kChatFunctions, kClanFunctions);

/// Calls `visit(function)` for each function that the client calls.
template <class Visit>
void ForEachClientFunction(Visit&& visit)
{
    std::apply([&](auto... functions) { (visit(functions), ...); }, kClientFunctions);
}

/// The same, followed by the functions of the backend's tooling.
template <class Visit>
void ForEachFunction(Visit&& visit)
{
    ForEachClientFunction(visit);
    std::apply([&](auto... functions) { (visit(functions), ...); }, kToolingFunctions);
}

inline std::vector<std::string_view> AllMethods()
{
    std::vector<std::string_view> names;
    ForEachFunction([&](auto function) { names.push_back(function.name); });
    return names;
}

}  // namespace vorn::AzureFunctions
