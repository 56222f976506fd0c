#pragma once

#include <string>

#include "vorn/ui/badges/base_badge.h"

namespace vorn {

class IEventsModule;

/// The rewards of a battle pass that wait for the player; its frame sets the count.
class BattlePassBadge : public BaseBadge {
public:
    void UpdatePassBadge(int value) const { UpdateCount(value); }
};

/// The events of one category that run now, read each time the badge is shown.
class EventsBadge : public BaseBadge {
private:
    void OnBound() override;
    void OnEnable() override;

    std::string category;
    IEventsModule* Events = nullptr;

    OPTIONAL_SCENE_FIELDS(category)
};

}  // namespace vorn
