/*
 * Writes the name and value of one line of car data.
 */
#include "core/cards/car_info_holer_garage.h"

namespace core {

REGISTER_COMPONENT(CarInfoHolerGarage);

void CarInfoHolerGarage::SetData(ui::Image image, std::string_view infoName,
                                 std::string_view infoValue)
{
    // Replaces the held image object, then leaves the texts to the two-argument overload.
    infoImage = std::move(image);
    SetData(infoName, infoValue);
}

void CarInfoHolerGarage::SetData(std::string_view infoName, std::string_view infoValue)
{
    infoNameText.SetText(infoName);
    infoValueText.SetText(infoValue);
}

}  // namespace core
