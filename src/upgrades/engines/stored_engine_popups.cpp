/*
 * Runs two popups for stored engines, one that fits an engine to the car and one that sells it. In
 * both, SetData keeps the engine code and fills the widgets before showing the popup, and the
 * action button later works on that kept code, so SetData has to come first. A completed change is
 * saved before the popup closes.
 */
#include "upgrades/engines/stored_engine_popups.h"

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_swap.h"
#include "core/ads/ads_manager.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "garage/model/views.h"
#include "menu/bars/main_top_bar.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {

REGISTER_COMPONENT(InstallEngineSwapPopup);
REGISTER_COMPONENT(SellEnginePopup);

namespace {

using cars::CarComponentType;

void RefreshStoredEngines()
{
    core::Views().GetView(garage::views::InventoryEngines)->Init();
}

}  // namespace

void InstallEngineSwapPopup::SetData(CarComponentType engineCode)
{
    type = engineCode;
    engineImage.SetSprite(PartComponentData::Get().GetSprite(type));
    ticketsText.SetText(std::to_string(core::Player().GetProfile().inventory.engineTickets));
    Show();
}

bool InstallEngineSwapPopup::CheckIfHaveTickets()
{
    if (core::Player().GetProfile().inventory.engineTickets > 0) return true;
    core::ShowToast("You don't have enough engine tickets to complete this swap");
    return false;
}

void InstallEngineSwapPopup::OnActionButtonClicked()
{
    // The tickets are counted again at the click, since ticketsText holds the figure from when the
    // popup was opened.
    if (!CheckIfHaveTickets()) return;
    // A refused install closes the popup with nothing saved and no interstitial shown.
    if (!core::Player().InstallNewEngine(cars::LoadEngineSwap(type).CreateEngine(), type)) {
        return Hide();
    }
    core::Player().Save({"Profile", "Cars"});
    RefreshStoredEngines();
    menu::MainTopBar::Get().UpdateTobBar();
    Hide();
    core::Ads().ShowInterstitial();
}

void SellEnginePopup::SetData(float price, const ui::Sprite& engineSprite,
                              CarComponentType engineCode)
{
    type = engineCode;
    engineImage.SetSprite(engineSprite);
    holderPrice->SetData(true, price);
    questionText.SetText(fmt::format("You will sell your {} from the inventory!", type));
    Show();
}

void SellEnginePopup::OnActionButtonClicked()
{
    core::PlayerManager& player = core::Player();
    // Read before SellEngine runs, because the top bar counts from the old balance to the new one.
    const float balance = player.CoinsAmonut();
    if (player.SellEngine(holderPrice->GetData().second, type)) {
        menu::MainTopBar::Get().CoinsCounting().StartCount(balance, player.CoinsAmonut());
        player.Save({"Profile"});
    }
    // Reached after a refused sale too: the list is set up again and the popup closes, but nothing
    // is saved.
    RefreshStoredEngines();
    Hide();
}

}  // namespace upgrades
