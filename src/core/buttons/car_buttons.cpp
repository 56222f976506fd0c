#include "core/buttons/car_buttons.h"

namespace core {

REGISTER_COMPONENT(CarButtons);

void CarButtons::SetData(int index, const ui::Sprite& carSprite, base::Callback<int> onClick)
{
    onClickHelper = std::move(onClick);
    ShowCar(index, carSprite, false);
}

void CarButtons::SetData(int index, std::string vin, const ui::Sprite& carSprite,
                         base::Callback<int, std::string> onClick)
{
    carVIN = std::move(vin);
    onClickHelperChangeCar = std::move(onClick);
    ShowCar(index, carSprite, true);
}

void CarButtons::ShowCar(int index, const ui::Sprite& carSprite, bool owned)
{
    indexButton = index;
    useForChangeCar = owned;
    carImage.SetSprite(carSprite);
    selectedImage.SetColor(owned ? changeCarColor : showroomColor);
}

void CarButtons::OnClick()
{
    useForChangeCar ? onClickHelperChangeCar(indexButton, carVIN) : onClickHelper(indexButton);
    PlayButtonSound();
}

}  // namespace core
