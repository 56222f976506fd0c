#pragma once

#include "base/enum_names.h"
#include "vorn/ui/badges/base_badge.h"

namespace vorn {

class IClan;
class IProfile;

/// What a clan badge counts.
NAMED_ENUM(ClanBadgeMode, ALL, REQUESTS, INVATIONS);

/// The invitations that wait for the player, the join requests that wait for the player's clan, or
/// both. It counts again after every change of clan, request or invitation.
class ClanBadge : public BaseBadge {
private:
    void OnBound() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Check();

    ClanBadgeMode displayMode = ClanBadgeMode::ALL;
    IClan* VornClan = nullptr;
    IProfile* VornProfile = nullptr;

    OPTIONAL_SCENE_FIELDS(displayMode)
};

}  // namespace vorn
