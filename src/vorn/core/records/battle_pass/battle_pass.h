#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// The free and the premium row of rewards.
NAMED_ENUM(BattlePassRewardType, DEFAULT, PREMIUM);

/// Whether a ticket can be bought more than once.
NAMED_ENUM(VornPurchaseType, NOT_CONSUMABLE, CONSUMABLE);

/// The rewards of one level.
struct BattlePassLevel {
    std::optional<RewardObject> DefaultReward;
    std::optional<RewardObject> PremiumReward;
    std::optional<RewardObject> BankReward;
    bool IsExtraLevel = false;

    RECORD_FIELDS(DefaultReward, PremiumReward, BankReward, IsExtraLevel)
};

/// One bank reward as shown to the player.
struct BattlePassBankLevel {
    int TargetIndex = 0;  ///< The level that unlocks it.
    RewardObject Reward;
    bool Reached = false;
    bool Available = false;

    RECORD_FIELDS(TargetIndex, Reward, Reached, Available)
};

/// What a ticket grants, and what a player holds.
struct BattlePassInstanceAccess {
    float ExpMultiply = 0;
    bool PremiumAccess = false;
    bool ExtraLevelAccess = false;
    bool BankAccess = false;
    bool TasksAccess = false;
    bool DisableTimeLimit = false;  ///< The daily reward timer does not apply.

    RECORD_FIELDS(ExpMultiply, PremiumAccess, ExtraLevelAccess, BankAccess, TasksAccess,
                  DisableTimeLimit)
};

/// A way into a pass, free or for sale.
struct BattlePassTicket : BattlePassInstanceAccess {
    static constexpr char CatalogPrefix[] = "vornbp.";

    std::string ID;
    std::string BattlePassID;
    std::string DisplayName;
    std::string Description;
    bool OverrideExpMultiply = false;
    bool SkipLevel = false;
    int SkipLevelCount = 0;
    std::optional<VornPrice> Price;
    VornPurchaseType PurchaseType = VornPurchaseType::NOT_CONSUMABLE;

    std::string GetCatalogID() const { return CatalogPrefix + BattlePassID + "." + ID; }

    DERIVED_RECORD_FIELDS(BattlePassInstanceAccess, ID, BattlePassID, DisplayName, Description,
                          OverrideExpMultiply, SkipLevel, SkipLevelCount, Price, PurchaseType)
};

/// One battle pass with its levels and tickets.
struct BattlePassInstance : ICustomData<VornBattlePassCustomData, CustomDataForm::Packed> {
    static constexpr char BattlePassPrefix[] = "battle_pass_";
    static constexpr char FreeTicketID[] = "free";

    std::string ID;
    std::string InstanceID;  ///< The current run.
    bool IsActive = false;
    std::string DisplayName;
    std::string Description;
    bool ExtraLevelsEnabled = false;
    bool TasksEnabled = false;
    std::string TasksPoolID;
    bool BankEnabled = false;
    std::optional<RewardDelivery> BankRewardDelivery;
    bool TimeLimitedRewardEnabled = false;  ///< Rewards open day by day.
    int AvailableRewardsPerDay = 0;
    float GainExpMultiplier = 0;
    int ExpStep = 100;  ///< Experience in one level.
    int DurationInHours = 0;
    std::optional<base::DateTime> StartDate;
    std::optional<base::DateTime> EndDate;  ///< UTC.
    std::vector<BattlePassLevel> LevelTree;
    std::vector<BattlePassLevel> ExtraLevelTree;
    std::optional<BattlePassTicket> FreeTicket;
    std::vector<BattlePassTicket> PaidTickets;

    std::string GetEventID() const { return BattlePassPrefix + ID; }

    /// Creates and keeps a plain ticket when the pass has none.
    BattlePassTicket& GetFreeTicket();
    std::vector<BattlePassTicket>& GetPaidTickets() { return PaidTickets; }
    void AddTicket(BattlePassTicket ticket) { PaidTickets.push_back(std::move(ticket)); }
    void RemoveTicket(const BattlePassTicket& ticket);

    /// The main levels, then the extra ones when they are enabled.
    std::vector<BattlePassLevel> GetLevelTree() const;
    int GetMaxLevelCount() const;
    int GetMaxExpValue() const { return GetMaxLevelCount() * ExpStep; }
    std::vector<BattlePassBankLevel> GetBankLevels(int profilePassLevel, bool available) const;

    RECORD_FIELDS(ID, InstanceID, IsActive, DisplayName, Description, ExtraLevelsEnabled,
                  TasksEnabled, TasksPoolID, BankEnabled, BankRewardDelivery,
                  TimeLimitedRewardEnabled, AvailableRewardsPerDay, GainExpMultiplier, ExpStep,
                  DurationInHours, StartDate, EndDate, LevelTree, ExtraLevelTree, FreeTicket,
                  PaidTickets, CustomDataClassName, CustomRawData)
};

/// The backend's table of battle passes.
struct BattlePassData {
    std::vector<BattlePassInstance> Instances;

    RECORD_FIELDS(Instances)
};

}  // namespace vorn
