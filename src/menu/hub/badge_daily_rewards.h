#pragma once

#include "engine/scene/component.h"

namespace menu {

/// The red dot on a button behind which a reward waits.
class BadgeDailyRewards : public engine::Component {
public:
    void ShowNotification(bool show) { notificationObj.SetActive(show); }

private:
    engine::Object notificationObj;

    SCENE_FIELDS(notificationObj)
};

class BadgeQuest : public BadgeDailyRewards {};

}  // namespace menu
