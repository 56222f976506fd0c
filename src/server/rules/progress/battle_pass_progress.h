#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "server/rules/call.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"

namespace server {

/// Where the clock stands in a pass's runs. A pass with a start date runs again and again for its
/// DurationInHours, or for ever from that date when the duration is 0; one without runs for ever.
struct PassRun {
    std::string instanceID;
    bool running = false;
    std::optional<base::DateTime> start;
    std::optional<base::DateTime> end;
};

PassRun RunOf(const vorn::BattlePassInstance& pass, base::DateTime now);
/// A pass that the title offers; a refusal for any other.
const vorn::BattlePassInstance& RequirePass(const Call& call, std::string_view passID);
/// The same, while its run lasts.
const vorn::BattlePassInstance& RequireRunningPass(const Call& call, std::string_view passID);
/// The pass as players see it now: with its current run's id, dates and activity.
vorn::BattlePassInstance ShownPass(const Call& call, const vorn::BattlePassInstance& pass);
/// A ticket that the pass sells, or its free one; a refusal for any other.
const vorn::BattlePassTicket& RequireTicket(const vorn::BattlePassInstance& pass,
                                            std::string_view ticketID);

/// How many levels the player can reach: the main ones, and the extra ones with access to them.
int ReachableLevels(const vorn::BattlePassInstance& pass, const vorn::BattlePassUserData& data);
/// The index of the player's current level.
int PassLevel(const vorn::BattlePassInstance& pass, const vorn::BattlePassUserData& data);

/// One player's progress in every pass, which their data keeps under one key. It is read when made
/// and written by Save.
class PassProgress {
public:
    /// `timeZone` is the device's offset from UTC (ms), which places the daily reward timer.
    PassProgress(const Call& call, std::string accountID, int timeZone);

    /// The progress in the pass's current run. The first call in a new run pays the bank of the
    /// run before, and starts again from nothing. Copies of tickets that an earlier catalog
    /// purchase left in the inventory are used now; those that are held for good already, or
    /// bought after the run, are paid back.
    vorn::BattlePassUserData& Of(const vorn::BattlePassInstance& pass);
    vorn::BattlePassUserInfo Info(const vorn::BattlePassInstance& pass);
    /// Whether the daily timer still holds back the rewards of this level.
    bool IsLockedByTimer(const vorn::BattlePassInstance& pass, int levelIndex);

    /// Adds the amount times the pass's and the player's multipliers, up to the pass's last level.
    /// Returns the player's experience in the pass.
    int AddExperience(const vorn::BattlePassInstance& pass, int amount);
    void ApplyTicket(const vorn::BattlePassInstance& pass, const vorn::BattlePassTicket& ticket);
    void Forget(const vorn::BattlePassInstance& pass);
    /// Writes what has changed.
    void Save() const;

    const std::string& AccountID() const { return accountID; }

private:
    vorn::BattlePassUserData Begin(const vorn::BattlePassInstance& pass, const PassRun& run) const;
    void PayBank(const vorn::BattlePassInstance& pass, const vorn::BattlePassUserData& ended);
    void UseBoughtTickets(const vorn::BattlePassInstance& pass);

    const Call& call;
    std::string accountID;
    base::TimeSpan zone;
    vorn::BattlePassUserStatesData states;
    std::string loaded;                 ///< As it was stored.
    std::set<std::string> ticketsUsed;  ///< The passes whose bought tickets are used.
};

}  // namespace server
