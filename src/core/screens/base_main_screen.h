#pragma once

#include <vector>

#include "core/screens/view_componenet.h"

namespace core {

class BraskButton;

/// A hub screen that opens another view, which the top bar's back button closes again.
class BaseMainScreen : public ViewComponenet {
public:
    virtual void ChangeScreen(ViewNameType viewToShow);
    virtual void GoingBack();

protected:
    std::vector<engine::Ref<BraskButton>> buttons;
    ViewNameType viewToHide = ViewNameType::None;

private:
    OPTIONAL_SCENE_FIELDS(buttons)
    SCENE_OPERATIONS(ChangeScreen, GoingBack)
};

}  // namespace core
