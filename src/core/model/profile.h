#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/record.h"
#include "core/model/inventory.h"
#include "core/model/player_settings.h"
#include "core/model/view_names.h"
#include "menu/model/reward_progress.h"

namespace core {

enum class BuyType : std::int32_t;
enum class CourierType : std::int32_t;
enum class DropPrize : std::int32_t;
enum class PlayerTeamNames : std::int32_t;

struct Settings {
    Unit unit = Unit::Metric;
    Language language = Language::En;
    QualityType quality = QualityType::Medium;
    bool fps30 = true;  ///< 30 frames a second in place of 60.
    bool sfx = true;
    bool music = true;

    RECORD_FIELDS(unit, language, quality, fps30, sfx, music)
};

/// The store's timers, in UTC ticks and empty while unset, and its no-ads flag.
struct IapData {
    std::string freeLootBoxTimer;
    std::string nextVipRewardDate;
    bool haveRemoveAds = false;

    RECORD_FIELDS(freeLootBoxTimer, nextVipRewardDate, haveRemoveAds)
};

/// The show-once popups that the player has seen.
struct FirstTime {
    std::vector<ViewNameType> firstTimePopups;

    bool WasShown(ViewNameType popup) const;
    /// True the first time.
    bool MarkShown(ViewNameType popup);

    RECORD_FIELDS(firstTimePopups)
};

struct RankData {
    int rank = 0;
    int currentXp = 0;
    double neededXp = 0;  ///< For the next rank.

    /// The share of the way to the next rank; 1 at the last.
    float Progress() const;
};

/// Who the player is and what they hold, apart from cars.
struct Profile {
    static constexpr int kLastRank = 149;
    static constexpr int kLongestName = 20;  ///< Characters, as the profile screen takes them.

    int rank = 0;  ///< Shown as one more.
    int currentXp = 0;
    std::string playerName;
    int garageSpot = 3;
    int perfectLaunch = 0;  ///< Perfect-launch tickets.
    bool tutorialComplete = false;
    bool joinDiscord = false;
    double distanceDrive = 0;  ///< In all races (miles).
    std::array<int, 4> ladderOpponentNumbers{};
    float coinsAmount = 2000;  ///< Single units are lost above 16,777,216.
    float braskCoinsAmount = 5;
    CourierType courier{};   ///< None at first.
    PlayerTeamNames team{};  ///< BlackoutRacers at first.
    IapData iapData;
    Settings settings;
    Inventory inventory;
    FirstTime firstTime;
    menu::DailyRewardPlayerData dailyReward;
    menu::AdOfferPlayerData adOfferPlayerData;

    /// Raised by `AdXp` with the new rank as it is shown, which is also the player's avatar id.
    static inline base::Event<int> rankGained;

    /// A new player's profile, under a name such as "Racer#4821".
    static Profile Fresh();

    /// Gains one rank at most; surplus experience waits for the next call.
    void AdXp(int xp);
    RankData GetRankData() const;

    float& Balance(BuyType currency);

    /// The count that a prize of this kind adds to; null for the two currencies.
    int* ItemCount(DropPrize kind);

    /// Kinds that are not blueprints read as 0 and are left alone.
    int GetNumberOfBlueprints(DropPrize kind) const;
    void ReduceNumberOfBlueprints(DropPrize kind, int number);

    RECORD_FIELDS(rank, currentXp, playerName, garageSpot, perfectLaunch, tutorialComplete,
                  joinDiscord, distanceDrive, ladderOpponentNumbers, coinsAmount, braskCoinsAmount,
                  courier, team, iapData, settings, inventory, firstTime, dailyReward,
                  adOfferPlayerData)
};

}  // namespace core
