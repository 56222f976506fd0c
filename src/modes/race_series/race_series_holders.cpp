/*
 * Fills the cards of the race series: one kind for a rival, one for a prize. Rival cards are
 * handed their data, while prize cards keep only a prize number and look the reward up in the
 * player's series data each time. A claim can therefore be followed by filling the same card again
 * to show its new state.
 */
#include "modes/race_series/race_series_holders.h"

#include "base/number_format.h"
#include "core/buttons/brask_button.h"
#include "core/cards/balance_change.h"
#include "core/cards/car_info_holder.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "garage/loot/loot_box_cards.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/race_series/race_series_rules.h"

namespace modes {

REGISTER_COMPONENT(RaceSeriesHolder);
REGISTER_COMPONENT(RaceSeriesPrizeHolder);

namespace {

// Refers to the stored reward itself, not a copy; a number outside the list throws.
const RaceSeriesReward& Prize(int rewardNumber)
{
    return core::Player().GetRaceSriesData().rewards.at(rewardNumber);
}

void ShowAmount(const ui::Text& text, int amount)
{
    // A currency that the prize does not include is hidden instead of shown as 0.
    text.SetActive(amount != 0);
    text.SetText(base::FormatGrouped(amount));
}

}  // namespace

void RaceSeriesHolder::SetData(CardLook look, int opponentNumber,
                               const RaceSriesData::Helper& rival)
{
    Self().Set("look", look);
    Self().Set("raceLength", base::Index(rival.raceLength));
    opponentNumberText.SetText(std::to_string(opponentNumber));
    opponentNameText.SetText(BuildOpponent::GetLadderOpponentName(rival.numberToExtract));
    // The name has its own text on this card, so the car card gets an empty one.
    carInfoHolder->SetData(&BuildOpponent::GetLadderOpponentCar(rival.numberToExtract), "");
}

void RaceSeriesPrizeHolder::SetData(int prize)
{
    // Kept for the click handler, which is given no prize number.
    rewardNumber = prize;
    const RaceSeriesReward& reward = Prize(prize);
    ShowAmount(coinsText, reward.coins);
    ShowAmount(braskCoinsText, reward.braskCoins);
    const bool hasBox = reward.lootBox != garage::LootBoxType::None;
    lootBoxImages->Self().SetActive(hasBox);
    if (hasBox) lootBoxImages->AsignImages(reward.lootBox);
    claimButton->Self().SetActive(CanClaimSeriesPrize(prize));
    Self().Set("claimed", reward.isClaimed);
}

void RaceSeriesPrizeHolder::OnEnable()
{
    claimButton->Listen(this, &RaceSeriesPrizeHolder::OnClaimButtonClicked);
}

void RaceSeriesPrizeHolder::OnClaimButtonClicked()
{
    ClaimSeriesPrize(rewardNumber);
    // The amounts are read after the claim, so claiming must leave them in the reward.
    core::ShowBalanceChange(core::BuyType::Coins, Prize(rewardNumber).coins);
    core::ShowBalanceChange(core::BuyType::Brask_Coins, Prize(rewardNumber).braskCoins);
    SetData(rewardNumber);
}

}  // namespace modes
