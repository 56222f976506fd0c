#pragma once

#include <vector>

#include "cars/model/types/car_component_type.h"
#include "core/popups/base_brask_popup.h"
#include "engine/ui/image.h"

namespace cars {
struct BoughtCarEngines;
}

namespace upgrades {

/// The facts of an engine.
class InfoEnginePopup : public core::BaseBraskPopup {
public:
    /// A swap engine as it is new.
    void SetData(cars::CarComponentType type);
    /// An engine of an owned car, with its upgrades.
    void SetData(const cars::BoughtCarEngines& engine);

    /// The name of the fuel.
    static std::string_view ConvertEngineType(cars::CarComponentType engineType);

private:
    std::vector<ui::Text> infoTexts;
    ui::Image engineImage;

    SCENE_FIELDS(infoTexts, engineImage)
};

}  // namespace upgrades
