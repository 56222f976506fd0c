/*
 * Draws the prizes of a box and later grants them, in two calls. OpenLootBox counts the opening,
 * advances the matching job and reports it; Claim pays the prizes out, saves and updates the top
 * bar.
 */
#include "garage/loot/loot_box_manager.h"

#include <array>

#include "core/ads/ads_manager.h"
#include "core/analytics/services_manager.h"
#include "core/player/player_manager.h"
#include "menu/bars/main_top_bar.h"

namespace garage {

REGISTER_COMPONENT(LootBoxManager);

namespace {

constexpr int kOpeningsPerAdBreak = 3;

/// By `LootBoxType`.
constexpr std::array kQuests{menu::JobsType::OpenCommonLotBox, menu::JobsType::OpenUncommonLotBox,
                             menu::JobsType::OpenRareLotBox, menu::JobsType::OpenLegendaryLotBox};

}  // namespace

const LootBoxDrop::Tiers& LootBoxManager::GetLootBoxDropPrizes(LootBoxType type) const
{
    return LootBoxDrop::Get().GetPrizes(type);
}

LootBoxPrizes LootBoxManager::OpenLootBox(LootBoxType type)
{
    ++core::Ads().counterOpenLootbox;
    if (PrizesInBox(type) == 0) return {};

    core::Player().UpdateJobs(kQuests.at(base::Index(type)));
    core::ServicesManager::SendAnalytics(
        core::AnalyticsName::OpenLootBox,
        {{core::AnalyticsParameterName::LootBox, std::string(base::EnumName(type))}});
    return DrawPrizes(type);
}

void LootBoxManager::Claim(const LootBoxPrizes& prizes)
{
    core::Profile& profile = core::Player().GetProfile();
    // The balances before the grant are kept for the top bar: with 500 coins and a prize of 200 it
    // counts from 500 to 700.
    const float coins = profile.coinsAmount;
    const float braskCoins = profile.braskCoinsAmount;
    for (const LootBoxDrop::Helper& prize : prizes)
        GrantPrize(profile, prize);
    // Jobs is saved as well, because OpenLootBox advanced one without calling Save.
    core::Player().Save({"Profile", "Jobs"});

    menu::MainTopBar& topBar = menu::MainTopBar::Get();
    topBar.CoinsCounting().StartCount(coins, profile.coinsAmount);
    topBar.BraskCoinsCounting().StartCount(braskCoins, profile.braskCoinsAmount);
    topBar.UpdatePerfectLaunchText();

    // The break waits for the claim, so this ad cannot come between the draw and the payout.
    if (core::Ads().counterOpenLootbox >= kOpeningsPerAdBreak) {
        core::Ads().ShowInterstitialFor(&core::AdsManager::counterOpenLootbox);
    }
}

}  // namespace garage
