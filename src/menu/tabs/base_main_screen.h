#pragma once

#include <vector>

#include "core/screens/view_componenet.h"

namespace core {
class BraskButton;
}

namespace menu {

/// A hub screen that opens another view, which the top bar's back button closes again.
class BaseMainScreen : public core::ViewComponenet {
public:
    virtual void ChangeScreen(core::ViewNameType viewToShow);
    virtual void GoingBack();

protected:
    std::vector<engine::Ref<core::BraskButton>> buttons;
    core::ViewNameType viewToHide = core::views::None;

private:
    OPTIONAL_SCENE_FIELDS(buttons)
    SCENE_OPERATIONS(ChangeScreen, GoingBack)
};

}  // namespace menu
