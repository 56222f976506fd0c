#include "cars/model/owned/bought_car.h"
#include "cars/scene/asign_cars.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "engine/scene/template.h"

namespace menu {

/// Shows the equipped car in the player's own design, in place of its catalogue picture.
class CarPortrait : public engine::Component {
private:
    void OnEnable() override;

    engine::Object standIn;
    std::string shownVin;

    SCENE_FIELDS(standIn)
};

REGISTER_COMPONENT(CarPortrait);

void CarPortrait::OnEnable()
{
    const cars::BoughtCar& car = core::Player().GetCars().GetCurrentCar();
    if (std::exchange(shownVin, car.VIN) == car.VIN) return;
    Self().DestroyChildren();
    const engine::Object portrait = engine::Template::Load("cars/CarPortrait")
                                        .With("carName", std::string(base::EnumName(car.carName)))
                                        .FillingParent()
                                        .Instantiate(Self());
    cars::AsignCars::AsignPlayerDesignCar(
        *portrait.GetComponentInChildren<cars::CarDesignRenderer>());
    standIn.SetActive(false);
}

}  // namespace menu
