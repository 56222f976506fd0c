#pragma once

#include <string_view>

#include "cars/model/types/car_name.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/widgets/card_look.h"

namespace modes {

/// A racer's seat, in a tournament or a special event. It is empty until it is given a racer.
class HolderChampionsSinglePlayer : public engine::Component {
public:
    void SetData(CardLook look, cars::CarName carName, std::string_view racerName);

private:
    ui::Image carImage;
    ui::Text racerNameText;

    SCENE_FIELDS(carImage, racerNameText)
};

}  // namespace modes
