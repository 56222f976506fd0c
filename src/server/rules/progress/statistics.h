#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/rules/call.h"
#include "server/store/scores.h"
#include "vorn/core/records/profile/profile_parts.h"

namespace server {

enum class ScoreChange {
    Add,
    Update,  ///< Replaces the score, unless the statistic is one that sums.
};

store::Board CurrentBoard(const Call& call, store::OwnerKind kind, const std::string& statistic);
/// The current board on which this account or clan is ranked.
store::Board BoardFor(const Call& call, std::string_view ownerID, const std::string& statistic);
std::optional<base::DateTime> NextReset(const Call& call, const std::string& statistic);
/// 0 for an owner that has none.
int ScoreOf(const Call& call, std::string_view ownerID, const std::string& statistic);
store::Score ChangeScore(const Call& call, const std::string& ownerID, const std::string& statistic,
                         ScoreChange change, int value);
/// An owner's scores of the current periods, with their positions.
vorn::StatisticsInfo StatisticsOf(const Call& call, std::string_view ownerID);

}  // namespace server
