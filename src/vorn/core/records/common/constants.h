#pragma once

namespace vorn {

namespace VornConstants {
inline constexpr char UndefinedCategory[] = "undefined";
inline constexpr int MaxItemsCountForRecipe = 100;
inline constexpr char UnknownName[] = "Unknown";
inline constexpr char TournamentsDataKey[] = "VornTournaments";
inline constexpr char EntityPlayerType[] = "title_player_account";

inline constexpr char ChatGlobalID[] = "VornGlobalChat";
inline constexpr char ChatDefaultRegion[] = "en";
inline constexpr char ChatDefaultServer[] = "VornDefaultServer";
inline constexpr int ChatCompareCount = 10;    ///< Messages asked for by each poll.
inline constexpr float ChatCompareWait = 500;  ///< Between polls (ms).
inline constexpr int MaxChatHistory = 100;     ///< Messages loaded when a chat opens.

inline constexpr int MatchmakingDefaultWaitTime = 120;  ///< Before a ticket gives up (s).
inline constexpr int MatchmakingRefreshTime = 6;        ///< Between polls (s).
inline constexpr char MatchmakingLevelEqualityAttribute[] = "LevelEquality";
inline constexpr char MatchmakingLevelDifferenceAttribute[] = "LevelDifference";
inline constexpr char MatchmakingValueDifferenceAttribute[] = "ValueDifference";
inline constexpr char MatchmakingStringEqualityAttribute[] = "MatchmakingStringEquality";
inline constexpr char LevelEqualityRuleName[] = "VornLevelEquality";
inline constexpr char StringEqualityRuleName[] = "VornStringEquality";
inline constexpr char LevelDifferenceRuleName[] = "VornLevelDifference";
inline constexpr char ValueDifferenceRuleName[] = "VornValueDifference";
}  // namespace VornConstants

/// The states of a matchmaking ticket.
namespace MatchmakingUtils {
inline constexpr char StatusCanceled[] = "Canceled";
inline constexpr char StatusMatched[] = "Matched";
inline constexpr char StatusWaitingForPlayers[] = "WaitingForPlayers";
inline constexpr char StatusWaitingForMatch[] = "WaitingForMatch";
}  // namespace MatchmakingUtils

}  // namespace vorn
