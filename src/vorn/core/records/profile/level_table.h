#pragma once

#include <optional>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/actions/clan_events.h"
#include "vorn/core/records/actions/profile_events.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// One row of a level table.
struct LevelDetail {
    int Expirience = 0;  ///< Total needed for this level.
    std::optional<RewardObject> Reward;

    RECORD_FIELDS(Expirience, Reward)
};

/// The levels of profiles or clans, in order.
struct LevelTable {
    std::optional<float> ExpMultiply;
    std::optional<RewardObject> RegistrationPrize;
    std::vector<LevelDetail> Table;

    static constexpr float DefaultExpMultiply = 1;

    float GetExpMultiply() const { return ExpMultiply.value_or(DefaultExpMultiply); }
    void AddLevelDetail(LevelDetail level) { Table.push_back(std::move(level)); }
    void RemoveLevelDetailAt(std::size_t index) { EraseAt(Table, index); }

    RECORD_FIELDS(ExpMultiply, RegistrationPrize, Table)
};

/// A level table with the actions that registration and each level run.
template <class Container>
struct LevelTableWithEvents : LevelTable {
    std::optional<Container> RegistrationEvents;
    std::optional<vorn::RewardDelivery> RewardDelivery;
    std::vector<Container> LevelEvents;  ///< Parallel to Table.

    void AddLevelDetail(LevelDetail level)
    {
        LevelTable::AddLevelDetail(std::move(level));
        LevelEvents.emplace_back();
    }

    void RemoveLevelDetailAt(std::size_t index)
    {
        LevelTable::RemoveLevelDetailAt(index);
        EraseAt(LevelEvents, index);
    }

    DERIVED_RECORD_FIELDS(LevelTable, RegistrationEvents, RewardDelivery, LevelEvents)
};

using ProfileLevelTable = LevelTableWithEvents<ProfileEventContainer>;
using ClanLevelTable = LevelTableWithEvents<ClanEventContainer>;

}  // namespace vorn
