/*
 * Keeps one of the player's cars on the garage stage and answers other screens' questions about
 * it. The shared state is the VIN: `InstantiateCar` replaces it, and the getters look the car up
 * again through `CurrentCar` on each call. The same class switches the views around the stage, for
 * the preview and for the back control.
 */
#include "garage/change_car/change_car_manager.h"

#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/values/convert_car_class.h"
#include "cars/scene/asign_cars.h"
#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/scene/scenes.h"
#include "garage/model/car_values.h"
#include "garage/model/views.h"
#include "garage/stage/car_stage.h"
#include "menu/bars/main_top_bar.h"
#include "vehicle/settings.h"

namespace garage {

REGISTER_COMPONENT(ChangeCarManager);

using core::ViewNameType;
using core::Views;

void ChangeCarManager::OnEnable()
{
    closePreviewButton->Listen(this, &ChangeCarManager::ClosePreview);
}

void ChangeCarManager::OnStart()
{
    Views().Show(core::views::Top_Bar);
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::TopBarSubViews, "Top_Bar_Back", true);
    // Follows the top bar, which receives this car's data, and precedes the presentation, as the
    // car list marks and describes the selected VIN.
    InstantiateCar(core::Player().GetCars().equippedCar);
    Views().Show(garage::views::CarsPresentation);
}

// Puts another owned car on the stage. The VIN is taken by value and stored before anything else,
// because the steps below read the car through `CurrentCar`.
void ChangeCarManager::InstantiateCar(std::string vin)
{
    cacheCarVIN = std::move(vin);
    UpdateTopBar();

    const cars::BoughtCar& car = CurrentCar();
    // When the stage reports false, the tune, the design and the loading announcement are skipped.
    // The VIN and the top bar have already changed by then.
    if (!stage->Show(car.carClass, car.carName)) return;
    cars::AsignCars::AsignCarForDesignAndMyGarage(stage->Renderer(), stage->Vehicle(),
                                                  &car.suspension.suspensionTune, &car.carDesign);
    stage->AnnounceLoading(cars::ConvertCarName::Convert(car.carName));
}

// The stored VIN must belong to an owned car. After a sale, `InstantiateCar` has to be given
// another one before the getters are used again.
const cars::BoughtCar& ChangeCarManager::CurrentCar() const
{
    return core::Player().GetCars().GetCar(cacheCarVIN);
}

// The class shown is derived from the car's points, not from its `carClass`, so it goes with the
// points printed beside it.
void ChangeCarManager::UpdateTopBar() const
{
    using cars::ConvertCarClass;
    const cars::BoughtCar& car = CurrentCar();
    const int points = car.GetCarPoints();
    menu::MainTopBar::Get().GetCarInfoHolder().SetData(
        cars::CarPicturePath(car.carName), cars::ConvertCarName::Convert(car.carName),
        ConvertCarClass::ConvertWithoutClass(ConvertCarClass::ConvertPointsInClass(points)),
        std::to_string(points),
        base::FormatGeneral(GetValue(cars::ValueType::Power_Per_Tone).value));
}

cars::DisplayedValue ChangeCarManager::GetValue(cars::ValueType valueType) const
{
    return ValueOf(CurrentCar(), valueType);
}

cars::LabelledText ChangeCarManager::GetCarPerformance(cars::ValueType valueType) const
{
    return PerformanceOf(CurrentCar(), valueType);
}

std::vector<std::string> ChangeCarManager::GearboxTopSpeedGear() const
{
    // The model on the stage is a stock one; the gears and the limiter are the owned car's.
    const cars::BoughtCar& car = CurrentCar();
    return TopSpeedsByGear(cars::RaceSettings(cars::LoadCarDefinition(car.carName), car));
}

// Leaves just the car and the close button on view. `ClosePreview` undoes these steps, so a view
// hidden here must be shown again there.
void ChangeCarManager::OpenPreview()
{
    Views().Hide(core::views::Top_Bar);
    Views().Hide(garage::views::CarsPresentation);
    closePreviewButton->Show();
}

void ChangeCarManager::ClosePreview()
{
    closePreviewButton->Hide();
    Views().Show(core::views::Top_Bar);
    Views().Show(garage::views::CarsPresentation);
}

// One press closes one panel: the first active one in list order. The hub is loaded when none of
// them is open.
void ChangeCarManager::OnBackButtonClicked()
{
    using Panel = std::pair<ViewNameType, std::string_view>;
    for (const auto& [panel, title] :
         {Panel{core::views::All_Info, ""}, Panel{garage::views::Parking, "Parking Lots"},
          Panel{garage::views::RefillMain, "Refill"},
          Panel{garage::views::CarDamage, "Car Damage"}}) {
        if (!Views().GetView(panel)->IsActive()) continue;
        Views().Hide(panel);
        // `All_Info` has no title of its own, so closing it leaves the middle of the top bar
        // alone.
        if (title.empty()) return;
        return menu::MainTopBar::Get().ChangeMiddle(menu::MainTopBar::SubViews::Middle, title);
    }
    LoadBack();
}

void ChangeCarManager::LoadBack() const
{
    engine::scenes::Load(core::SceneNames::MAIN_SCENE);
}

}  // namespace garage
