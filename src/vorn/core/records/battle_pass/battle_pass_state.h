#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/battle_pass/battle_pass.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/common/saturating.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"

namespace vorn {

/// A player's stored progress in one pass.
struct BattlePassUserData : BattlePassInstanceAccess {
    std::string BattlePassID;
    std::string InstanceID;  ///< The run that it belongs to.
    int CurrentExp = 0;
    std::vector<int> CollectedSimpleReward;   ///< Level indexes.
    std::vector<int> CollectedPremiumReward;  ///< Level indexes.
    std::vector<std::string> PurchasedTickets;
    std::optional<base::DateTime> LimitStartDate;  ///< Start of the daily reward timer.

    void AddExp(int value) { CurrentExp = SaturatingAdd(CurrentExp, value); }
    void AddPurchasedTicket(const std::string& ticketID) { AddOnce(PurchasedTickets, ticketID); }

    DERIVED_RECORD_FIELDS(BattlePassInstanceAccess, BattlePassID, InstanceID, CurrentExp,
                          CollectedSimpleReward, CollectedPremiumReward, PurchasedTickets,
                          LimitStartDate)
};

/// A player's stored progress, by pass id.
struct BattlePassUserStatesData {
    base::OrderedMap<std::string, BattlePassUserData> States;

    RECORD_FIELDS(States)
};

/// A player's state in one pass, as the backend reports it.
struct BattlePassUserInfo : BattlePassInstanceAccess,
                            ICustomData<VornBattlePassCustomData, CustomDataForm::Packed> {
    std::string ProfileID;
    std::string BattlePassID;
    std::string InstanceID;
    std::string BattlePassName;
    bool IsActive = false;
    int PlayerLevel = 0;  ///< Index of the current level.
    int PlayerExp = 0;
    int ExpOfCurrentLevel = 0;
    int ExpStep = 0;
    int RewardBadgeCount = 0;
    std::vector<int> CollectedSimpleReward;     ///< Level indexes.
    std::vector<int> CollectedPremiumReward;    ///< Level indexes.
    std::vector<std::string> PurchasedTickets;  ///< Catalog ids.
    std::optional<base::DateTime> EndDate;
    std::optional<base::DateTime> LimitStartDate;  ///< In the device's local time.

    DERIVED_RECORD_FIELDS(BattlePassInstanceAccess, ProfileID, BattlePassID, InstanceID,
                          BattlePassName, IsActive, PlayerLevel, PlayerExp, ExpOfCurrentLevel,
                          ExpStep, RewardBadgeCount, CollectedSimpleReward, CollectedPremiumReward,
                          PurchasedTickets, EndDate, LimitStartDate, CustomDataClassName,
                          CustomRawData)
};

/// A player's state, and whether their stored progress is to be reset.
struct ParseUserInfoResult {
    BattlePassUserInfo UserInfo;
    bool ResetRequest = false;

    RECORD_FIELDS(UserInfo, ResetRequest)
};

}  // namespace vorn
