/*
 * Translates the backend's queue settings and match members into the package's own records.
 */
#include "vorn/core/records/matchmaking/matchmaking.h"

#include "vorn/core/records/common/constants.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/json/json_plugin.h"

namespace vorn {
namespace {

// A template because equality and difference rules are separate lists; it needs only a Name
// member.
template <class Rule>
bool HasRule(const std::vector<Rule>& rules, std::string_view name)
{
    return FindBy(rules, &Rule::Name, name) != nullptr;
}

}  // namespace

// One configured team is enough for Team mode. Rules count by name alone, and a rule with another
// name sets no flag.
VornMatchmakingQueue VornMatchmakingQueue::FromMatchConfig(const services::QueueConfig& config)
{
    return {
        .QueueName = config.Name,
        .Mode = config.Teams.empty() ? MatchmakingMode::Single : MatchmakingMode::Team,
        .PlayersCount = config.MaxMatchSize,
        .IsLevelEquality = HasRule(config.EqualityRules, VornConstants::LevelEqualityRuleName),
        .IsStringEquality = HasRule(config.EqualityRules, VornConstants::StringEqualityRuleName),
        .IsLevelDifference =
            HasRule(config.DifferenceRules, VornConstants::LevelDifferenceRuleName),
        .IsValueDifference =
            HasRule(config.DifferenceRules, VornConstants::ValueDifferenceRuleName),
    };
}

// Attributes that do not parse leave ProfileID empty, while the entity ID and team are still
// filled, so check ProfileID before using it.
VornMatchmakingPlayer VornMatchmakingPlayer::FromFabModel(const services::MatchMember& member)
{
    const auto attributes = JsonPlugin::FromJson<VornPlayerAttributes>(member.Attributes);
    return {attributes ? attributes->ProfileID : "", member.Entity.ID, member.Team};
}

}  // namespace vorn
