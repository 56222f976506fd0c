/*
 * Fills and answers three engine popups: facts, installing a stored engine for a ticket, and
 * selling one from the inventory. Each SetData stores what the popup is about and then shows it,
 * so it has to run before the action button can do its work. The two actions change the player's
 * data, save it, and then refresh the views that display it.
 */
#include "upgrades/engines/engine_popups.h"

#include <array>

#include "base/number_format.h"
#include "cars/model/car_assets.h"
#include "cars/model/engine_swap.h"
#include "cars/model/get_car_values.h"
#include "core/ads/ads_manager.h"
#include "core/cards/top_bar.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {

REGISTER_COMPONENT(InfoEnginePopup);
REGISTER_COMPONENT(InstallEngineSwapPopup);
REGISTER_COMPONENT(SellEnginePopup);

namespace {

using cars::CarComponentType;
using core::ViewNameType;

std::string WithUnit(float value, cars::ValueType type)
{
    // GetValue picks both the number and its unit, so the two have to be printed from the same
    // result.
    const cars::DisplayedValue shown = cars::GetCarValues::GetValue(value, "", type);
    return fmt::format("{} {}", base::FormatGeneral(shown.value), shown.unit);
}

core::TopBar& SceneTopBar()
{
    return *core::Views().GetView<core::TopBar>(ViewNameType::Top_Bar);
}

void RefreshStoredEngines()
{
    core::Views().GetView(ViewNameType::InventoryEngines)->Init();
}

}  // namespace

void InfoEnginePopup::SetData(CarComponentType type)
{
    // A type that is no engine code only opens the popup, with its texts and image as they stand.
    cars::IsEngineCode(type) ? SetData(cars::LoadEngineSwap(type).CreateEngine()) : Show();
}

void InfoEnginePopup::SetData(const cars::BoughtCarEngines& engine)
{
    const CarComponentType induction = engine.equippedEngineSystem;
    // The order is the order of infoTexts in the scene: the first line goes to the first text, and
    // so on.
    const std::array lines{"Size: " + WithUnit(engine.size, cars::ValueType::EngineSize),
                           fmt::format("Cylinders: {}", engine.cylindres),
                           fmt::format("Induction: {}", induction == CarComponentType::None
                                                            ? "Natural Aspiration"
                                                            : base::EnumName(induction)),
                           fmt::format("Fuel: {}", ConvertEngineType(engine.engineType)),
                           "Power: " + WithUnit(engine.power, cars::ValueType::Power),
                           "RPM: " + base::FormatGeneral(engine.rpm),
                           "Inertia: " + base::FormatGeneral(engine.inertia)};
    // at() throws if the scene has fewer texts than there are lines, so a new line here needs a
    // new text there too.
    for (std::size_t line = 0; line < lines.size(); ++line)
        infoTexts.at(line).SetText(lines[line]);

    questionText.SetText(fmt::format("{} INFO", engine.engineName));
    engineImage.SetSprite(PartComponentData::Get().GetSprite(ShownEngineType(engine)));
    Show();
}

// A type outside the three cases gives an empty name, which leaves the popup's line as "Fuel: "
// with nothing after it.
std::string_view InfoEnginePopup::ConvertEngineType(CarComponentType engineType)
{
    switch (engineType) {
        case CarComponentType::ElectricEngine:
            return "Electric";
        case CarComponentType::DieselEgnie:
            return "Diesel";
        case CarComponentType::GasolineEngine:
            return "Gasoline";
        default:
            return "";
    }
}

void InstallEngineSwapPopup::SetData(CarComponentType engineCode)
{
    // Kept for OnActionButtonClicked, which builds and installs the engine of this code.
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
    // Without a ticket the popup stays open, under the toast.
    if (!CheckIfHaveTickets()) return;
    if (!core::Player().InstallNewEngine(cars::LoadEngineSwap(type).CreateEngine(), type)) {
        // A failed installation closes the popup before the save, the refresh and the ad.
        return Hide();
    }
    core::Player().Save({"Profile", "Cars"});
    // The stored engines are listed anew after the installation, so the view shows the inventory
    // as it now is.
    RefreshStoredEngines();
    SceneTopBar().GetCarInfoHolder().SetPlayerData(false);
    Hide();
    // The ad comes last, when the swap is already saved and the popup closed.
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
    // Copied before the sale, because CoinsAmonut gives access to the live balance. With 1000
    // coins and a price of 250, the counter runs from 1000 to 1250.
    const float balance = player.CoinsAmonut();
    // The price is read back from the holder that SetData filled, so the player is paid the amount
    // on display.
    if (player.SellEngine(holderPrice->GetData().second, type)) {
        SceneTopBar().CoinsCounting().StartCount(balance, player.CoinsAmonut());
        player.Save({"Profile"});
    }
    // Runs after a refused sale too, so the list matches the inventory either way.
    RefreshStoredEngines();
    Hide();
}

}  // namespace upgrades
