/*
 * Passes ad requests to one provider and turns its events back into the callers' callbacks. An
 * interstitial is marked pending, announced, shown after a delay, and finished by its Closed or
 * FailedToOpen event. A rewarded ad is shown without delay, and its reward runs when the provider
 * reports it earned.
 */
#include "core/ads/ads_manager.h"

#include <utility>

#include "base/log.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_view_helper.h"
#include "services/ads/local_ad_provider.h"

namespace core {
namespace {

using services::AdEvent;
using services::AdKind;

void ShowWaitingView(bool show)
{
    UIViewHelper::ShowHideView("Custom", "AdBrake", show);
}

}  // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::OnRegistered()
{
    UseProvider(*localAds);
}

void AdsManager::UseProvider(services::AdProvider& source)
{
    // Set before Initialize, so that OnInitialized can use it even if it is called from within
    // that call.
    provider = &source;
    provider->Initialize({.askForConsent = true, .retryFailedInterstitials = true},
                         {.initialized = {this, &AdsManager::OnInitialized},
                          .happened = {this, &AdsManager::OnAdEvent}});
}

void AdsManager::OnInitialized(bool success, std::string_view error)
{
    if (debugMode) base::log::Info("Ads: start {} {}", success ? "succeeded" : "failed", error);
    provider->Load(AdKind::Rewarded);
    provider->Load(AdKind::Interstitial);
}

void AdsManager::ShowInterstitial(base::Callback<bool> complete)
{
    // A refusal answers the caller at once. It also leaves the callback of a break already under
    // way untouched, which storing a second one would replace.
    if (interstitialPending || !provider->IsLoaded(AdKind::Interstitial) ||
        Player().GetProfile().iapData.haveRemoveAds) {
        complete(false);
        return;
    }
    interstitialPending = true;
    CompleteInterstital = std::move(complete);
    StartRoutine(ShowAfterDelay());
}

void AdsManager::ShowInterstitialFor(int AdsManager::*counter, base::Callback<> then)
{
    ShowInterstitial({this, [this, counter, then](bool shown) {
                          if (shown) this->*counter = 0;
                          then();
                      }});
}

// The pending flag stays up during the wait and the ad, so further requests are refused until an
// ending event arrives.
engine::Routine AdsManager::ShowAfterDelay()
{
    ShowWaitingView(true);
    co_await engine::RealSeconds(adsDelay);
    provider->Show(AdKind::Interstitial);
}

void AdsManager::FinishInterstitial(bool shown)
{
    interstitialPending = false;
    ShowWaitingView(false);
    // The flag is down and the stored callback emptied before the callback runs, so it may itself
    // ask for another interstitial.
    std::exchange(CompleteInterstital, {})(shown);
}

bool AdsManager::HaveRewardedAds() const
{
    return provider->IsLoaded(AdKind::Rewarded);
}

void AdsManager::ShowRewardedAds(base::Callback<> reward)
{
    // A new request replaces a reward still waiting from an earlier one, so only the latest can be
    // earned.
    Complete = std::move(reward);
    if (HaveRewardedAds()) {
        provider->Show(AdKind::Rewarded);
    } else {
        ShowToast("There are no ads available at the moment!");
    }
}

void AdsManager::OnAdEvent(AdKind kind, AdEvent event, std::string_view error)
{
    if (debugMode) base::log::Info("Ads: {} {} {}", kind, event, error);
    // Taking the callback out before running it grants the reward once, even if the event is
    // repeated.
    if (event == AdEvent::RewardEarned) std::exchange(Complete, {})();
    // Only these two events end an ad; the others must neither load the next one nor finish the
    // break.
    if (event != AdEvent::Closed && event != AdEvent::FailedToOpen) return;

    provider->Load(kind);
    if (kind == AdKind::Interstitial) FinishInterstitial(event == AdEvent::Closed);
}

}  // namespace core
