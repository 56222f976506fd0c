#pragma once

#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace core {

/// Shown while a car is being put on the stage.
class CarIsLoading : public ViewComponenet {
public:
    void Asign(std::string_view carName);

private:
    ui::Text carLoadingText;

    SCENE_FIELDS(carLoadingText)
};

}  // namespace core
