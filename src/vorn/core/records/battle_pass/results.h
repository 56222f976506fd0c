#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/battle_pass/battle_pass_level_info.h"
#include "vorn/core/records/battle_pass/battle_pass_state.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Query of `GetProfileStatesFromRequest`.
struct VornBattlePassProfileStateRequest {
    std::string SpecificID;  ///< Empty for every pass.

    RECORD_FIELDS(SpecificID)
};

/// A pass with the player's state, and the rows that its window draws.
struct VornGetBattlePassFullInformationResult : VornBaseResult {
    BattlePassUserInfo ProfileState;
    BattlePassInstance Instance;

    std::vector<BattlePassLevelInfo> GetLevelTreeDetailList() const;
    std::vector<BattlePassBankLevel> GetBankLevelTree() const;

    DERIVED_RECORD_FIELDS(VornBaseResult, ProfileState, Instance)
};

/// Answer of `GetBattlePassStates` and related calls.
struct VornGetPlayerBattlePassStatesResult : VornBaseResult {
    std::vector<BattlePassUserInfo> States;  ///< One per pass.

    DERIVED_RECORD_FIELDS(VornBaseResult, States)
};

/// Answer of `AddExpirienceToInstance`.
struct VornAddExpirienceToInstanceResult : VornBaseResult {
    int NewExp = 0;  ///< The pass experience after the addition.
    std::string BattlePassID;

    DERIVED_RECORD_FIELDS(VornBaseResult, NewExp, BattlePassID)
};

/// Answer of `AddExpirienceToAllActiveInstances`.
struct VornAddExpirienceToAllInstancesResult : VornBaseResult {
    base::OrderedMap<std::string, int> NewExpTable;

    DERIVED_RECORD_FIELDS(VornBaseResult, NewExpTable)
};

/// Answer of `GrantAwardToProfile`.
struct VornGrantAwardToPlayerResult : VornBaseResult {
    std::string BattlePassID;
    std::optional<GrantRewardResult> RecivedReward;
    bool IsPremium = false;  ///< The premium row's reward.

    DERIVED_RECORD_FIELDS(VornBaseResult, BattlePassID, RecivedReward, IsPremium)
};

/// Answer of `GrantTicket`.
struct VornGrantTicketResult : VornBaseResult {
    std::string BattlePassID;
    std::string BattlePassInstanceID;
    std::string TicketID;
    std::string TicketCatalogID;  ///< The ticket's catalog item id.
    BattlePassTicket Ticket;

    DERIVED_RECORD_FIELDS(VornBaseResult, BattlePassID, BattlePassInstanceID, TicketID,
                          TicketCatalogID, Ticket)
};

/// Answer of `PurchaseTicket`.
struct VornPurchaseTicketResult : VornGrantTicketResult {
    std::string PriceCode;
    int PriceValue = 0;

    DERIVED_RECORD_FIELDS(VornGrantTicketResult, PriceCode, PriceValue)
};

/// Answer of `ResetBattlePassStateForProfile`.
struct VornResetBattlePassStateResult : VornBaseResult {
    std::string BattlePassID;

    DERIVED_RECORD_FIELDS(VornBaseResult, BattlePassID)
};

/// The pass whose premium row was opened.
struct VornGrantPremiumAccessResult : VornBaseResult {
    std::string BattlePassID;

    DERIVED_RECORD_FIELDS(VornBaseResult, BattlePassID)
};

}  // namespace vorn
