/*
 * Lets the player pick a mechanic and give him a budget for upgrading the car. A button on the
 * screen opens the popup through SetData, which clears the last input and works out the minimum
 * for the current car. Confirming reads the field, checks the funds and then the minimum, and has
 * HireMechanic buy the stages. The coins are taken afterwards, from the bill it returns.
 */
#include "upgrades/mechanics/hire_mechanic.h"

#include <cmath>

#include "base/number_format.h"
#include "base/text.h"
#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/audio/audio_manager.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/views.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(HireMechanicScreen);
REGISTER_COMPONENT(HireMechanicPopup);

void HireMechanicScreen::OnBound()
{
    // The index is later cast straight to Mechanic, so the buttons must stand in the order of that
    // enum.
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->SetOnClick(index, {this, &HireMechanicScreen::OnButtonClicked});
    }
}

void HireMechanicScreen::OnButtonClicked(int index)
{
    core::Views()
        .GetView<HireMechanicPopup>(upgrades::views::HireMechanicPopup)
        ->SetData(static_cast<Mechanic>(index));
}

void HireMechanicPopup::SetData(Mechanic chosen)
{
    mechanic = chosen;
    Asign();
    Show();
    budgetInputField.Focus();
}

void HireMechanicPopup::Asign()
{
    budgetInputField.SetText("");
    minimumBudget = MinimumBudget(UpgradeManager::OwnedCar());
    // Rounded up, so that the figure shown is one that is accepted.
    minimumBudgetText.SetText("Minimum budget: <color=#FEF2A0>" +
                              base::FormatGrouped(std::ceil(minimumBudget)));
    questionText.SetText(NameOf(mechanic));
    mechanicImage.SetSprite(mechanicSprites.at(static_cast<std::size_t>(mechanic)));
}

void HireMechanicPopup::EndEdit(std::string_view value)
{
    // Commas go before parsing, so "12,500" reads as 12500. Text that is no number, or not a
    // finite one, counts as 0.
    const auto typed = base::ParseNumber<float>(base::ReplaceAll(base::Trim(value), ",", ""));
    playerBudget = typed && std::isfinite(*typed) ? *typed : 0;
}

void HireMechanicPopup::OnActionButtonClicked()
{
    // The field is read again here, so the checks below use the text as it stands at the click.
    EndEdit(budgetInputField.GetText());
    if (!core::Allowed(cars::Check::RequireCurrency(core::BuyType::Coins, playerBudget))) return;
    if (playerBudget < minimumBudget) {
        core::Audio().PlaySFX(core::SFXType::Error);
        return core::ShowToast("You need to enter at least the minimum budget!");
    }

    core::Audio().PlaySFX(core::SFXType::ClickBuy);
    const MechanicBill bill = HireMechanic(mechanic, UpgradeManager::OwnedCar(), playerBudget);
    if (bill.stagesBought > 0) {
        CompleteUpgrade(bill.spent);
    } else {
        core::ShowToast("The mechanic did not find any upgrade that can be done!");
    }
    Hide();
}

void HireMechanicPopup::CompleteUpgrade(float spent)
{
    core::ShowToast("You've successfully upgraded your car!");
    // Charges what the mechanic spent, which can be less than the budget that was entered.
    UpgradeManager::Topbar().Pay(true, spent);
    UpgradeManager::Topbar().UpdatePowerPerTone();
    core::Player().Save({"Profile", "Cars"});
}

}  // namespace upgrades
