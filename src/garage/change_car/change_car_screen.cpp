/*
 * Lists the player's cars and lets the player look at, equip or sell one. A tap on the strip goes
 * through `SelectCar`, which changes the car held by `ChangeCarManager` and then refreshes the
 * facts and the top bar. The screen keeps no selection of its own: the VIN in the manager is what
 * its buttons act on, while the equipped car is a separate value in the player's data. The manager
 * must therefore hold a car before `Init` runs.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/values/convert_car_class.h"
#include "core/audio/audio_manager.h"
#include "core/cards/balance_change.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "garage/change_car/change_car_manager.h"
#include "garage/change_car/sell_car_popup.h"
#include "garage/fuel/refill_holder_top_bar.h"
#include "garage/model/car_trade.h"
#include "garage/model/views.h"
#include "garage/stage/car_button_strip.h"
#include "garage/stage/car_facts.h"
#include "menu/bars/main_top_bar.h"

namespace garage {

using core::Player;
using core::Views;
using menu::MainTopBar;

/// The list of the player's cars. Equipping and selling act on the one that is on the stage.
class ChangeCarScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Show;

    void Init() override;
    void Show() override;

private:
    void OnEnable() override;
    void InstantiateCarButtons();
    void AsignCarPincipalInfo();
    void SelectCar(const std::string& vin);
    void OnCarButtonsClicked(int index, std::string vin);
    void OnEquipButtonClicked();
    void OnMoreInfoButtonClicked();
    void OnSellCarButtonClicked();
    void OnCompleteSellCar();

    engine::Ref<CarButtonStrip> carStrip;
    engine::Ref<CarFacts> carFacts;
    engine::Ref<core::HolderPrice> holderPrice;
    ui::Text equipButtonText;
    engine::Ref<core::BraskButton> previewButton;
    engine::Ref<core::BraskButton> moreInfoButton;
    engine::Ref<core::BraskButton> sellButton;
    engine::Ref<core::BraskButton> equipButton;

    SCENE_FIELDS(carStrip, carFacts, holderPrice, equipButtonText, previewButton, moreInfoButton,
                 sellButton, equipButton)
};

REGISTER_COMPONENT(ChangeCarScreen);

namespace {

// Returns a reference to the manager's own string, so its content changes as soon as another car
// is put on the stage.
const std::string& ShownVIN()
{
    return ChangeCarManager::Required().GetSelectedCarVIN();
}

std::string NoteOf(const cars::BoughtCar& car)
{
    using cars::ConvertCarClass;
    // Being equipped takes precedence over the class, so the equipped car shows no class in its
    // note.
    if (car.VIN == Player().GetCars().equippedCar) return "Your ride";
    return ConvertCarClass::Convert(ConvertCarClass::ConvertPointsInClass(car.GetCarPoints()));
}

}  // namespace

void ChangeCarScreen::OnEnable()
{
    equipButton->Listen(this, &ChangeCarScreen::OnEquipButtonClicked);
    moreInfoButton->Listen(this, &ChangeCarScreen::OnMoreInfoButtonClicked);
    sellButton->Listen(this, &ChangeCarScreen::OnSellCarButtonClicked);
    // The preview belongs to the manager, so this button needs no method here. `WhileEnabled` ties
    // the listener to the time this screen is enabled.
    previewButton->AddListener(
        {WhileEnabled(), [] { ChangeCarManager::Required().OpenPreview(); }});
}

void ChangeCarScreen::Init()
{
    InstantiateCarButtons();
    AsignCarPincipalInfo();
}

void ChangeCarScreen::Show()
{
    ViewComponenet::Show();
    carStrip->ScrollToSelected();
}

// Rebuilds the strip from nothing, so it can be repeated after a sale. `index` is the position in
// the iteration over the owned cars, and the VIN travels with it to the click handler.
void ChangeCarScreen::InstantiateCarButtons()
{
    carStrip->Clear();
    int index = 0;
    for (const auto& [vin, car] : Player().GetCars().cars) {
        carStrip->Add(std::string(cars::ConvertCarName::Convert(car.carName)), NoteOf(car))
            .SetData(index, vin, cars::CarPicturePath(car.carName),
                     {this, &ChangeCarScreen::OnCarButtonsClicked});
        // The car on the stage is marked, which need not be the equipped one.
        if (vin == ShownVIN()) carStrip->MarkSelected(index);
        ++index;
    }
}

// Reads the VIN from the manager, so call it after the manager has changed cars, as `SelectCar`
// does, and after equipping.
void ChangeCarScreen::AsignCarPincipalInfo()
{
    const ChangeCarManager& garage = ChangeCarManager::Required();
    const core::Cars& owned = Player().GetCars();
    carFacts->Show(garage, cars::ConvertCarName::Convert(garage.CurrentCar().carName));
    equipButtonText.SetText(ShownVIN() == owned.equippedCar ? "Equipped" : "Equip");
    holderPrice->SetData(true, owned.GetCarSellPrice(ShownVIN()));
}

// Changes the stage first, since the facts are read back from the manager. The refill holder and
// the damage display are given the VIN separately and would otherwise stay with the previous car.
void ChangeCarScreen::SelectCar(const std::string& vin)
{
    ChangeCarManager::Required().InstantiateCar(vin);
    AsignCarPincipalInfo();
    MainTopBar::Get().RefillHolder().SetCarVIN(vin);
    MainTopBar::Get().UpdateCarDamage(vin);
}

void ChangeCarScreen::OnCarButtonsClicked(int index, std::string vin)
{
    // A tap on the car already shown would load it again for nothing.
    if (index == carStrip->SelectedButton()) return;
    carStrip->MarkSelected(index);
    SelectCar(vin);
}

void ChangeCarScreen::OnEquipButtonClicked()
{
    core::Cars& owned = Player().GetCars();
    if (ShownVIN() == owned.equippedCar) return;
    // Copies the VIN, so later browsing does not change which car is equipped. The save follows at
    // once.
    owned.equippedCar = ShownVIN();
    Player().Save({"Cars"});

    MainTopBar::Get().CheckLeftTopButtons();
    AsignCarPincipalInfo();
    // Equipping changes two notes, the old car's and the new one's, so the notes are written
    // afresh. The positions match the strip because both loops walk the same container.
    int index = 0;
    for (const auto& [vin, car] : owned.cars)
        carStrip->SetNote(index++, NoteOf(car));
}

void ChangeCarScreen::OnMoreInfoButtonClicked()
{
    Views().Show(core::views::All_Info);
    // The top bar's back control is given the step that closes the info view again.
    MainTopBar::Get().AdBackButtonFunction([] { Views().Hide(core::views::All_Info); });
}

void ChangeCarScreen::OnSellCarButtonClicked()
{
    const core::Cars& owned = Player().GetCars();
    // The last car cannot go, so there is still one to show and equip.
    if (owned.Count() == 1) {
        core::Audio().PlaySFX(core::SFXType::Error);
        return core::ShowToast("You can't sell your last car.");
    }
    core::Audio().PlaySFX(core::SFXType::Sell);
    // Nothing is sold yet: the popup gets the sale as a callback and runs it on confirmation.
    Views()
        .GetView<SellCarPopup>(garage::views::SellCarPopup)
        ->SetData({this, &ChangeCarScreen::OnCompleteSellCar}, owned.GetCar(ShownVIN()).carName,
                  owned.GetCarSellPrice(ShownVIN()));
}

void ChangeCarScreen::OnCompleteSellCar()
{
    const core::Cars& owned = Player().GetCars();
    // The price is read before the sale, while the VIN still finds the car.
    const float price = owned.GetCarSellPrice(ShownVIN());
    SellCar(ShownVIN());

    core::ShowBalanceChange(core::BuyType::Coins, price);
    MainTopBar::Get().UpdateParkingLotsText();
    MainTopBar::Get().CheckLeftTopButtons();
    // Moves the stage to the equipped car before the strip is rebuilt, because `ShownVIN` still
    // names the sold car until then and the rebuild uses it to choose the mark.
    SelectCar(owned.equippedCar);
    InstantiateCarButtons();
    carStrip->ScrollToSelected();
}

}  // namespace garage
