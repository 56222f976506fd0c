/*
 * Plays the part of an ad network with a card and a clock from the scene. Load marks a kind as
 * ready, Show spends that mark and opens the card, and both buttons end in Close. `showing` holds
 * the kind on screen and is empty between ads.
 */
#include "services/ads/local_ad_provider.h"

#include <utility>

namespace services {

REGISTER_COMPONENT(LocalAdProvider);

void LocalAdProvider::OnBound()
{
    closeButton.OnClick().Add({this, &LocalAdProvider::Close});
    finishButton.OnClick().Add({this, &LocalAdProvider::Close});
}

void LocalAdProvider::Initialize(const AdSettings&, AdListener newListener)
{
    listener = std::move(newListener);
    listener.initialized(true, "");
}

void LocalAdProvider::Load(AdKind kind)
{
    // Loading a kind that is already loaded raises no second event.
    if (loaded.insert(kind).second) listener.happened(kind, AdEvent::Loaded, "");
}

void LocalAdProvider::Show(AdKind kind)
{
    // The erase comes first, so a show refused because another ad is open still uses up the loaded
    // one.
    if (loaded.erase(kind) == 0 || showing) {
        listener.happened(kind, AdEvent::FailedToOpen,
                          showing ? "an ad is open" : "none is loaded");
        return;
    }
    showing = kind;
    card.Set("subject", showCount++);
    card.Set("rewarded", kind == AdKind::Rewarded);
    clock.Set("seconds", kind == AdKind::Rewarded ? rewardedSeconds : interstitialSeconds);
    card.Show();
    clock.Play();
    listener.happened(kind, AdEvent::Opened, "");
}

void LocalAdProvider::Close()
{
    if (!showing) return;
    // Emptied before the listener hears of it, so that a handler of `Closed` can show the next ad.
    const AdKind kind = *std::exchange(showing, std::nullopt);
    // Has to be read before the clock is stopped, or every rewarded ad would seem to have run its
    // full time.
    const bool earned = kind == AdKind::Rewarded && !clock.IsPlaying();
    clock.Stop();
    card.Hide();
    if (earned) listener.happened(kind, AdEvent::RewardEarned, "");
    listener.happened(kind, AdEvent::Closed, "");
}

}  // namespace services
