/*
 * Shows which car is loading, as in "Name loading...".
 */
#include "core/cards/car_is_loading.h"

namespace core {

REGISTER_COMPONENT(CarIsLoading);

void CarIsLoading::Asign(std::string_view carName)
{
    carLoadingText.SetText(fmt::format("{} loading...", carName));
}

}  // namespace core
