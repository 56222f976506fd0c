/*
 * Animates a change of balance that has already been booked, by working back to the old figure.
 */
#include "modes/widgets/balance_change.h"

#include "core/cards/top_bar.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/counting_numbers.h"

namespace modes {

void ShowBalanceChange(core::BuyType currency, int change)
{
    if (change == 0) return;
    const auto bar = core::Views().GetView<core::TopBar>(core::ViewNameType::Top_Bar);
    core::CountingNumbers& figure =
        currency == core::BuyType::Coins ? bar->CoinsCounting() : bar->BraskCoinsCounting();
    const double balance = core::Player().GetProfile().Balance(currency);
    // With a balance of 1200, a change of 200 counts up from 1000, and -200 down from 1400.
    figure.StartCount(balance - change, balance);
}

}  // namespace modes
