#pragma once

#include <string>
#include <vector>

#include "core/abstract_singleton.h"
#include "core/cards/car_value_source.h"

namespace cars {
struct BoughtCar;
}
namespace core {
class BraskButton;
}

namespace garage {

class CarStage;

/// The player's garage: it keeps one owned car on the stage and answers questions about it.
/// Showing a car does not equip it.
class ChangeCarManager : public core::AbstractSingleton<ChangeCarManager>,
                         public core::CarValueSource {
public:
    void InstantiateCar(std::string vin);
    const std::string& GetSelectedCarVIN() const { return cacheCarVIN; }
    const cars::BoughtCar& CurrentCar() const;

    cars::DisplayedValue GetValue(cars::ValueType valueType) const override;
    cars::LabelledText GetCarPerformance(cars::ValueType valueType) const override;
    std::vector<std::string> GearboxTopSpeedGear() const override;

    void OpenPreview();
    void ClosePreview();
    /// Returns to the hub.
    void LoadBack() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void UpdateTopBar() const;
    /// For a layout with a back control of its own; the top bar's goes by its stack instead.
    void OnBackButtonClicked();

    engine::Ref<CarStage> stage;
    engine::Ref<core::BraskButton> closePreviewButton;
    std::string cacheCarVIN;

    SCENE_FIELDS(stage, closePreviewButton)
    SCENE_OPERATIONS(OnBackButtonClicked)
};

}  // namespace garage
