/*
 * Dresses the seat for one racer: the look is stored under a name that the layout reads, the
 * picture follows from the car.
 */
#include "modes/tournament/holder_champions_single_player.h"

#include "cars/model/definition/car_assets.h"

namespace modes {

REGISTER_COMPONENT(HolderChampionsSinglePlayer);

void HolderChampionsSinglePlayer::SetData(CardLook look, cars::CarName carName,
                                          std::string_view racerName)
{
    Self().Set("look", look);
    carImage.SetSprite(cars::CarPicturePath(carName));
    racerNameText.SetLiteral(racerName);
}

}  // namespace modes
