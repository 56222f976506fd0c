/*
 * Animates the top bar's figure for a currency after its balance has changed.
 */
#include "core/cards/balance_change.h"

#include "core/cards/top_bar.h"
#include "core/model/currency.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/counting_numbers.h"

namespace core {

void ShowBalanceChange(BuyType currency, double change)
{
    if (change == 0) return;
    const auto bar = Views().GetView<TopBar>(core::views::Top_Bar);
    CountingNumbers& figure =
        currency == BuyType::Coins ? bar->CoinsCounting() : bar->BraskCoinsCounting();
    // The profile already holds the new balance, so the start is worked back: 900 after a change
    // of -100 counts from 1000 to 900.
    const double balance = Player().GetProfile().Balance(currency);
    figure.StartCount(balance - change, balance);
}

}  // namespace core
