#pragma once

#include "core/screens/holder_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// One line of a list of a car's values.
class CarInfoHolerGarage : public HolderInfo {
public:
    void SetData(ui::Image image, std::string_view infoName, std::string_view infoValue);
    void SetData(std::string_view infoName, std::string_view infoValue);

private:
    ui::Image infoImage;
    ui::Text infoNameText;
    ui::Text infoValueText;

    SCENE_FIELDS(infoNameText, infoValueText)
    OPTIONAL_SCENE_FIELDS(infoImage)
};

}  // namespace core
