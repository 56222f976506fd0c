/*
 * Offers the dealer's categories as buttons and opens the showroom on the one picked.
 * `SelectCarCategory` pairs each button with a category and hands it a callback. The button loads
 * its own picture, count and text, and on a click returns its category through that callback. The
 * screen then sets up the showroom's first car and gives way to the list of cars.
 */
#include <algorithm>
#include <vector>

#include "base/number_format.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/values/convert_car_class.h"
#include "core/buttons/brask_button.h"
#include "core/screens/tablet_layout.h"
#include "core/screens/ui_manager.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/dealer/showroom_top_bar.h"
#include "garage/model/cars_description.h"
#include "garage/model/views.h"

namespace garage {

/// One of the dealer's categories, pictured by its first car.
class ButtonSelectCarCategory : public core::BraskButton {
public:
    void SetData(cars::CarType category, base::Callback<cars::CarType> onClick);
    void OnClick() override;

private:
    ui::Image carImage;
    ui::Text countText;
    ui::Text descriptionText;
    cars::CarType type{};
    // Receives the button's category, which lets one handler serve the whole screen.
    base::Callback<cars::CarType> onClickHelper;

    SCENE_FIELDS(carImage, countText, descriptionText)
};

/// The dealer's first screen.
class SelectCarCategory : public core::ViewComponenet {
public:
    // One pair from the scene: the layout decides which button stands for which category.
    struct Helper {
        cars::CarType carType{};
        engine::Ref<ButtonSelectCarCategory> button;

        RECORD_FIELDS(carType, button)
    };

    void Init() override;

private:
    void OnSelectCarCategoryButtonClicked(cars::CarType type);

    std::vector<Helper> helpers;
    bool init = false;

    SCENE_FIELDS(helpers)
};

REGISTER_COMPONENT(ButtonSelectCarCategory);
REGISTER_COMPONENT(SelectCarCategory);

void ButtonSelectCarCategory::SetData(cars::CarType category, base::Callback<cars::CarType> onClick)
{
    type = category;
    onClickHelper = std::move(onClick);

    const cars::CarOverview::Models models = cars::LoadCarOverview().GetCars(type);
    // An empty category cannot be clicked, which matters because the click handler asks for car 0.
    // The picture is skipped too, since `front` on an empty list is undefined, and the count reads
    // "0 cars".
    MakeInteractable(!models.empty());
    if (!models.empty()) carImage.SetSprite(cars::CarPicturePath(models.front().carName));
    countText.SetText(fmt::format("{} cars", models.size()));
    descriptionText.SetText(CarsDescription::Get().GetDescription(type));
    // A negative rank means that the category is not one of the ranked classes, so it has no
    // letter to take a colour from and keeps its tint.
    if (cars::ConvertCarClass::Rank(type) >= 0) {
        const std::string letter = cars::ConvertCarClass::ConvertWithoutClass(type);
        Self().Set("tint", cars::ConvertCarClass::GetClassColor(letter));
    }
}

void ButtonSelectCarCategory::OnClick()
{
    // This override does not call the base class, so it plays the button sound itself.
    onClickHelper(type);
    PlayButtonSound();
}

void SelectCarCategory::Init()
{
    // `exchange` returns the old value: false on the first call, which goes on, and true
    // afterwards. The buttons are thus filled once, however often the screen is initialised.
    if (std::exchange(init, true)) return;
    Self().Set("tablet", core::CheckDeviceDiagonal::IsTablet());
    for (const auto& [carType, button] : helpers) {
        button->SetData(carType, {this, &SelectCarCategory::OnSelectCarCategoryButtonClicked});
    }
}

void SelectCarCategory::OnSelectCarCategoryButtonClicked(cars::CarType type)
{
    // The showroom gets its category and first car before the presentation opens, because that
    // view builds its strip from the showroom's current category.
    ShowroomManager::Required().InstantiateCar(type, 0);
    core::Views().Show(garage::views::Showroom_Cars_Presentation);
    Hide();
    ShowroomTopBar::Find().ShowHideContainerMiddle(true, "Showroom");
}

}  // namespace garage
