#pragma once

#include <optional>
#include <set>

#include "engine/scene/component.h"
#include "engine/ui/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/view.h"
#include "services/ads/ad_provider.h"

namespace services {

/// Ads without a network or an account: a short card about the game itself. It can be closed at
/// any time, but pays only once its clock has run out.
class LocalAdProvider : public engine::Component, public AdProvider {
public:
    void Initialize(const AdSettings& settings, AdListener listener) override;
    void Load(AdKind kind) override;
    bool IsLoaded(AdKind kind) const override { return loaded.contains(kind); }
    void Show(AdKind kind) override;

private:
    void OnBound() override;
    void Close();

    ui::View card;
    ui::Feedback clock;
    ui::Button closeButton;
    ui::Button finishButton;
    float rewardedSeconds = 0;
    float interstitialSeconds = 0;

    AdListener listener;
    std::set<AdKind> loaded;
    std::optional<AdKind> showing;
    int showCount = 0;

    SCENE_FIELDS(card, clock, closeButton, finishButton, rewardedSeconds, interstitialSeconds)
};

}  // namespace services
