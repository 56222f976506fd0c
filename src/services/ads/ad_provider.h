#pragma once

#include <string_view>

#include "base/callback.h"
#include "base/enum_names.h"

namespace services {

NAMED_ENUM(AdKind, Interstitial, Rewarded);

/// `RewardEarned` is raised for rewarded ads only, before `Closed`.
NAMED_ENUM(AdEvent, Loaded, LoadFailed, Opened, FailedToOpen, Closed, RewardEarned);

struct AdSettings {
    bool askForConsent = false;  ///< Before a provider may collect anything about the player.
    bool retryFailedInterstitials = false;
};

/// Hears what an ad provider does. The text is the reason of a failure, and otherwise empty.
struct AdListener {
    base::Callback<bool, std::string_view> initialized;
    base::Callback<AdKind, AdEvent, std::string_view> happened;
};

/// A source of full-screen ads. A show uses up the loaded ad of its kind.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual void Initialize(const AdSettings& settings, AdListener listener) = 0;
    virtual void Load(AdKind kind) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;

    /// Ends with exactly one of `FailedToOpen` and `Closed`.
    virtual void Show(AdKind kind) = 0;
};

}  // namespace services
