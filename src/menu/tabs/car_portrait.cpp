#include "cars/model/owned/bought_car.h"
#include "cars/scene/asign_cars.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace menu {

constexpr float kEntranceDelaySeconds = 0.05f;

/// Shows the equipped car in the player's own design.
class CarPortrait : public engine::Component {
private:
    void OnEnable() override { StartRoutine(ShowCar()); }
    engine::Routine ShowCar();

    std::string shownVin;
};

REGISTER_COMPONENT(CarPortrait);

/// The car fades in once the hub is on show, so that its shaders do not hold up the load.
engine::Routine CarPortrait::ShowCar()
{
    co_await engine::Until([] { return !engine::scenes::IsLoading(); });
    co_await engine::RealSeconds(kEntranceDelaySeconds);
    const cars::BoughtCar& car = core::Player().GetCars().GetCurrentCar();
    if (std::exchange(shownVin, car.VIN) == car.VIN) co_return;
    Self().DestroyChildren();
    const engine::Object portrait = engine::Template::Load("cars/CarPortrait")
                                        .With("carName", std::string(base::EnumName(car.carName)))
                                        .FillingParent()
                                        .Instantiate(Self());
    cars::AsignCars::AsignPlayerDesignCar(
        *portrait.GetComponentInChildren<cars::CarDesignRenderer>());
}

}  // namespace menu
