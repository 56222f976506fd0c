#pragma once

#include "base/callback.h"
#include "core/abstract_singleton.h"
#include "services/ads/ad_provider.h"

namespace services {
class LocalAdProvider;
}

namespace core {

/// The game's one gateway to ads. It keeps an ad of each kind loaded, and shows it on request.
class AdsManager : public AbstractSingleton<AdsManager> {
public:
    /// Announces a break, then shows an ad. `complete` learns, once, whether one was shown.
    void ShowInterstitial(base::Callback<bool> complete = {});

    /// The pacing rule of the counters below: a break that was shown sets `counter` back to 0, so
    /// without an ad the next occasion asks again. `then` runs either way.
    void ShowInterstitialFor(int AdsManager::*counter, base::Callback<> then = {});

    bool HaveRewardedAds() const;

    /// Runs `reward` only if the player earns it. Without an ad a toast says so.
    void ShowRewardedAds(base::Callback<> reward);

    /// Takes ads from this provider from now on; it must outlive its use.
    void UseProvider(services::AdProvider& source);

    // Occasions since the last break of each kind, in this run of the game.
    int counterRaceWin = 0;
    int counterSpinWheel = 0;
    int counterBuyCars = 0;
    int counterBuyUpgrades = 0;
    int counterMultipleGarage = 0;
    int counterOpenLootbox = 0;

private:
    void OnRegistered() override;
    void OnInitialized(bool success, std::string_view error);
    void OnAdEvent(services::AdKind kind, services::AdEvent event, std::string_view error);
    engine::Routine ShowAfterDelay();
    void FinishInterstitial(bool shown);

    bool debugMode = false;
    float adsDelay = 2;  ///< Between the announcement and the ad (s).
    engine::Ref<services::LocalAdProvider> localAds;
    services::AdProvider* provider = nullptr;
    base::Callback<> Complete;
    base::Callback<bool> CompleteInterstital;
    bool interstitialPending = false;

    SCENE_FIELDS(debugMode, adsDelay, localAds)
};

/// The ads manager, which exists in every scene.
inline AdsManager& Ads()
{
    return AdsManager::Required();
}

}  // namespace core
