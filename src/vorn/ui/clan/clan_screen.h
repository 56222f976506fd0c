#pragma once

#include "base/callback.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace vorn {

/// The sub-screens of the clan window.
NAMED_ENUM(ClanScreen, CREATE_CLAN, SEARCH_CLAN, INVATIONS, REQUESTS, CLAN_META, MEMBERS, CHAT,
           INVENTORY, TASKS);

/// A sub-screen of the clan window: shown in place of the general screen, and left by its back
/// button. Showing it switches it on and loads its content.
class IClanScreen : public engine::Component {
public:
    base::Callback<> OnBack;

    virtual void Show() { Self().SetActive(true); }
    virtual void Hide() { Self().SetActive(false); }
    virtual void BackHandler() { OnBack(); }

private:
    SCENE_OPERATIONS(BackHandler)
};

}  // namespace vorn
