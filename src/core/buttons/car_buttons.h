#pragma once

#include <string>

#include "core/buttons/brask_button.h"
#include "engine/ui/image.h"

namespace core {

/// A car in the dealer's or the garage's strip of cars.
class CarButtons : public BraskButton {
public:
    /// For a model at the dealer.
    void SetData(int index, const ui::Sprite& carSprite, base::Callback<int> onClick);
    /// For an owned car.
    void SetData(int index, std::string vin, const ui::Sprite& carSprite,
                 base::Callback<int, std::string> onClick);
    void MarkSelected(bool selected) { selectedImage.SetActive(selected); }
    void OnClick() override;

private:
    void ShowCar(int index, const ui::Sprite& carSprite, bool owned);

    ui::Image carImage;
    ui::Image selectedImage;
    int indexButton = 0;
    std::string carVIN;
    bool useForChangeCar = false;
    base::Callback<int> onClickHelper;
    base::Callback<int, std::string> onClickHelperChangeCar;
    base::Color showroomColor = base::kWhite;
    base::Color changeCarColor = base::Color::Bytes(24, 35, 243, 161);

    SCENE_FIELDS(carImage, selectedImage)
    OPTIONAL_SCENE_FIELDS(showroomColor, changeCarColor)
};

}  // namespace core
