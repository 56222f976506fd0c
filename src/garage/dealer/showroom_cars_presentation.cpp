/*
 * Shows the cars of the chosen category with their offers, and the actions for the selected one.
 * `ShowroomManager` holds both the category and the selection, so it must have a car before `Init`
 * runs. `Init` builds the strip once per opening and then calls `ShowSelectedCar`. A tap changes
 * the showroom's car and calls that same method, which keeps the mark, the facts and the buy area
 * on one car.
 */
#include "garage/dealer/showroom_cars_presentation.h"

#include "base/number_format.h"
#include "cars/model/definition/car_definition.h"
#include "core/analytics/services_manager.h"
#include "core/model/currency.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/model/views.h"
#include "garage/stage/car_button_strip.h"
#include "garage/stage/car_facts.h"
#include "menu/model/views.h"

namespace garage {

REGISTER_COMPONENT(ShowroomCarsPresentation);

using core::Player;
using core::ViewNameType;
using core::Views;

namespace {

// The team's price, without VIP terms or a discount. The strip and the buy button both use it, so
// the two show the same figure.
float TeamPrice(const BuyCarData& terms)
{
    return CarPrice::Of(terms.price, Player().GetProfile().team).team;
}

// Returns the new button so that the caller can attach its index, picture and handler.
core::CarButtons& AddOffer(CarButtonStrip& strip, const std::string& name, const BuyCarData& terms)
{
    // The order decides for a car with both marks: Daily Battle wins over blueprints.
    // `ShowBuyArea` tests them in the same order, so the strip and the text agree.
    if (terms.onlyDailyBattle) return strip.Add(name, "Daily Battle", "Items/Trophy");
    if (terms.unlockOnlyWithBlueprints)
        return strip.Add(name, "Blueprints", "Prizes/RareBlueprints");
    return strip.Add(name, base::FormatGrouped(TeamPrice(terms)),
                     core::CurrencyLook::Of(terms.buyType == core::BuyType::Coins).sprite);
}

}  // namespace

void ShowroomCarsPresentation::OnEnable()
{
    // Makes a listener that shows one view. The view is captured by value, as the listener runs
    // long after this method has returned, and `WhileEnabled` limits it to the time the screen is
    // enabled.
    const auto opens = [this](ViewNameType view) {
        return base::Callback<>(WhileEnabled(), [view] { Views().Show(view); });
    };
    buyButton->AddListener(opens(garage::views::Buy_Car_Popup));
    moreInfoButton->AddListener(opens(core::views::All_Info));
    testDriveButton->AddListener(opens(garage::views::TestDrivePopup));
    previewButton->AddListener({WhileEnabled(), [] { ShowroomManager::Required().OpenPreview(); }});
    startEngineButton->Listen(this, &ShowroomCarsPresentation::OnStartEngineButtonClicked);
}

void ShowroomCarsPresentation::Init()
{
    if (Player().CanShowParkingPopup()) {
        Views().Show(menu::views::ParkingPopup);
        Player().showParkingPopup = true;
    }
    // A player still in the tutorial does not get the side activities, just the list and the
    // purchase.
    for (const auto& button : {testDriveButton, previewButton, moreInfoButton}) {
        button->Self().SetActive(Player().GetProfile().tutorialComplete);
    }
    // The strip has to exist before `ShowSelectedCar` marks a button in it.
    BuildStrip();
    ShowSelectedCar();
}

void ShowroomCarsPresentation::Show()
{
    ViewComponenet::Show();
    carStrip->ScrollToSelected();
}

// Clears the strip first, so opening another category does not add to the old one. The loop index
// is the car's position in the category, which is what the showroom expects back on a tap.
void ShowroomCarsPresentation::BuildStrip()
{
    const ShowroomManager& showroom = ShowroomManager::Required();
    carStrip->Clear();
    for (int i = 0, count = showroom.GetNumberOfCars(); i < count; ++i) {
        AddOffer(*carStrip, showroom.GetCarName(i), BuyCarData::Of(showroom.GetCar(i)))
            .SetData(i, showroom.GetCarSprite(i),
                     {this, &ShowroomCarsPresentation::OnCarButtonsClicked});
    }
}

// Reads the selection from the showroom instead of taking an index, so it suits both the first
// display and a tap.
void ShowroomCarsPresentation::ShowSelectedCar()
{
    const ShowroomManager& showroom = ShowroomManager::Required();
    carStrip->MarkSelected(showroom.SelectedIndex());
    carFacts->Show(showroom, showroom.GetCarName());
    ShowBuyArea();

    // Cars with an electric engine get no button for starting the engine, nor does a player in the
    // tutorial.
    const bool electric =
        showroom.CurrentCar().engineType == cars::CarComponentType::ElectricEngine;
    startEngineButton->Self().SetActive(Player().GetProfile().tutorialComplete && !electric);
}

// The buy button and the explanation take turns: one is active exactly when the other is not.
void ShowroomCarsPresentation::ShowBuyArea()
{
    const BuyCarData terms = ShowroomManager::Required().BuyCarData();
    buyButton->Self().SetActive(terms.IsForSale());
    noBuyText.SetActive(!terms.IsForSale());
    if (terms.onlyDailyBattle) {
        noBuyText.SetText("You can aquire this car by only playing at Daily Battle.");
    } else if (terms.unlockOnlyWithBlueprints) {
        noBuyText.SetText(
            "This car is available only with blueprints. You can get blueprints from loot boxes.");
    } else {
        buyButton->SetData(terms.buyType, TeamPrice(terms));
    }
}

void ShowroomCarsPresentation::OnCarButtonsClicked(int index)
{
    // The showroom changes first, because the refresh reads the new car from it.
    ShowroomManager::Required().InstantiateCarForSelectCar(index);
    ShowSelectedCar();
}

void ShowroomCarsPresentation::OnStartEngineButtonClicked()
{
    core::ServicesManager::SendAnalytics(core::AnalyticsName::StartEngine);
    ShowroomManager::Required().OpenStartEngine();
}

}  // namespace garage
