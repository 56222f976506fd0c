/*
 * Draws prizes into a row of views and pays a prize with a matching count on the top bar.
 */
#include "menu/rewards/prize_view.h"

#include "base/number_format.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "menu/bars/main_top_bar.h"

namespace menu {

REGISTER_COMPONENT(PrizeView);

void PrizeView::ShowAll(const std::vector<engine::Ref<PrizeView>>& views,
                        std::span<const Prize> prizes, Figures figures)
{
    // Given three views and two prizes, the third view is switched off. Prizes beyond the number
    // of views are not shown.
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->Self().SetActive(i < prizes.size());
        if (i < prizes.size()) views[i]->SetData(prizes[i], figures);
    }
}

void PrizeView::SetData(const Prize& prize, Figures figures)
{
    rewardImage.SetSprite(prize.Sprite());
    // An amount of 12500 reads x12500 when plain and x12,500 when grouped.
    amountText.SetText(figures == Figures::Plain ? fmt::format("x{}", prize.amount)
                                                 : "x" + base::FormatGroupedOrZero(prize.amount));
    nameText.SetText(prize.Name());
}

void PayBeforeTopBar(const Prize& prize)
{
    core::Profile& profile = core::Player().GetProfile();
    MainTopBar& bar = MainTopBar::Get();
    if (const auto currency = prize.Currency()) {
        // Read before AddTo, so the count runs from the old balance to the new one: 200 to 250 for
        // a prize of 50. A currency other than Coins counts on the brask coins display.
        const double balance = profile.Balance(*currency);
        (*currency == core::BuyType::Coins ? bar.CoinsCounting() : bar.BraskCoinsCounting())
            .StartCount(balance, balance + prize.amount);
    }
    prize.AddTo(profile);
    if (prize.type == DailyRewardPrizeType::PerfectLaunch) bar.UpdatePerfectLaunchText();
}

}  // namespace menu
